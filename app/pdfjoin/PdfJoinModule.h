#pragma once
/// @file PdfJoinModule.h

#include <QByteArray>

#include <deque>

/// The PDF join module's one entry (see JoinPdf), by C name so that the
/// program can look it up once it has loaded the module.
extern "C" __attribute__((visibility("default"))) bool TelvanJoinPdf(const std::deque<QByteArray>* files,
                                                                     QByteArray* out);
inline constexpr const char* kTelvanJoinPdfSymbol = "TelvanJoinPdf";
