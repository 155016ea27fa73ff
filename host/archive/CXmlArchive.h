#pragma once
/// @file CXmlArchive.h

#include "CArchiveException.h"
#include "CXmlVar.h"

#include "platform/WinTypes.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFile;
namespace pugi {
struct xml_node_struct;
}

/// An XML archive, on a document held in memory and read or written whole.
///
/// Storing, it builds the document from four kinds of output:
/// - raw markup (`<<` a text): a start tag "<name" that the following
///   attributes go into, its end "/>" (empty element) or ">" (an element
///   whose content follows), and an end tag "</name>"; white space between
///   them is only layout. Each text holds whole tokens;
/// - attributes (StoreAttribute), into the tag that raw markup has opened
///   or, with none open, into the element the archive stands on;
/// - elements (`<<` a CXmlVar) holding one value as text;
/// - nested nodes (the node writer, NodeArchive.h).
/// Values are escaped by the XML library, so any text survives. The printed
/// form is indented by nesting depth.
///
/// Loading, it finds elements and attributes by name, ignoring the case of
/// ASCII letters. A value that is present but malformed, and a document that
/// is not well-formed XML, raise CArchiveException with the line.
class CXmlArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    /// A new, empty archive. name is used in messages (a file's path).
    explicit CXmlArchive(UINT mode, const char* name = "");
    /// The sub-archive on the child element name of the parent's current
    /// element: the first such child when loading (none found: IsValid is
    /// false and reads find nothing), a new child when storing.
    CXmlArchive(CXmlArchive& parent, const char* name);
    /// Loading: the index-th child element of that name.
    CXmlArchive(CXmlArchive& parent, const char* name, int index);
    CXmlArchive(CXmlArchive&& other) noexcept;
    ~CXmlArchive();
    CXmlArchive(const CXmlArchive&) = delete;
    CXmlArchive& operator=(const CXmlArchive&) = delete;
    CXmlArchive& operator=(CXmlArchive&&) = delete;

    bool IsStoring() const;
    bool IsLoading() const { return !IsStoring(); }
    /// False for a sub-archive whose element was not found.
    bool IsValid() const { return m_node != nullptr; }
    const std::string& GetName() const;

    // Whole documents.
    /// Parses text as the document (loading archives only).
    void LoadText(std::string_view text);
    /// The document as indented UTF-8 text, with its declaration.
    std::string SaveText() const;
    void SaveFile(CFile& file) const;

    // The four forms.
    CXmlArchive& operator<<(const char* raw);
    /// Storing: var as an attribute; loading: nothing.
    CXmlArchive& StoreAttribute(const CXmlVar& var);
    /// Each of vars as an attribute, in order.
    CXmlArchive& StoreAttributes(std::initializer_list<CXmlVar> vars);
    /// Loading: reads the attribute into var; true when it was found (and
    /// read). Storing: false.
    bool LoadAttribute(const CXmlVar& var);
    /// Each of vars that is present, in order; the others keep their values.
    void LoadAttributes(std::initializer_list<CXmlVar> vars);
    CXmlArchive& operator<<(const CXmlVar& var);
    /// True when the element was found (and read).
    bool operator>>(const CXmlVar& var);

    /// Sets the indentation level shared by the archive and its
    /// sub-archives, and returns the previous one.
    int SetHeaddSpace(int level);
    int GetHeaddSpace() const;

    // Navigation for nested content.
    /// Number of child elements of that name.
    int CountChildren(const char* name) const;
    /// Loading: the sub-archive on the next child element of that name after
    /// the one this call returned last; invalid when there are no more.
    CXmlArchive TakeChild(const char* name);
    /// The name of the element the archive stands on ("" for the document).
    std::string GetElementName() const;
    /// "line N" of the element the archive stands on, for messages.
    std::string Where() const;
    [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& detail) const;

private:
    struct Shared;
    CXmlArchive(std::shared_ptr<Shared> shared, pugi::xml_node_struct* node);
    void RawToken(std::string_view token);
    pugi::xml_node_struct* OpenTarget() const;

    std::shared_ptr<Shared> m_shared;
    pugi::xml_node_struct* m_node = nullptr;    // the element the archive stands on
    pugi::xml_node_struct* m_pending = nullptr; // a start tag still taking attributes
    std::vector<pugi::xml_node_struct*> m_open; // elements opened by raw markup, innermost last
    pugi::xml_node_struct* m_lastTaken = nullptr;
};
