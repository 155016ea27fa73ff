#include "PdfJoin.h"

#include "PdfJoinModule.h"
#include "app/open/PluginLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <system_error>

namespace {

using JoinFn = bool (*)(const std::deque<QByteArray>*, QByteArray*);
using SettleFn = bool (*)(const QByteArray*, QByteArray*);

struct Entries {
    JoinFn join = nullptr;
    SettleFn settle = nullptr;
};

/// Where the module may be: beside the program, as the plot plug-in is.
/// Found on the caller's thread, which owns the application.
QStringList ModulePaths()
{
    return PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath(),
                                        QStringLiteral("libtelvan_pdfjoin.so"));
}

/// The module's entries, null when it is not found or does not load.
Entries LoadEntries(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile()) continue;
        // kept loaded for the rest of the run: the entries are called again
        auto* library = new QLibrary(path);
        if (library->load()) {
            Entries entries;
            entries.join = reinterpret_cast<JoinFn>(library->resolve(kTelvanJoinPdfSymbol));
            entries.settle = reinterpret_cast<SettleFn>(library->resolve(kTelvanSettlePdfSymbol));
            if (entries.join && entries.settle) return entries;
        }
        delete library;
    }
    return {};
}

/// Loaded on the first use, once: a second thread that asks meanwhile
/// waits for the first.
const Entries& Module(const QStringList& paths)
{
    static const Entries entries = LoadEntries(paths);
    return entries;
}

} // namespace

bool JoinPdf(const std::deque<QByteArray>& files, QByteArray& out)
{
    const JoinFn join = Module(ModulePaths()).join;
    out.clear();
    return join && join(&files, &out);
}

bool SettlePdf(const QByteArray& file, QByteArray& out)
{
    const SettleFn settle = Module(ModulePaths()).settle;
    out.clear();
    return settle && settle(&file, &out);
}

std::future<void> LoadPdfModuleAhead()
{
    try {
        return std::async(std::launch::async, [paths = ModulePaths()] { Module(paths); });
    } catch (const std::system_error&) {
        return {};
    }
}
