#include "PdfJoin.h"

#include "PdfJoinModule.h"
#include "app/open/PluginLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

using JoinFn = bool (*)(const std::deque<QByteArray>*, QByteArray*);
using SettleFn = bool (*)(const QByteArray*, QByteArray*);

struct Entries {
    JoinFn join = nullptr;
    SettleFn settle = nullptr;
};

/// The module's entries, loaded on the first use; null when the module is
/// not beside the program (as the plot plug-in is) or does not load.
Entries LoadEntries()
{
    for (const QString& path : PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath(),
                                                            QStringLiteral("libtelvan_pdfjoin.so"))) {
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

const Entries& Module()
{
    static const Entries entries = LoadEntries();
    return entries;
}

} // namespace

bool JoinPdf(const std::deque<QByteArray>& files, QByteArray& out)
{
    const JoinFn join = Module().join;
    out.clear();
    return join && join(&files, &out);
}

bool SettlePdf(const QByteArray& file, QByteArray& out)
{
    const SettleFn settle = Module().settle;
    out.clear();
    return settle && settle(&file, &out);
}
