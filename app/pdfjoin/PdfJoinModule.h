#pragma once
/// @file PdfJoinModule.h

#include <QByteArray>

#include <deque>

/// The PDF join module's entries (see JoinPdf and SettlePdf), by C name so
/// that the program can look them up once it has loaded the module.
extern "C" __attribute__((visibility("default"))) bool TelvanJoinPdf(const std::deque<QByteArray>* files,
                                                                     QByteArray* out);
extern "C" __attribute__((visibility("default"))) bool TelvanSettlePdf(const QByteArray* file,
                                                                       QByteArray* out);
inline constexpr const char* kTelvanJoinPdfSymbol = "TelvanJoinPdf";
inline constexpr const char* kTelvanSettlePdfSymbol = "TelvanSettlePdf";
