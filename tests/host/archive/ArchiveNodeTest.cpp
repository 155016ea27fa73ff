// The node writers and readers: framing, re-creation by class name, read
// versions, and a node's own storage.
#include "host/archive/CArchive.h"
#include "host/archive/CMemFile.h"
#include "host/archive/CVDArchive.h"
#include "host/archive/CXmlArchive.h"
#include "host/archive/NodeArchive.h"
#include "host/tree/CVDFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// A node with a text and a number of its own, and a side note in its
/// storage; it notes the read version it saw in Serialize.
class NoteNode : public CVDFile {
public:
    static CVDClassInfo sInfo;
    static CVDFile* CreateObject() { return new NoteNode; }
    static CVDClassInfo* GetBase() { return &CVDFile::sClassInfo; }
    CVDClassInfo* GetClass() override { return &sInfo; }

    // Text and number go into the node's record, and a side note goes into its storage through two
    // archives, one after the other. Storing decides by whether side is empty, loading by
    // withSide, so the two must agree: a node written with a side note has to be read with
    // withSide set.
    bool Serialize(CArchive& ar) override
    {
        // Taken before any value is read or written, so that ExpectSameTree can tell whether the
        // stored version had been set by the time Serialize was called.
        seenVersion = GetReadVersion();
        if (ar.IsStoring()) {
            ar << text << number;
            if (!side.IsEmpty()) {
                CVDArchive storage(this, CArchive::store, 4096, nullptr);
                storage << side;
                storage.Close();
                // A second archive on the same storage, opened once the first is closed. It
                // appends after the text rather than starting over, and the load branch has to
                // mirror this split.
                CVDArchive more(this, CArchive::store, 4096, nullptr);
                more << number;
                more.Close();
            }
        } else {
            ar >> text >> number;
            if (withSide) {
                CVDArchive storage(this, CArchive::load, 4096, nullptr);
                storage >> side;
                storage.Close();
                CVDArchive more(this, CArchive::load, 4096, nullptr);
                more >> sideNumber;
                more.Close();
            }
        }
        return true;
    }
    // The text is an element, the number an attribute of a hand-written element "n". The side note
    // has no part in the XML form, so withSide makes no difference here.
    bool Serialize(CXmlArchive& ar) override
    {
        seenVersion = GetReadVersion();
        if (ar.IsStoring()) {
            ar << CXmlVar("text", text);
            ar << "<n";
            // Has to stand between "<n" and " />": an attribute can be stored only while a tag is
            // open.
            ar.StoreAttribute(CXmlVar("number", number));
            ar << " />";
        } else {
            ar >> CXmlVar("text", text);
            CXmlArchive n(ar, "n");
            n.LoadAttribute(CXmlVar("number", number));
        }
        return true;
    }

    CString text;
    int number = 0;
    CString side;
    // Tells the loading Serialize to read the storage. It is not stored itself, so the reader must
    // know beforehand; SideNode sets it in its constructor.
    bool withSide = false;
    int sideNumber = 0;
    // Stays -1 until a Serialize runs, which keeps a node that was not read apart from one read at
    // version 0.
    int seenVersion = -1;
};
// The name given here is the one written into files and the one AddNote passes to have a node
// created, so the expected bytes and XML below depend on its spelling and its twelve letters.
CVDClassInfo NoteNode::sInfo("TestNoteNode", &NoteNode::CreateObject, &NoteNode::GetBase);

/// A note that reads its storage: made by the registry under its own name.
class SideNode : public NoteNode {
public:
    static CVDClassInfo sSideInfo;
    SideNode() { withSide = true; }
    CVDClassInfo* GetClass() override { return &sSideInfo; }
};
// The base is NoteNode's info, not that of CVDFile. This makes a SideNode a kind of TestNoteNode,
// which a later test needs when it reads a TestNoteNode's XML into a SideNode.
CVDClassInfo SideNode::sSideInfo(
    "TestSideNode", [] { return static_cast<CVDFile*>(new SideNode); }, [] { return &NoteNode::sInfo; });

