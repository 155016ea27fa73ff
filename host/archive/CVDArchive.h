#pragma once
/// @file CVDArchive.h

#include "CArchive.h"
#include "CMemFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CVDFile;

/// A binary archive on a node's own storage: the bytes a node writes here
/// while the node writer stores it are kept with the node's record, in the
/// same file, and handed back to a load-mode archive on the same node while
/// the node reader reads it. Outside a node writer or reader a node has no
/// storage, and opening one raises CArchiveException.
class CVDArchive : public CArchive {
public:
    /// mode: 0 store, 1 load (CArchive's modes).
    CVDArchive(CVDFile* node, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    ~CVDArchive() override;

    /// The storage of one node while the node writer or reader has it open;
    /// storages nest as nodes do.
    class Storage {
    public:
        /// Storing: empty storage that CVDArchives on node fill.
        explicit Storage(CVDFile* node);
        /// Loading: the stored bytes; name and baseOffset place them in the
        /// file for messages.
        Storage(CVDFile* node, std::vector<BYTE> bytes, const std::string& name, std::uint64_t baseOffset);
        ~Storage();
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;

        /// Storing: what the archives on the node have written.
        const std::vector<BYTE>& Bytes() const { return m_file->GetData(); }
        /// Loading: bytes that no archive has read.
        std::uint64_t Unread() const { return m_file->GetLength() - m_file->GetPosition(); }

    private:
        friend class CVDArchive;
        CVDFile* m_node;
        std::vector<BYTE> m_bytes;
        std::unique_ptr<CMemFile> m_file;
        std::string m_name;
        std::uint64_t m_base = 0;
    };

private:
    /// The innermost open storage of node; CArchiveException when it has none.
    static Storage& StorageOf(CVDFile* node);
    CVDArchive(Storage& storage, UINT mode, int bufferSize, void* buffer);
};
