/*
 * Reads a well log and hangs it in a new tree of root, well node and log node. The log is loaded
 * before any node exists, so a failed read returns null with the reader's message and no
 * half-built tree. The document holds the root by unique_ptr and keeps plain pointers to the nodes
 * below it.
 */
#include "WellDocument.h"

#include "host/welllog/CWellLog.h"

#include <QFile>
#include <QFileInfo>

WellDocument::WellDocument(Key) {}
WellDocument::~WellDocument() = default;

std::unique_ptr<WellDocument> WellDocument::Load(const QString& path, QString& error, int run)
{
    auto log = std::make_unique<CWellLog>();
    log->SetSourcePath(QFile::encodeName(path).constData());
    LasReadOptions options;
    options.run = run;
    if (!log->LoadData(options)) {
        error = QString::fromStdString(log->GetLastError().Format());
        return nullptr;
    }

    const QString baseName = QFileInfo(path).completeBaseName();
    QString wellName = QString::fromStdString(log->GetHeader().well).trimmed();
    // A WELL item of blanks alone is trimmed to nothing and falls back too.
    if (wellName.isEmpty()) wellName = baseName;

    auto doc = std::make_unique<WellDocument>(Key{});
    doc->m_path = path;
    doc->m_root = std::make_unique<CVDFile>();
    doc->m_well = doc->m_root->AddFile(std::make_unique<CVDFile>());
    doc->m_well->SetName(wellName.toUtf8().constData());

    log->SetName(baseName.toUtf8().constData());
    log->SetDataItem(true);
    // The move empties log, so its name and data mark are set beforehand.
    doc->m_log = static_cast<CWellLog*>(doc->m_well->AddFile(std::move(log)));
    return doc;
}

const std::vector<LoadMessage>& WellDocument::Warnings() const
{
    return m_log->GetWarnings();
}
