#include "PdfJoin.h"

#include "PdfJoinModule.h"
#include "app/open/PluginLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

using JoinFn = bool (*)(const std::deque<QByteArray>*, QByteArray*);

/// The module's entry, loaded on the first join; null when the module is
/// not beside the program (as the plot plug-in is) or does not load.
JoinFn LoadJoin()
{
    for (const QString& path : PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath(),
                                                            QStringLiteral("libtelvan_pdfjoin.so"))) {
        if (!QFileInfo(path).isFile()) continue;
        // kept loaded for the rest of the run: the entry is called again
        auto* library = new QLibrary(path);
        if (library->load())
            if (auto join = reinterpret_cast<JoinFn>(library->resolve(kTelvanJoinPdfSymbol))) return join;
        delete library;
    }
    return nullptr;
}

} // namespace

bool JoinPdf(const std::deque<QByteArray>& files, QByteArray& out)
{
    static const JoinFn join = LoadJoin();
    out.clear();
    return join && join(&files, &out);
}
