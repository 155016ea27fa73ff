#pragma once
/// @file PdfJoin.h

#include <QByteArray>

#include <deque>

/// Joins one-page PDFs of one page size into one page: the first file's
/// page, which then draws each other file's page over its own drawing, in
/// order, as a form (qpdf's document model). The other pages' content
/// streams are taken as they were compressed, and their fonts and other
/// resources with them. The result keeps the first file's information
/// (title, creator, dates). False, with out left empty, when a file is not
/// such a PDF.
bool JoinPdf(const std::deque<QByteArray>& files, QByteArray& out);
