#pragma once
/// @file PluginLoader.h

#include "PlotFiles.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

/// Finds the plot plug-in and loads it, so that its view classes join the
/// view registry. The library stays loaded for the life of the process: the
/// views it creates run its code.
class PluginLoader {
public:
    /// The file name of the plug-in library.
    static QString FileName();
    /// Where to look, in order, for a program in programDir: the build tree
    /// and the installed layout. The program's other modules (the PDF join)
    /// lie beside the plug-in, so fileName may name one of them.
    static QStringList CandidatePaths(const QString& programDir, const QString& fileName = FileName());

    /// Loads the first candidate that exists and runs its start-up; false
    /// with a message naming the path and the cause otherwise.
    bool Load(const QStringList& candidates, QString& error);
    /// The path loaded, empty before a successful Load.
    QString LoadedPath() const { return m_library ? m_library->fileName() : QString(); }
    /// The loaded plug-in's plot-file entry points; before a successful Load,
    /// ones that fail.
    const PlotFiles& Files() const { return m_files; }

private:
    std::unique_ptr<QLibrary> m_library;
    PlotFiles m_files;
};
