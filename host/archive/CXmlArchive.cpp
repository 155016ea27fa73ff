/*
 * Keeps an XML document as a pugixml tree and lets archive handles store or load values at its
 * nodes. Handles made from one another share the tree, the mode and the document name, while each
 * has its own node, raw-tag state and reading mark. Storing appends elements and attributes
 * straight to the tree, and text appears only when the tree is saved. Loading parses a whole text
 * first, then looks values up by name. A missing item is reported by a false result or a null
 * node; a malformed one raises CArchiveException.
 */
#include "CXmlArchive.h"

#include "CFile.h"

#include "platform/CString.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

// State common to the handles on one document. Handles keep bare node pointers into doc and hold
// this through a shared_ptr, so the tree outlives the first archive as long as a child handle
// remains.
struct CXmlArchive::Shared {
    pugi::xml_document doc;
    bool storing = false;
    std::string name;
    std::string source; // the text loaded, to turn offsets into lines
    int space = 0;
};

namespace {

// Whitespace-only text is kept where it is an element's whole value, so a
// value of spaces survives; nothing else is normalised, so any text that
// the writer escaped comes back byte for byte.
constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

pugi::xml_node Node(pugi::xml_node_struct* p)
{
    return pugi::xml_node(p);
}

// Lookups while loading ignore ASCII case, so a stored "Width" answers to "width". End tags in raw
// markup are matched exactly instead.
bool SameName(const char* a, const char* b)
{
    return EqualNoCaseAscii(a, b);
}

// The index counts matching elements only, from 0: among a, b, a, index 1 of "a" is the third
// child. A null node comes back when there are too few.
pugi::xml_node FindChild(pugi::xml_node parent, const char* name, int index = 0)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !SameName(child.name(), name)) continue;
        if (index-- == 0) return child;
    }
    return {};
}

pugi::xml_attribute FindAttribute(pugi::xml_node node, const char* name)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (SameName(a.name(), name)) return a;
    return {};
}

// The cast matters because isalpha is undefined for negative values, which a plain char above 127
// can have.
bool IsNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}
bool IsNameChar(char c)
{
    return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

/// "line N" for a byte offset into the loaded text; an offset past the end
/// counts as the end.
std::string LineAt(const std::string& source, std::ptrdiff_t offset)
{
    const size_t end = std::min(static_cast<size_t>(std::max<std::ptrdiff_t>(0, offset)), source.size());
    const long line = 1 + std::count(source.begin(), source.begin() + static_cast<long>(end), '\n');
    return "line " + std::to_string(line);
}

// Cuts by bytes to keep messages short: 40 bytes are quoted whole, 41 become the first 40 and
// "...".
std::string Quoted(std::string_view s)
{
    constexpr size_t kMax = 40;
    std::string out(s.substr(0, kMax));
    if (s.size() > kMax) out += "...";
    return "\"" + out + "\"";
}

} // namespace

// The first handle stands on the document itself, not on an element, so attributes and value
// elements are refused until a child or a raw tag gives them a place.
CXmlArchive::CXmlArchive(UINT mode, const char* name) : m_shared(std::make_shared<Shared>())
{
    m_shared->storing = (mode & load) == 0;
    m_shared->name = name ? name : "";
    m_node = m_shared->doc.internal_object();
}

CXmlArchive::CXmlArchive(std::shared_ptr<Shared> shared, pugi::xml_node_struct* node)
    : m_shared(std::move(shared)), m_node(node)
{
}

// Storing appends a new element inside the innermost raw tag still open, or else under the
// parent's node. Loading finds the first element of that name; when there is none the node stays
// null, and reads through this handle then find nothing instead of raising.
CXmlArchive::CXmlArchive(CXmlArchive& parent, const char* name) : m_shared(parent.m_shared)
{
    if (IsStoring()) {
        if (parent.m_pending)
            parent.Fail(CArchiveException::genericException,
                        std::string("the element <") + name + "> cannot go inside an open tag");
        pugi::xml_node at = Node(parent.m_open.empty() ? parent.m_node : parent.m_open.back());
        m_node = at.append_child(name).internal_object();
    } else if (parent.m_node) {
        m_node = FindChild(Node(parent.m_node), name).internal_object();
    }
}

// Serves loading only: a storing archive appends nothing here. Indexes from 0 up to
// CountChildren(name) - 1 find an element.
CXmlArchive::CXmlArchive(CXmlArchive& parent, const char* name, int index) : m_shared(parent.m_shared)
{
    if (!IsStoring() && parent.m_node && index >= 0)
        m_node = FindChild(Node(parent.m_node), name, index).internal_object();
}

// The source gives up its shared state too, and most methods read through that, so afterwards it
// is fit only for destruction.
CXmlArchive::CXmlArchive(CXmlArchive&& other) noexcept
    : m_shared(std::move(other.m_shared)), m_node(other.m_node), m_pending(other.m_pending),
      m_open(std::move(other.m_open)), m_lastTaken(other.m_lastTaken)
{
    other.m_node = other.m_pending = other.m_lastTaken = nullptr;
}

CXmlArchive::~CXmlArchive() = default;