// Creates the child through its registered class name, as a reader would. The name must belong to
// NoteNode or a class derived from it: otherwise the cast gives null and the next line
// dereferences it. The pointer is borrowed, and no caller deletes it.
NoteNode* AddNote(CVDFile& parent, const char* cls, const char* name, const char* text, int number)
{
    auto* n = dynamic_cast<NoteNode*>(parent.CreateFileA(name, nullptr, cls));
    n->text = text;
    n->number = number;
    return n;
}

/// root: "a" (version 3, with children "a1" and "a2" holding "a21"), "b".
void BuildTree(NoteNode& root)
{
    root.text = "root";
    NoteNode* a = AddNote(root, "TestNoteNode", "a", "first", 1);
    // One version other than the default 0, so that a reader which dropped versions or mixed them
    // up between nodes would be noticed.
    a->SetVersion(3);
    AddNote(*a, "TestNoteNode", "a1", "", 11);
    // The inner call returns "a2", which becomes the parent of "a21". The texts bring in a
    // character outside ASCII and the markup characters that XML has to escape.
    AddNote(*AddNote(*a, "TestNoteNode", "a2", "深", 12), "TestNoteNode", "a21", "<&>", 121);
    AddNote(root, "TestNoteNode", "b", "second", 2);
}

// Compares the expected tree e with the tree a that was read, depth first. Both must consist of
// NoteNodes, as the reference casts throw otherwise. The names of the two roots are not compared,
// because a node that is read into keeps its own name.
void ExpectSameTree(CVDFile& e, CVDFile& a)
{
    ASSERT_STREQ(a.GetClass()->GetName(), e.GetClass()->GetName());
    auto& en = dynamic_cast<NoteNode&>(e);
    auto& an = dynamic_cast<NoteNode&>(a);
    EXPECT_EQ(an.text, en.text) << e.GetName();
    EXPECT_EQ(an.number, en.number) << e.GetName();
    EXPECT_EQ(an.seenVersion, e.GetVersion()) << "the read version is set before Serialize";
    // Must stop this call on a difference, since the loop indexes both nodes with the count of e.
    ASSERT_EQ(a.GetFileCount(), e.GetFileCount()) << e.GetName();
    for (int i = 0; i < e.GetFileCount(); ++i) {
        EXPECT_STREQ(a.GetFileAt(i)->GetName(), e.GetFileAt(i)->GetName());
        ExpectSameTree(*e.GetFileAt(i), *a.GetFileAt(i));
    }
}

std::vector<BYTE> StoreBinary(CVDFile& node)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_TRUE(ar << node);
    // Closed before the bytes are taken, so that nothing the archive still holds is missing from
    // them.
    ar.Close();
    return file.GetData();
}

// Reads into a node that already exists, whose class has to suit the stored one. A
// CArchiveException passes through to the caller, which the error tests rely on.
void LoadBinary(const std::vector<BYTE>& bytes, CVDFile& into)
{
    CMemFile file(bytes.data(), bytes.size(), "tree.bin");
    CArchive ar(&file, CArchive::load);
    EXPECT_TRUE(ar >> into);
}

std::string StoreXml(CVDFile& node)
{
    CXmlArchive ar(CXmlArchive::store);
    EXPECT_TRUE(ar << node);
    return ar.SaveText();
}

void LoadXml(const std::string& text, CVDFile& into)
{
    CXmlArchive ar(CXmlArchive::load, "tree.xml");
    ar.LoadText(text);
    EXPECT_TRUE(ar >> into);
}

TEST(NodeArchive, ATreeComesBackWithItsClassesNamesVersionsAndOrder)
{
    NoteNode root;
    BuildTree(root);
    {
        NoteNode copy;
        LoadBinary(StoreBinary(root), copy);
        ExpectSameTree(root, copy);
    }
    {
        NoteNode copy;
        LoadXml(StoreXml(root), copy);
        ExpectSameTree(root, copy);
    }
}

