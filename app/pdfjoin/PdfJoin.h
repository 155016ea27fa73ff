#pragma once
/// @file PdfJoin.h

#include <QByteArray>

#include <deque>
#include <future>

/// Joins one-page PDFs of one page size into one page: the first file's
/// page, which then draws each other file's page over its own drawing, in
/// order, as a form (qpdf's document model). The other pages' content
/// streams are taken as they were compressed, and their fonts and other
/// resources with them. The result keeps the first file's information
/// (title, creator, dates), and is settled as SettlePdf settles a file.
/// False, with out left empty, when a file is not such a PDF.
bool JoinPdf(const std::deque<QByteArray>& files, QByteArray& out);

/// The PDF written again so that its bytes depend on its drawing only: its
/// font subsets tagged by what they hold, its objects numbered in the order
/// the document reaches them, and an identifier made from its content, its
/// dates left out. The same drawing then gives the same file on every run,
/// but for the dates. Streams are taken as they were compressed. False,
/// with out left empty, when the file cannot be read or the module is not
/// there.
bool SettlePdf(const QByteArray& file, QByteArray& out);

/// Loads the module on another thread, as the first join or settling would
/// load it: loading qpdf and the libraries it brings takes a few
/// milliseconds, which a writer spends painting instead. The future's end
/// waits for the loading; with no thread to be had, it is empty and the
/// module loads when first used.
std::future<void> LoadPdfModuleAhead();
