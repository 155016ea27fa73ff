/*
 * Connects an archive to a node through a per-thread list of open storages. A Storage registers
 * itself on construction and leaves the list on destruction; an archive made on the node in
 * between looks it up and works on its memory file. The archive keeps a plain pointer to that
 * file, so the storage must outlive it.
 */
#include "CVDArchive.h"

#include <algorithm>

namespace {

// The storages open on this thread, innermost last.
std::vector<CVDArchive::Storage*>& OpenStorages()
{
    thread_local std::vector<CVDArchive::Storage*> open;
    return open;
}

} // namespace

CVDArchive::Storage::Storage(CVDFile* node) : m_node(node), m_file(std::make_unique<CMemFile>())
{
    OpenStorages().push_back(this);
}

CVDArchive::Storage::Storage(CVDFile* node, std::vector<BYTE> bytes, const std::string& name,
                             std::uint64_t baseOffset)
    : m_node(node), m_bytes(std::move(bytes)), m_name(name), m_base(baseOffset)
{
    // The file reads m_bytes in place, so it is made after the bytes have been moved in.
    m_file = std::make_unique<CMemFile>(m_bytes.data(), m_bytes.size(), name.c_str());
    OpenStorages().push_back(this);
}

CVDArchive::Storage::~Storage()
{
    auto& open = OpenStorages();
    // Removed by address, so storages need not end in reverse order.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

CVDArchive::Storage& CVDArchive::StorageOf(CVDFile* node)
{
    auto& open = OpenStorages();
    // Searched from the back so that the innermost storage wins when a node has several.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->m_node == node) return **it;
    throw CArchiveException(CArchiveException::genericException, "", 0,
                            "a node has storage only while the node writer or reader handles it");
}

CVDArchive::CVDArchive(CVDFile* node, UINT mode, int bufferSize, void* buffer)
    : CVDArchive(StorageOf(node), mode, bufferSize, buffer)
{
}

CVDArchive::CVDArchive(Storage& storage, UINT mode, int bufferSize, void* buffer)
    : CArchive(storage.m_file.get(), mode, bufferSize, buffer)
{
    SetContext(storage.m_name, storage.m_base);
}

CVDArchive::~CVDArchive()
{
    try {
        Close();
    } catch (...) {
        // memory writes fail only for want of memory, and the node writer
        // then fails on its own allocation
    }
}
