#pragma once
/// @file CVDFile.h

#include "ArchiveFwd.h"
#include "CVDClassInfo.h"

#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CVDisk;
class CVDDocument;

/// A node of the host's object tree. Every node has a name, a file type, a
/// parent and ordered children that it owns; nodes are created by class name
/// through the class registry and destroyed only through the tree.
class CVDFile {
public:
    CVDFile();
    virtual ~CVDFile();
    CVDFile(const CVDFile&) = delete;
    CVDFile& operator=(const CVDFile&) = delete;

    // The node's virtual slots, in order.
    /// The container the node lies on: the nearest disk above it (or
    /// itself for a disk), null when there is none.
    virtual CVDisk* GetDisk();
    /// The root of the tree the node is in.
    virtual CVDFile* GetTop();
    /// Called on a parent after a child has been created under it.
    virtual void OnCreateFile(CVDFile* child);
    /// Called on a parent before a child is deleted.
    virtual void OnDeleteFile(CVDFile* child);
    virtual bool SetData(const void* data, int size);
    virtual bool GetData(void* data, int size);
    virtual CVDDocument* GetDocument();
    virtual bool Serialize(CXmlArchive& ar);
    virtual bool Serialize(CArchive& ar);
    virtual void UnbindFile();
    virtual void OnBindFileNotify();
    virtual CVDClassInfo* GetClass();

    static CVDClassInfo sClassInfo;
    static const char* const classCVDFile;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    // Node state.
    const char* GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName = name; }
    const char* GetFileType() const { return m_strFileType; }
    void SetFileType(const char* type) { m_strFileType = type; }
    CVDFile* GetParent() const { return m_pParent; }
    /// "/" for a root, else the names from below the root joined by "/".
    CString GetVDPathName() const;
    void SetModified(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }
    /// The version a node writer stores with the node.
    WORD GetVersion() const { return m_wVersion; }
    void SetVersion(WORD v) { m_wVersion = v; }
    /// The version of the data being read, set by a node reader before Serialize.
    WORD GetReadVersion() const { return m_wReadVersion; }
    void SetReadVersion(WORD v) { m_wReadVersion = v; }
    /// Marks a node that stands for a data item (a well log, say) rather
    /// than a folder or a plot; the view names itself by it.
    bool IsDataItem() const { return m_bDataItem != 0; }
    void SetDataItem(bool on) { m_bDataItem = on ? 1 : 0; }

    // Children, in order.
    int GetFileCount() const { return static_cast<int>(m_children.size()); }
    /// The i-th child, or null out of range.
    CVDFile* GetFileAt(int i) const;
    /// Appends a new child of the registered class; null when the class is
    /// unknown, this node cannot hold it or allocation fails. The second
    /// argument is unused.
    CVDFile* CreateFileA(const char* name, void* second, const char* className);
    /// Appends an existing node, taking ownership; returns it. A node this
    /// one cannot hold is destroyed, and the answer is null.
    CVDFile* AddFile(std::unique_ptr<CVDFile> child);
    /// Moves this node in front of a sibling; false when they do not share a parent.
    bool MoveThisToBefore(CVDFile* sibling);
    /// Removes the node from its parent and destroys it with its children.
    /// A node without an owning parent cannot destroy itself: its children
    /// are deleted and the result is false.
    bool DeleteFileA();
    void DeleteAllFiles();
    /// Detaches a child from this node and hands it over; null when not a child.
    std::unique_ptr<CVDFile> ReleaseFile(CVDFile* child);
    /// A direct child of that name, or null.
    CVDFile* FindFile(const char* name) const;
    /// A node by path: "/" starts at the root, "." and ".." step in place
    /// and up, a name steps to a child (or to a member disk of that name);
    /// null when any step fails.
    CVDFile* FindFileEx(const char* path);
    /// True for the class of that name and classes derived from it.
    bool IsKindOf(const char* className);
    int IndexOf(const CVDFile* child) const;

    // What the node may hold. A container whose children are taken as
    // nodes of one class (a plot's tracks, a track's curves) holds only
    // that class and the classes derived from it, so that no node of
    // another class can be met where one of its own is looked for; the
    // readers refuse such a stored child by name.
    /// Children must be of cls or derive from it; null, the default, lets
    /// any class in.
    void SetChildClass(const CVDClassInfo* cls) { m_pChildClass = cls; }
    /// The class children must be of; null when any will do.
    const CVDClassInfo* GetChildClass() const { return m_pChildClass; }
    /// Whether a child of the class may be added here; never a null class
    /// where one class is asked for.
    bool CanHold(const CVDClassInfo* cls) const;

protected:
    /// A node held as a member of another node: it reports that node as
    /// its parent for paths and lookups, but is not one of its children.
    void SetMemberOf(CVDFile* owner);

    // Two flag bytes that node classes may clear on construction; they have
    // no meaning to the tree itself.
    BYTE m_bReserved1 = 0;
    BYTE m_bReserved2 = 0;

private:
    void DetachMember();
    CVDFile* FindMember(const char* name) const;

    std::vector<std::unique_ptr<CVDFile>> m_children;
    /// Nodes held as members of this one (not owned): path steps reach them by name.
    std::vector<CVDFile*> m_members;
    CVDFile* m_pParent = nullptr;
    bool m_bMember = false;
    CString m_strName;
    CString m_strFileType;
    bool m_bModified = false;
    WORD m_wVersion = 0;
    WORD m_wReadVersion = 0;
    BYTE m_bDataItem = 0;
    const CVDClassInfo* m_pChildClass = nullptr;
};
