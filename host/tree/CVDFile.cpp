/*
 * Keeps a tree of named nodes in which a parent owns its children and a child points back to its
 * parent. CreateFileA makes a node by class name and attaches it through AddFile, which checks its
 * class with CanHold; nodes leave through ReleaseFile, DeleteFileA or DeleteAllFiles. A node also
 * lists members, which climb to it for paths and lookups but are not owned by it; m_pParent serves
 * both kinds of link and m_bMember tells them apart. The parent is notified after CreateFileA has
 * attached a node, and before the deleting methods remove one.
 */
#include "CVDFile.h"

#include "CVDisk.h"

#include <algorithm>
#include <cstring>
#include <string_view>

const char* const CVDFile::classCVDFile = "CVDFile";
// The name is a constant set before constructors of statics run, so the record can register under
// it at load.
CVDClassInfo CVDFile::sClassInfo(CVDFile::classCVDFile, &CVDFile::CreateObject, &CVDFile::GetBaseClass);

CVDFile* CVDFile::CreateObject()
{
    return new CVDFile;
}
CVDClassInfo* CVDFile::GetBaseClass()
{
    return nullptr;
}

CVDFile::CVDFile() = default;

CVDFile::~CVDFile()
{
    // OnDeleteFile is not called here: the derived part of this node is already gone, so its
    // override could not run.
    m_children.clear();
    // Members outliving their owner must not climb into a dead node.
    for (CVDFile* member : m_members)
        member->m_pParent = nullptr;
    m_members.clear();
    DetachMember();
}

CVDisk* CVDFile::GetDisk()
{
    // The virtual call goes from parent to parent until a CVDisk answers with itself.
    return m_pParent ? m_pParent->GetDisk() : nullptr;
}

CVDFile* CVDFile::GetTop()
{
    CVDFile* node = this;
    while (node->m_pParent)
        node = node->m_pParent;
    return node;
}

void CVDFile::OnCreateFile(CVDFile*) {}
void CVDFile::OnDeleteFile(CVDFile*) {}
bool CVDFile::SetData(const void*, int)
{
    return false;
}
bool CVDFile::GetData(void*, int)
{
    return false;
}
CVDDocument* CVDFile::GetDocument()
{
    return nullptr;
}
// A plain node has nothing of its own to store; node classes override these.
bool CVDFile::Serialize(CXmlArchive&)
{
    return false;
}
bool CVDFile::Serialize(CArchive&)
{
    return false;
}
void CVDFile::UnbindFile() {}
void CVDFile::OnBindFileNotify() {}
CVDClassInfo* CVDFile::GetClass()
{
    return &sClassInfo;
}

void CVDFile::SetMemberOf(CVDFile* owner)
{
    // Leaving the former owner first keeps a member in one list at a time; a null owner therefore
    // just detaches.
    DetachMember();
    m_pParent = owner;
    m_bMember = owner != nullptr;
    if (owner) owner->m_members.push_back(this);
}

void CVDFile::DetachMember()
{
    if (!m_bMember) return;
    // An owner destroyed first has cleared this pointer but left m_bMember set, so both must be
    // tested.
    if (m_pParent) {
        auto& list = m_pParent->m_members;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    m_pParent = nullptr;
    m_bMember = false;
}

CVDFile* CVDFile::FindMember(const char* name) const
{
    for (CVDFile* member : m_members)
        if (std::strcmp(member->GetName(), name) == 0) return member;
    return nullptr;
}

CString CVDFile::GetVDPathName() const
{
    if (!m_pParent) return CString("/");
    std::vector<const CVDFile*> chain;
    // Names are gathered from the node upward and joined in reverse. The root has no parent and
    // ends the loop, so its own name is left out: node b in a below the root gives "/a/b".
    for (const CVDFile* node = this; node->m_pParent; node = node->m_pParent)
        chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '/';
        path += (*it)->GetName();
    }
    return CString(std::move(path));
}

CVDFile* CVDFile::GetFileAt(int i) const
{
    if (i < 0 || i >= GetFileCount()) return nullptr;
    return m_children[static_cast<size_t>(i)].get();
}

int CVDFile::IndexOf(const CVDFile* child) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

