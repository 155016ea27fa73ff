#include "NodeArchive.h"

#include "platform/ControlText.h"

#include "CMemFile.h"
#include "CVDArchive.h"
#include "CXmlSpace.h"
#include "host/tree/CVDClassInfo.h"
#include "host/tree/CVDFile.h"

#include <string>
#include <vector>

namespace {

// Deeper nesting than any plot has can only come from a hostile file, and
// would otherwise run the reader out of stack.
constexpr int kMaxDepth = 64;
// The smallest frame: two empty strings, a version and three counts.
constexpr std::uint64_t kMinFrame = 1 + 1 + 2 + 4 + 4 + 4;

// Counts how deep the current thread is in nested ReadBody and ReadXmlBody calls, with one counter
// for both. Starting from zero, level 64 is accepted and level 65 fails.
class DepthGuard {
public:
    template <typename Archive> explicit DepthGuard(const Archive& ar)
    {
        if (++Depth() > kMaxDepth) {
            // Taken back by hand, because the destructor does not run for an object whose
            // constructor throws; otherwise later loads on this thread would start too deep.
            --Depth();
            ar.Fail(CArchiveException::badSchema,
                    "nodes are nested more than " + std::to_string(kMaxDepth) + " deep");
        }
    }
    ~DepthGuard() { --Depth(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    static int& Depth()
    {
        thread_local int depth = 0;
        return depth;
    }
};

std::string ClassOf(CVDFile& node)
{
    const CVDClassInfo* info = node.GetClass();
    return info ? info->GetName() : "";
}

std::string Describe(CVDFile& node)
{
    return "the " + ClassOf(node) + " \"" + node.GetName() + "\"";
}

/// A name read from the file, as a message quotes it: a short prefix of a
/// long one, so that a hostile name cannot make the message a megabyte.
std::string QuotedName(const std::string& name)
{
    return "\"" + ShortQuote(name) + "\"";
}

std::string UnknownClass(const CString& cls)
{
    return "unknown class " + QuotedName(cls.str());
}

/// One step of a node path: the node's name, and for a child its place
/// among its siblings ("#2", from 1), which tells nameless tracks and two
/// curves of one name apart. A member disk has no place.
std::string Step(const std::string& name, int index)
{
    return index < 0 ? name : name + "#" + std::to_string(index + 1);
}

/// Where a child made next under parent sits, from below the top node:
/// "tracks/#2" for a plot's second track, "tracks/#1/GR#3" for the third
/// child, a curve "GR", of its first.
std::string ChildPath(const CVDFile& parent, const CString& name)
{
    std::string path = Step(name.str(), parent.GetFileCount());
    for (const CVDFile* node = &parent; node->GetParent(); node = node->GetParent())
        path = Step(node->GetName(), node->GetParent()->IndexOf(node)) + "/" + path;
    return path;
}

/// The one wording of a stored child that its container cannot hold.
std::string WrongPlace(const std::string& path, const CString& found, const CVDClassInfo& expected)
{
    return "the node " + QuotedName(path) + " is of class " + QuotedName(found.str()) + " where a " +
           QuotedName(expected.GetName()) + " is expected";
}

// Both node readers check a stored class alike and fail through the archive
// that read it; their Fail functions have one signature.

/// The node read into must be of the stored class or derive from it.
template <typename Archive> void CheckClass(const Archive& ar, CVDFile& node, const CString& stored)
{
    if (!CVDClassInfo::FromName(stored)) ar.Fail(CArchiveException::badClass, UnknownClass(stored));
    if (!node.IsKindOf(stored))
        ar.Fail(CArchiveException::badClass,
                "the stored node is a " + stored.str() + ", not a " + ClassOf(node));
}

/// A child of the stored class made under parent, which must be able to
/// hold it: a reader never builds a tree in which a node is taken for a
/// class it is not.
template <typename Archive>
CVDFile& CreateChild(const Archive& ar, CVDFile& parent, const CString& cls, const CString& name)
{
    const CVDClassInfo* info = CVDClassInfo::FromName(cls);
    if (!info) ar.Fail(CArchiveException::badClass, UnknownClass(cls));
    if (!parent.CanHold(info))
        ar.Fail(CArchiveException::badClass,
                WrongPlace(ChildPath(parent, name), cls, *parent.GetChildClass()));
    CVDFile* child = parent.CreateFileA(name, nullptr, cls);
    if (!child)
        ar.Fail(CArchiveException::badClass, "the class " + QuotedName(cls.str()) + " cannot be created");
    return *child;
}

// ---- binary ----

struct Frame {
    CString cls;
    CString name;
    WORD version = 0;
};

// Used for the outermost node and for children alike. The outermost reader uses only the class and
// version; a child also gets the name.
Frame ReadFrameHead(CArchive& ar)
{
    Frame f;
    ar >> f.cls >> f.name >> f.version;
    return f;
}

struct Block {
    std::vector<BYTE> bytes;
    // Where the bytes began in the outer archive, passed on so that the in-memory readers know
    // their place in the whole file.
    std::uint64_t offset = 0;
};

Block ReadBlock(CArchive& ar, const char* what)
{
    DWORD length = 0;
    ar >> length;
    // The length comes from the file, so it is checked before the resize below allocates that much
    // memory.
    ar.CheckAvailable(length, what);
    Block b;
    b.offset = ar.GetPosition();
    b.bytes.resize(length);
    if (length) ar.ReadExact(b.bytes.data(), length);
    return b;
}

void WriteBlock(CArchive& ar, const std::vector<BYTE>& bytes)
{
    ar << static_cast<DWORD>(bytes.size());
    if (!bytes.empty()) ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// Reads what follows a frame head: the record, the storage, the child count and the children, in
// the order that the binary operator<< writes them.
void ReadBody(CArchive& ar, CVDFile& node, WORD version)
{
    DepthGuard depth(ar);
    node.SetReadVersion(version);
    // Both blocks are taken out of the stream before Serialize runs, so ar already stands at the
    // child count however much the class reads.
    const Block record = ReadBlock(ar, "a node record");
    Block stored = ReadBlock(ar, "a node's storage");
    try {
        // Tied to the node before Serialize is called and kept alive until the Unread check. The
        // stored bytes are moved in, so stored must not be used after this.
        CVDArchive::Storage storage(&node, std::move(stored.bytes), ar.GetName(), stored.offset);
        CMemFile file(record.bytes.data(), record.bytes.size(), ar.GetName().c_str());
        CArchive inner(&file, CArchive::load);
        inner.SetContext(ar.GetName(), record.offset);
        node.Serialize(inner);
        // Serialize must use up its record exactly: a 12-byte record of which it reads 8 fails
        // with 4 bytes left over. The storage is held to the same rule below.
        if (const std::uint64_t left = inner.GetRemaining())
            inner.Fail(CArchiveException::badSchema,
                       "the record has " + std::to_string(left) + " bytes that its class does not read");
        if (const std::uint64_t left = storage.Unread())
            ar.Fail(CArchiveException::badSchema,
                    "the node's storage has " + std::to_string(left) + " bytes that its class does not read");
        inner.Close();
    } catch (const CArchiveException& e) {
        // The children are read after this block, so an error in a child's record is not described
        // again here by each of its ancestors.
        throw e.InRecord(Describe(node));
    }

    DWORD count = 0;
    ar >> count;
    // Rejects an impossible count before any child is created. A frame takes at least 16 bytes, so
    // with 100 bytes left 6 children may fit but 7 need 112 and fail. The product is 64-bit
    // because 0x10000000 times 16 would wrap to 0 in 32 bits.
    if (static_cast<std::uint64_t>(count) * kMinFrame > ar.GetRemaining())
        ar.Fail(CArchiveException::badSchema, std::to_string(count) + " children cannot fit in the " +
                                                  std::to_string(ar.GetRemaining()) + " bytes left");
    for (DWORD i = 0; i < count; ++i) {
        const Frame f = ReadFrameHead(ar);
        // The child is created under its parent before its body is read, so nodes made before a
        // later failure are not removed here.
        ReadBody(ar, CreateChild(ar, node, f.cls, f.name), f.version);
    }
}

} // namespace

bool operator<<(CArchive& ar, CVDFile& node)
{
    ar << CString(ClassOf(node)) << CString(node.GetName()) << node.GetVersion();
    // The record is collected in memory first, because its length has to be written ahead of its
    // bytes.
    CMemFile record;
    CVDArchive::Storage storage(&node);
    {
        CArchive inner(&record, CArchive::store);
        node.Serialize(inner);
        // Closed before GetData is called below, so that the record is complete when it is copied
        // out.
        inner.Close();
    }
    WriteBlock(ar, record.GetData());
    WriteBlock(ar, storage.Bytes());
    ar << static_cast<DWORD>(node.GetFileCount());
    for (int i = 0; i < node.GetFileCount(); ++i)
        ar << *node.GetFileAt(i);
    return true;
}

bool operator>>(CArchive& ar, CVDFile& node)
{
    const Frame f = ReadFrameHead(ar);
    // Checked before the body is read, so a node of the wrong class is refused before its
    // Serialize is called.
    CheckClass(ar, node, f.cls);
    ReadBody(ar, node, f.version);
    return true;
}

// ---- XML ----

namespace {

WORD ReadVersion(CXmlArchive& el)
{
    int version = 0;
    el.LoadAttribute(CXmlVar("version", version));
    if (version < 0 || version > 0xFFFF)
        el.Fail(CArchiveException::badSchema,
                "the version " + std::to_string(version) + " is not a 16-bit number");
    return static_cast<WORD>(version);
}

void ReadXmlBody(CXmlArchive& el, CVDFile& node)
{
    DepthGuard depth(el);
    node.SetReadVersion(ReadVersion(el));
    try {
        node.Serialize(el);
    } catch (const CArchiveException& e) {
        throw e.InRecord(Describe(node));
    }
    CXmlArchive children(el, "children");
    while (true) {
        CXmlArchive child = children.TakeChild("node");
        if (!child.IsValid()) break;
        CString cls, name;
        if (!child.LoadAttribute(CXmlVar("class", cls)))
            child.Fail(CArchiveException::badSchema, "a <node> has no class");
        child.LoadAttribute(CXmlVar("name", name));
        ReadXmlBody(child, CreateChild(child, node, cls, name));
    }
}

} // namespace

bool operator<<(CXmlArchive& ar, CVDFile& node)
{
    CString cls(ClassOf(node));
    CString name(node.GetName());
    int version = node.GetVersion();
    ar << "<node";
    ar.StoreAttributes({CXmlVar("class", cls), CXmlVar("name", name), CXmlVar("version", version)});
    ar << ">";
    node.Serialize(ar);
    if (node.GetFileCount() > 0) {
        ar << "<children>";
        {
            CXmlSpace space(ar);
            for (int i = 0; i < node.GetFileCount(); ++i)
                ar << *node.GetFileAt(i);
        }
        ar << "</children>";
    }
    ar << "</node>";
    return true;
}

bool operator>>(CXmlArchive& ar, CVDFile& node)
{
    CXmlArchive el = ar.TakeChild("node");
    if (!el.IsValid()) {
        const std::string in = ar.GetElementName().empty() ? "the document" : "<" + ar.GetElementName() + ">";
        ar.Fail(CArchiveException::badSchema, "no <node> element for " + Describe(node) + " in " + in);
    }
    CString cls;
    if (!el.LoadAttribute(CXmlVar("class", cls)))
        el.Fail(CArchiveException::badSchema, "a <node> has no class");
    CheckClass(el, node, cls);
    ReadXmlBody(el, node);
    return true;
}
