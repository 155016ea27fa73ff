#pragma once
/// @file TestSupport.h
/// Paths and fixtures shared by the program's tests.

#include "platform/CSize.h"

#include <QByteArray>
#include <QString>

#include <ostream>

/// The build tree (TELVAN_BINARY_DIR) and the source tree (TELVAN_SOURCE_DIR).
QString BinaryDir();
QString SourceDir();
/// The built program and the bundled example well.
QString ProgramPath();
QString ExamplePath();

/// A small LAS 2.0 log of five rows; well is the WELL item's value.
QByteArray SmallLas(const char* well);

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

/// Loads the plot plug-in from the build tree once for the process; false
/// with the cause in error.
bool EnsurePluginLoaded(QString& error);

inline void PrintTo(const CSize& s, std::ostream* os)
{
    *os << s.cx << " x " << s.cy;
}
