#pragma once
/// @file WellDocument.h

#include "host/welllog/WellLogData.h"

#include <QString>

#include <memory>
#include <vector>

class CVDFile;
class CWellLog;

/// The host tree for one opened file: a root, a node for the well named
/// after the log's WELL item (or the file when it has none), and under it
/// the well-log node, named after the file and marked as the data item.
class WellDocument {
    struct Key {};

public:
    explicit WellDocument(Key);
    ~WellDocument();
    WellDocument(const WellDocument&) = delete;
    WellDocument& operator=(const WellDocument&) = delete;

    /// Reads the file (its run `run` of several, from 1; 0 the first) and
    /// builds the tree; null with the reader's message (naming the file, the
    /// line and the cause) when it cannot be read.
    static std::unique_ptr<WellDocument> Load(const QString& path, QString& error, int run = 0);

    const QString& Path() const { return m_path; }
    CVDFile* Root() const { return m_root.get(); }
    CVDFile* Well() const { return m_well; }
    CWellLog* Log() const { return m_log; }
    /// What the reader tolerated, each naming the file and the line.
    const std::vector<LoadMessage>& Warnings() const;

private:
    QString m_path;
    std::unique_ptr<CVDFile> m_root;
    CVDFile* m_well = nullptr;
    CWellLog* m_log = nullptr;
};