CVDFile* CVDFile::CreateFileA(const char* name, void* /*second*/, const char* className)
{
    const CVDClassInfo* info = CVDClassInfo::FromName(className);
    if (!info || !CanHold(info)) return nullptr;
    // The holder frees the node if AddFile refuses it.
    std::unique_ptr<CVDFile> node(info->CreateObject());
    if (!node) return nullptr;
    node->SetName(name ? name : "");
    // AddFile asks again, of the class the factory really made
    CVDFile* created = AddFile(std::move(node));
    if (created) OnCreateFile(created);
    return created;
}

CVDFile* CVDFile::AddFile(std::unique_ptr<CVDFile> child)
{
    if (!child || !CanHold(child->GetClass())) return nullptr;
    // A member that becomes a child must leave its owner's list before m_pParent is overwritten,
    // or that list would keep a pointer to it after its destruction.
    child->DetachMember();
    child->m_pParent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

bool CVDFile::MoveThisToBefore(CVDFile* sibling)
{
    if (!sibling || !m_pParent || m_bMember || sibling->m_bMember || sibling->m_pParent != m_pParent)
        return false;
    if (sibling == this) return true;
    auto& list = m_pParent->m_children;
    const int from = m_pParent->IndexOf(this);
    if (from < 0 || m_pParent->IndexOf(sibling) < 0) return false;
    std::unique_ptr<CVDFile> self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // Erasing shifts the later nodes, so the sibling is looked up again. Moving A before D in A B
    // C D leaves B C D with D at 2, and inserting there gives B C A D.
    const int to = m_pParent->IndexOf(sibling);
    list.insert(list.begin() + to, std::move(self));
    return true;
}

bool CVDFile::DeleteFileA()
{
    if (!m_pParent || m_bMember || m_pParent->IndexOf(this) < 0) {
        DeleteAllFiles();
        return false;
    }
    CVDFile* parent = m_pParent;
    parent->OnDeleteFile(this);
    // Destroys this node when the holder goes out of scope; nothing of it is
    // touched after that.
    std::unique_ptr<CVDFile> doomed = parent->ReleaseFile(this);
    // If the notification has already taken the node out, ReleaseFile finds no match and the
    // answer is false.
    return doomed != nullptr;
}

void CVDFile::DeleteAllFiles()
{
    // Works from the back and reads the list anew each round, since OnDeleteFile may change it.
    while (!m_children.empty()) {
        CVDFile* child = m_children.back().get();
        OnDeleteFile(child);
        // The notification may itself have removed the child.
        if (!m_children.empty() && m_children.back().get() == child) m_children.pop_back();
    }
}

std::unique_ptr<CVDFile> CVDFile::ReleaseFile(CVDFile* child)
{
    const int i = IndexOf(child);
    if (i < 0) return nullptr;
    std::unique_ptr<CVDFile> out = std::move(m_children[static_cast<size_t>(i)]);
    m_children.erase(m_children.begin() + i);
    // Without a parent the released node is the root of its own subtree.
    out->m_pParent = nullptr;
    return out;
}

CVDFile* CVDFile::FindFile(const char* name) const
{
    if (!name) return nullptr;
    for (const auto& child : m_children)
        if (std::strcmp(child->GetName(), name) == 0) return child.get();
    return nullptr;
}

CVDFile* CVDFile::FindFileEx(const char* path)
{
    if (!path || !*path) return nullptr;
    std::string_view rest(path);
    CVDFile* node = this;
    if (rest.front() == '/') node = GetTop();
    while (node && !rest.empty()) {
        // Empty steps are skipped, which also covers the leading "/". "/a//../b" goes from the
        // root to a, stays there, climbs back to the root and ends at b.
        const size_t slash = rest.find('/');
        const std::string step(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // Climbing above the root gives null, which ends the loop and is the result.
            node = node->m_pParent;
            continue;
        }
        // A child hides a member of the same name.
        CVDFile* next = node->FindFile(step.c_str());
        node = next ? next : node->FindMember(step.c_str());
    }
    return node;
}

bool CVDFile::CanHold(const CVDClassInfo* cls) const
{
    return !m_pChildClass || (cls && cls->IsDerivedFrom(m_pChildClass));
}

bool CVDFile::IsKindOf(const char* className)
{
    const CVDClassInfo* base = CVDClassInfo::FromName(className);
    const CVDClassInfo* mine = GetClass();
    return base && mine && mine->IsDerivedFrom(base);
}