TEST(NodeArchive, TheBinaryFrameIsClassNameVersionRecordStorageAndChildren)
{
    NoteNode node;
    node.SetName("n");
    // Two different bytes, so that their order shows: 0x0102 is stored as 02 01, low byte first.
    node.SetVersion(0x0102);
    node.text = "t";
    node.number = 5;
    const std::vector<BYTE> bytes = StoreBinary(node);
    // Strings carry a one-byte length, 12 for the class and 1 for the name. The record's length
    // takes four bytes and counts 6: one length byte, the "t" and four bytes of number. Storage
    // size and child count follow as four-byte zeros.
    const std::vector<BYTE> expected = {12,   'T',  'e', 's', 't', 'N', 'o', 't', 'e', 'N',
                                        'o',  'd',  'e',                                  // class
                                        1,    'n',                                        // name
                                        0x02, 0x01,                                       // version
                                        6,    0,    0,   0,   1,   't', 5,   0,   0,   0, // record
                                        0,    0,    0,   0,                               // storage
                                        0,    0,    0,   0};                              // children
    EXPECT_EQ(bytes, expected);
}

TEST(NodeArchive, TheXmlFrameIsANodeElementWithItsChildrenInside)
{
    NoteNode node;
    node.SetName("n & m");
    node.text = "t";
    AddNote(node, "TestNoteNode", "c", "", 0);
    EXPECT_EQ(StoreXml(node), "<?xml version=\"1.0\"?>\n"
                              "<node class=\"TestNoteNode\" name=\"n &amp; m\" version=\"0\">\n"
                              "  <text>t</text>\n"
                              "  <n number=\"0\" />\n"
                              "  <children>\n"
                              "    <node class=\"TestNoteNode\" name=\"c\" version=\"0\">\n"
                              "      <text />\n"
                              "      <n number=\"0\" />\n"
                              "    </node>\n"
                              "  </children>\n"
                              "</node>\n");
}

TEST(NodeArchive, TheNodeReadIntoKeepsItsNameAndGainsTheStoredChildren)
{
    NoteNode root;
    BuildTree(root);
    NoteNode target;
    target.SetName("mine");
    AddNote(target, "TestNoteNode", "old", "", 0);
    LoadBinary(StoreBinary(root), target);
    EXPECT_STREQ(target.GetName(), "mine");
    // The child "old" that was there before, then "a" and "b" from the stored root: reading
    // appends and does not replace.
    ASSERT_EQ(target.GetFileCount(), 3);
    EXPECT_STREQ(target.GetFileAt(0)->GetName(), "old");
    EXPECT_STREQ(target.GetFileAt(1)->GetName(), "a");
}

TEST(NodeArchive, ANodeOfAnotherClassOrAnUnknownClassIsAnError)
{
    NoteNode root;
    BuildTree(root);
    const std::vector<BYTE> bytes = StoreBinary(root);
    const std::string xml = StoreXml(root);
    CVDFile plain;
    EXPECT_THROW(LoadBinary(bytes, plain), CArchiveException) << "a CVDFile is no TestNoteNode";
    EXPECT_THROW(LoadXml(xml, plain), CArchiveException);

    // a node of a derived class may take what its base wrote
    SideNode derived;
    std::string noSide = xml;
    LoadXml(noSide, derived);
    EXPECT_EQ(derived.text, "root");

    std::string unknown = xml;
    // The search starts at "<children>" to pass over the root's own class, so the root still
    // matches and the error comes from its first child.
    unknown.replace(unknown.find("TestNoteNode", unknown.find("<children>")), 12, "TestNoteNodX");
    NoteNode target;
    try {
        LoadXml(unknown, target);
        ADD_FAILURE() << "no error";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
        EXPECT_NE(std::string(e.what()).find("unknown class \"TestNoteNodX\""), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("tree.xml (line 6)"), std::string::npos) << e.what();
    }
}