bool CXmlArchive::IsStoring() const
{
    return m_shared->storing;
}

const std::string& CXmlArchive::GetName() const
{
    return m_shared->name;
}

// ---- whole documents ----

void CXmlArchive::LoadText(std::string_view text)
{
    if (IsStoring()) Fail(CArchiveException::writeOnly, "a storing archive cannot load a document");
    // The text is copied because pugixml's offsets are turned into line numbers later, whenever a
    // load fails, long after the caller's view may be gone.
    m_shared->source.assign(text);
    const pugi::xml_parse_result result =
        m_shared->doc.load_buffer(m_shared->source.data(), m_shared->source.size(), kParseFlags);
    m_node = m_shared->doc.internal_object();
    m_lastTaken = nullptr;
    std::ptrdiff_t offset = result.offset;
    const char* problem = result ? nullptr : result.description();
    if (result) {
        // the library takes several top elements; a document has one
        int elements = 0;
        // Equality with 2 makes the message point at the second top element, even if more follow.
        // Comments and the like are not counted.
        for (pugi::xml_node n = m_shared->doc.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element && ++elements == 2) {
                offset = n.offset_debug();
                problem = "more than one top element";
            }
    }
    if (problem)
        throw CArchiveException(CArchiveException::badSchema, m_shared->name,
                                LineAt(m_shared->source, offset),
                                std::string("not well-formed XML: ") + problem);
}

// Saves the whole document, whichever handle is asked, but only this handle's own raw tags are
// checked for being closed.
std::string CXmlArchive::SaveText() const
{
    if (m_pending || !m_open.empty())
        Fail(CArchiveException::genericException, "raw markup left an element open");
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override
        {
            out.append(static_cast<const char*>(data), size);
        }
    } writer;
    m_shared->doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // A member of a local object is not moved by a plain return, so the explicit move spares a
    // copy of the whole text.
    return std::move(writer.out);
}

void CXmlArchive::SaveFile(CFile& file) const
{
    // The text is complete before the first write, so unclosed markup raises with the file still
    // untouched.
    const std::string text = SaveText();
    file.Write(text.data(), static_cast<UINT>(text.size()));
}

// ---- raw markup ----

CXmlArchive& CXmlArchive::operator<<(const char* raw)
{
    if (!IsStoring() || !raw) return *this;
    std::string_view s(raw);
    while (!s.empty()) {
        if (std::isspace(static_cast<unsigned char>(s.front()))) {
            s.remove_prefix(1);
            continue;
        }
        size_t n = 0;
        // Tested before the plain "<", which would otherwise take an end tag for a start tag with
        // an empty name.
        if (s.starts_with("</")) {
            n = s.find('>');
            if (n == std::string_view::npos) n = s.size() - 1;
            ++n;
        } else if (s.front() == '<') {
            n = 1;
            while (n < s.size() && IsNameChar(s[n]))
                ++n;
        } else if (s.starts_with("/>")) {
            n = 2;
        } else if (s.front() == '>') {
            n = 1;
        } else {
            Fail(CArchiveException::genericException, "raw markup " + Quoted(s) + " is not a tag");
        }
        RawToken(s.substr(0, n));
        s.remove_prefix(n);
    }
    return *this;
}

// m_pending is an element whose start tag has no ">" yet; m_open is the stack of those awaiting an
// end tag. ">" moves the pending element onto the stack, "/>" finishes it without children, and an
// end tag pops the stack if its name equals the top one exactly.
void CXmlArchive::RawToken(std::string_view token)
{
    pugi::xml_node current = Node(m_open.empty() ? m_node : m_open.back());
    if (token.starts_with("</")) {
        const std::string name(token.substr(2, token.size() - 3));
        if (m_pending || m_open.empty() || name != current.name())
            Fail(CArchiveException::genericException,
                 "the end tag " + Quoted(token) + " closes nothing open");
        m_open.pop_back();
    } else if (token == "/>") {
        if (!m_pending) Fail(CArchiveException::genericException, "\"/>\" ends no open tag");
        m_pending = nullptr;
    } else if (token == ">") {
        if (!m_pending) Fail(CArchiveException::genericException, "\">\" ends no open tag");
        m_open.push_back(m_pending);
        m_pending = nullptr;
    } else {
        const std::string name(token.substr(1));
        if (name.empty() || !IsNameStart(name.front()))
            Fail(CArchiveException::genericException, "raw markup " + Quoted(token) + " is not a tag");
        if (m_pending)
            Fail(CArchiveException::genericException,
                 "the tag " + Quoted(token) + " starts inside an open tag");
        if (current.type() == pugi::node_document && current.first_child())
            Fail(CArchiveException::genericException, "a document holds one element only");
        // The element joins the tree at once, so attributes streamed before the ">" have a node to
        // go to.
        m_pending = current.append_child(name.c_str()).internal_object();
    }
}

// An unfinished start tag comes first, then the innermost open element, then the handle's own
// node.
pugi::xml_node_struct* CXmlArchive::OpenTarget() const
{
    if (m_pending) return m_pending;
    if (!m_open.empty()) return m_open.back();
    return m_node;
}

