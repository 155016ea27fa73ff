/*
 * Finds the plug-in among candidate paths, loads it, runs its start-up function and then resolves
 * its plot-file entry points. The members change only once all of that has worked, so a failed
 * Load leaves them as they were.
 */
#include "PluginLoader.h"

#include "view/ModuleApi.h"

#include <QDir>
#include <QFileInfo>

QString PluginLoader::FileName()
{
    return QStringLiteral("libtelvan_welllog.so");
}

QStringList PluginLoader::CandidatePaths(const QString& programDir, const QString& fileName)
{
    const QDir dir(programDir);
    // For a program in /opt/app/bin these are /opt/app/plugins/ and /opt/app/lib/telvan/plugins/,
    // each followed by fileName.
    return {QDir::cleanPath(dir.filePath(QStringLiteral("../plugins/") + fileName)),
            QDir::cleanPath(dir.filePath(QStringLiteral("../lib/telvan/plugins/") + fileName))};
}

bool PluginLoader::Load(const QStringList& candidates, QString& error)
{
    QString path;
    for (const QString& candidate : candidates) {
        // Only existence is tested: if the first file found will not load, later candidates are
        // not tried.
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        error = QString("cannot find the plot plug-in %1 (looked for %2)")
                    .arg(FileName(), candidates.join(QStringLiteral(", ")));
        return false;
    }

    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        error = QString("%1: cannot load the plot plug-in: %2").arg(path, library->errorString());
        return false;
    }
    auto init = reinterpret_cast<TelvanModuleInitFn>(library->resolve(kTelvanModuleInitSymbol));
    if (!init) {
        error = QString("%1: not a telvan plug-in: %2").arg(path, library->errorString());
        return false;
    }
    if (init() == 0) {
        error = QString("%1: the plot plug-in failed to initialise").arg(path);
        return false;
    }
    // Has to come before the move, which leaves library null.
    m_files = PlotFiles(*library);
    m_library = std::move(library);
    return true;
}