// A class name is file content: the message shows its control characters
// escaped, and a NUL does not cut it short.
TEST(NodeArchive, AnUnknownClassIsQuotedWithItsControlsEscaped)
{
    NoteNode root;
    BuildTree(root);
    struct Case {
        // The length has to stay twelve because the binary form keeps its length byte of 12 in
        // front of the name.
        std::string stored; ///< twelve bytes, in place of "TestNoteNode"
        std::string quoted;
    };
    // The first literal is split because a hex escape takes in following hex digits, and "e" is
    // one. The second passes its length, since a plain C string would end at the NUL.
    const Case cases[] = {
        {"\x03"
         "estNoteNode",
         "unknown class \"\\x03estNoteNode\""},
        {std::string("Test\0oteNode", 12), "unknown class \"Test\\x00oteNode\""},
        {"\x1b[41mNoteNod", "unknown class \"\\x1B[41mNoteNod\""},
        {"TestNote\x7fode", "unknown class \"TestNote\\x7Fode\""},
    };
    const std::vector<BYTE> stored = StoreBinary(root);
    const std::string binary(stored.begin(), stored.end());
    const std::string xml = StoreXml(root);
    for (const Case& c : cases) {
        ASSERT_EQ(c.stored.size(), 12u);
        std::string b = binary;
        // The root's class name begins at offset 1, behind its length byte. Searching from 2
        // misses it and finds the first child's.
        b.replace(b.find("TestNoteNode", 2), 12, c.stored);
        std::string x = xml;
        x.replace(x.find("TestNoteNode", x.find("<children>")), 12, c.stored);
        for (const bool isXml : {false, true}) {
            // a NUL is no character of XML: pugixml ends the text there
            if (isXml && c.stored.find('\0') != std::string::npos) continue;
            NoteNode target;
            try {
                if (isXml)
                    LoadXml(x, target);
                else
                    LoadBinary(std::vector<BYTE>(b.begin(), b.end()), target);
                ADD_FAILURE() << c.quoted << ": no error";
            } catch (const CArchiveException& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find(c.quoted), std::string::npos) << (isXml ? "XML: " : "binary: ") << what;
                // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be
                // negative and would count as control characters.
                EXPECT_TRUE(std::none_of(what.begin(), what.end(), [](char ch) {
                    return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
                })) << what;
            }
        }
    }
}

TEST(NodeArchive, AHugeUnknownClassIsQuotedAsAShortPrefix)
{
    NoteNode root;
    BuildTree(root);
    std::string xml = StoreXml(root);
    // A name of 1,048,576 letters, of which the message may quote 40 and an ellipsis.
    xml.replace(xml.find("TestNoteNode", xml.find("<children>")), 12, std::string(1 << 20, 'Q'));
    NoteNode target;
    try {
        LoadXml(xml, target);
        ADD_FAILURE() << "no error";
    } catch (const CArchiveException& e) {
        const std::string what = e.what();
        EXPECT_LT(what.size(), 400u) << what.substr(0, 400);
        EXPECT_NE(what.find("unknown class \"" + std::string(40, 'Q') + "\u2026\""), std::string::npos)
            << what;
    }
}

TEST(NodeArchive, ANodesStorageTravelsWithItsRecord)
{
    SideNode node;
    node.text = "own";
    node.number = 77;
    node.side = "kept beside the record";
    const std::vector<BYTE> bytes = StoreBinary(node);
    SideNode copy;
    LoadBinary(bytes, copy);
    EXPECT_EQ(copy.text, "own");
    EXPECT_EQ(copy.side, "kept beside the record");
    // The second archive wrote number, so 77 here, against an initial 0, shows that it was read
    // from behind the side text.
    EXPECT_EQ(copy.sideNumber, 77) << "a second archive on the storage goes on where the first stopped";

    // a node that does not read its storage leaves it unread: damage
    SideNode reader;
    reader.withSide = false;
    EXPECT_THROW(LoadBinary(bytes, reader), CArchiveException);
}

TEST(NodeArchive, ANodeHasStorageOnlyWhileItIsWrittenOrRead)
{
    NoteNode node;
    EXPECT_THROW(CVDArchive(&node, CArchive::store, 4096, nullptr), CArchiveException);
    {
        // Gives this one node storage until the end of the block. It is declared before the
        // archive so that it outlives it.
        CVDArchive::Storage storage(&node);
        CVDArchive ar(&node, CArchive::store, 4096, nullptr);
        ar << 1;
        ar.Close();
        // One int of four bytes, counted after Close has passed it on to the storage.
        EXPECT_EQ(storage.Bytes().size(), 4u);
        NoteNode other;
        EXPECT_THROW(CVDArchive(&other, CArchive::store, 4096, nullptr), CArchiveException);
    }
    EXPECT_THROW(CVDArchive(&node, CArchive::load, 4096, nullptr), CArchiveException);
}

} // namespace