// ---- values ----

CXmlArchive& CXmlArchive::StoreAttribute(const CXmlVar& var)
{
    if (!IsStoring()) return *this;
    pugi::xml_node target = Node(OpenTarget());
    if (target.type() != pugi::node_element)
        Fail(CArchiveException::genericException,
             std::string("the attribute \"") + var.GetName() + "\" has no tag to go in");
    target.append_attribute(var.GetName()).set_value(var.ToText().c_str());
    return *this;
}

// False means the attribute is absent, and var is then not touched, so a default set beforehand
// survives. Text that does not convert raises instead.
bool CXmlArchive::LoadAttribute(const CXmlVar& var)
{
    if (IsStoring() || !m_node) return false;
    const pugi::xml_attribute a = FindAttribute(Node(m_node), var.GetName());
    if (!a) return false;
    std::string expected;
    if (!var.FromText(a.value(), &expected))
        Fail(CArchiveException::badSchema, std::string("the attribute \"") + var.GetName() + "\" of <" +
                                               Node(m_node).name() + "> holds " + Quoted(a.value()) +
                                               ", not " + expected);
    return true;
}

CXmlArchive& CXmlArchive::StoreAttributes(std::initializer_list<CXmlVar> vars)
{
    for (const CXmlVar& var : vars)
        StoreAttribute(var);
    return *this;
}

// Absent attributes are passed over, and a bad one stops the rest from being loaded.
void CXmlArchive::LoadAttributes(std::initializer_list<CXmlVar> vars)
{
    for (const CXmlVar& var : vars)
        LoadAttribute(var);
}

CXmlArchive& CXmlArchive::operator<<(const CXmlVar& var)
{
    if (!IsStoring()) return *this;
    if (m_pending)
        Fail(CArchiveException::genericException,
             std::string("the element <") + var.GetName() + "> cannot go inside an open tag");
    pugi::xml_node parent = Node(m_open.empty() ? m_node : m_open.back());
    if (parent.type() == pugi::node_document)
        Fail(CArchiveException::genericException,
             std::string("the element <") + var.GetName() + "> needs a node to go in");
    const std::string text = var.ToText();
    pugi::xml_node element = parent.append_child(var.GetName());
    // Empty text adds no text node; the element still exists and reads back as an empty value.
    if (!text.empty()) element.text().set(text.c_str());
    return *this;
}

// Finds the first match on each call and does not move the mark of TakeChild, so repeated elements
// need TakeChild or an index.
bool CXmlArchive::operator>>(const CXmlVar& var)
{
    if (IsStoring() || !m_node) return false;
    const pugi::xml_node element = FindChild(Node(m_node), var.GetName());
    if (!element) return false;
    std::string expected;
    if (!var.FromText(element.child_value(), &expected)) {
        // Failing through a handle on the element itself makes the message give that element's
        // line, not its parent's.
        CXmlArchive at(m_shared, element.internal_object());
        at.Fail(CArchiveException::badSchema, std::string("the element <") + element.name() + "> holds " +
                                                  Quoted(element.child_value()) + ", not " + expected);
    }
    return true;
}

// The level belongs to the document, so a change through one handle shows in the others; the
// returned value lets a caller restore it. SaveText does not use it for indenting.
int CXmlArchive::SetHeaddSpace(int level)
{
    const int previous = m_shared->space;
    m_shared->space = level;
    return previous;
}

int CXmlArchive::GetHeaddSpace() const
{
    return m_shared->space;
}

// ---- navigation ----

int CXmlArchive::CountChildren(const char* name) const
{
    if (!m_node) return 0;
    int n = 0;
    for (pugi::xml_node child = Node(m_node).first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && SameName(child.name(), name)) ++n;
    return n;
}

// Walks forward from the last child taken. With children a, b, a, two calls for "a" give the first
// and third, and "b" is then behind the mark and not found. A miss leaves the mark where it was,
// so another name can still be tried from there.
CXmlArchive CXmlArchive::TakeChild(const char* name)
{
    if (IsStoring() || !m_node) return CXmlArchive(m_shared, nullptr);
    pugi::xml_node child = m_lastTaken ? Node(m_lastTaken).next_sibling() : Node(m_node).first_child();
    for (; child; child = child.next_sibling())
        if (child.type() == pugi::node_element && SameName(child.name(), name)) break;
    if (child) m_lastTaken = child.internal_object();
    return CXmlArchive(m_shared, child.internal_object());
}

std::string CXmlArchive::GetElementName() const
{
    return m_node ? Node(m_node).name() : "";
}

// Empty when storing, as no text was loaded, and the exception then leaves the place out of its
// message.
std::string CXmlArchive::Where() const
{
    const std::ptrdiff_t offset = m_node ? Node(m_node).offset_debug() : -1;
    if (offset < 0 || m_shared->source.empty()) return {};
    return LineAt(m_shared->source, offset);
}

void CXmlArchive::Fail(CArchiveException::Cause cause, const std::string& detail) const
{
    throw CArchiveException(cause, m_shared->name, Where(), detail);
}
