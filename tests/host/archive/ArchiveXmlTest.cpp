// The XML archive: the textual forms of values, escaping, lookups that
// ignore case, raw markup, indentation and errors.
#include "host/archive/CXmlArchive.h"
#include "host/archive/CXmlSpace.h"
#include "host/archive/CXmlVar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Checks the text of one value per type, then reads that text back and formats it again. The
// variables behind the vars are locals of the test, and FromText writes into them.
TEST(XmlVar, EachTypeHasItsTextualForm)
{
    int i = -5;
    short s = 32767;
    // The char types stand for small numbers, not characters, so -7 is written as digits.
    char c = -7;
    signed char sc = 3;
    bool b = true;
    float f = 0.1f;
    double d = 1e-30;
    DWORD w = 0x00FF8040;
    RECT r{10, -20, 30, 40};
    LOGFONT lf{};
    lf.lfHeight = -12;
    lf.lfEscapement = -900;
    lf.lfWeight = 700;
    lf.lfCharSet = 134;
    // The comma in the face checks that the thirteen numbers are split off first and that whatever
    // follows is the face, commas included.
    SetFaceNameUtf8(lf, "宋体, bold");
    CString text("a \"b\" <c>");
    struct Case {
        // Bound to a variable outside the table, so a row can change what a later row sees.
        CXmlVar var;
        const char* text;
    };
    const Case cases[] = {
        {CXmlVar("i", i), "-5"},
        {CXmlVar("s", s), "32767"},
        {CXmlVar("c", c), "-7"},
        {CXmlVar("sc", sc), "3"},
        {CXmlVar("b", b), "true"},
        {CXmlVar("f", f), "0.1"},
        {CXmlVar("d", d), "1e-30"},
        {CXmlVar("w", w), "0x00FF8040"},
        {CXmlVar("r", r), "10,-20,30,40"},
        {CXmlVar("lf", lf), "-12,0,-900,0,700,0,0,0,134,0,0,0,0,宋体, bold"},
        {CXmlVar("text", text), "a \"b\" <c>"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.var.ToText(), k.text) << k.var.GetName();
        // and the text reads back to the same text
        ASSERT_TRUE(k.var.FromText(k.text, nullptr)) << k.var.GetName();
        EXPECT_EQ(k.var.ToText(), k.text) << k.var.GetName();
    }
}

TEST(XmlVar, ReadingAcceptsTheUsualSpellings)
{
    bool b = false;
    DWORD w = 0;
    float f = 0;
    int i = 0;
    RECT r{};
    struct Case {
        CXmlVar var;
        const char* text;
        // Has to be called right after its own row is read, as the next row for the same variable
        // overwrites the value.
        std::function<bool()> holds;
    };
    // Successive rows for one variable expect different values: b starts false and goes to true,
    // false and true. A read that did nothing could therefore not pass on what the row before had
    // left.
    const Case cases[] = {
        {CXmlVar("b", b), "TRUE", [&] { return b; }},
        {CXmlVar("b", b), "0", [&] { return !b; }},
        {CXmlVar("b", b), " yes ", [&] { return b; }},
        {CXmlVar("w", w), "255", [&] { return w == 255; }},
        {CXmlVar("w", w), "0xffffffff", [&] { return w == 0xFFFFFFFFu; }},
        {CXmlVar("f", f), "+1e3", [&] { return f == 1000.0f; }},
        {CXmlVar("f", f), "-inf", [&] { return std::isinf(f) && f < 0; }},
        {CXmlVar("i", i), " 7 ", [&] { return i == 7; }},
        {CXmlVar("r", r), " 1 , 2 ,3, 4 ", [&] { return r.left == 1 && r.bottom == 4; }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.var.FromText(c.text, nullptr)) << c.text;
        EXPECT_TRUE(c.holds()) << c.text;
    }
}

TEST(XmlVar, MalformedTextLeavesTheValueAndSaysWhatWasExpected)
{
    // Values that none of the scalar texts below spell, so that a partial read, such as 12 from
    // "12abc", would show.
    int i = 11;
    short s = 12;
    char c = 13;
    DWORD w = 14;
    float f = 15;
    bool b = true;
    RECT r{1, 2, 3, 4};
    LOGFONT lf{};
    lf.lfHeight = 16;
    struct Case {
        CXmlVar var;
        const char* text;
    };
    // Besides plain nonsense the rows hold values just out of range: 40000 for a short that ends
    // at 32767, 200 for a char, and 0x100000000, one past the largest DWORD. Lists fail for a
    // missing, empty or surplus field. The first long font row puts 256 into a byte field; the
    // second has thirteen good numbers and is refused for its face.
    const Case cases[] = {
        {CXmlVar("i", i), ""},
        {CXmlVar("i", i), "1.5"},
        {CXmlVar("i", i), "12abc"},
        {CXmlVar("i", i), "99999999999"},
        {CXmlVar("i", i), "--1"},
        {CXmlVar("s", s), "40000"},
        {CXmlVar("c", c), "200"},
        {CXmlVar("w", w), "-1"},
        {CXmlVar("w", w), "0x100000000"},
        {CXmlVar("f", f), "abc"},
        {CXmlVar("f", f), "1,5"},
        {CXmlVar("b", b), "maybe"},
        {CXmlVar("r", r), "1,2,3"},
        {CXmlVar("r", r), "1,2,3,4,5"},
        {CXmlVar("r", r), "1,2,,4"},
        {CXmlVar("r", r), "1,2,3,4,"},
        {CXmlVar("lf", lf), "12,0"},
        {CXmlVar("lf", lf), "1,2,3,4,5,6,7,8,9,10,11,12,256,x"},
        {CXmlVar("lf", lf), "1,2,3,4,5,6,7,8,9,10,11,12,13,\xF0\x9F\x98\x80"},
    };
    for (const Case& k : cases) {
        // Comparing texts covers a whole RECT or LOGFONT at once, so a list that failed halfway
        // may not have changed its first fields.
        const std::string before = k.var.ToText();
        std::string expected;
        EXPECT_FALSE(k.var.FromText(k.text, &expected)) << k.var.GetName() << " \"" << k.text << "\"";
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(k.var.ToText(), before) << k.var.GetName() << " \"" << k.text << "\"";
    }
}

/// Writes a value as attribute and element and reads both back into back.
template <typename T> T RoundTrip(T v, bool asAttribute, T back)
{
    // The wrapping node is needed because an element can be stored only inside another one. The
    // third parameter supplies the value that is read into; passing one that differs from v makes
    // a read that stores nothing visible.
    CXmlArchive out(CXmlArchive::store);
    out << "<node>";
    if (asAttribute) {
        out << "<item";
        out.StoreAttribute(CXmlVar("value", v));
        out << " />";
    } else {
        out << CXmlVar("value", v);
    }
    out << "</node>";
    CXmlArchive in(CXmlArchive::load);
    // SaveText refuses a document with an open element, so the end tag has to be written first.
    in.LoadText(out.SaveText());
    CXmlArchive node(in, "node");
    if (asAttribute) {
        CXmlArchive item(node, "item");
        EXPECT_TRUE(item.LoadAttribute(CXmlVar("value", back)));
    } else {
        EXPECT_TRUE(node >> CXmlVar("value", back));
    }
    return back;
}

CString RoundTrip(const CString& value, bool asAttribute)
{
    // Three arguments select the template, so this is no recursion. The overload lets callers pass
    // a plain C string, and "unread" makes even an empty text prove that it was read.
    return RoundTrip(value, asAttribute, CString("unread"));
}

TEST(XmlArchive, AnyTextSurvivesAsAttributeAndAsElement)
{
    // An XML parser turns a raw CR LF into one LF, and line breaks or tabs inside an attribute
    // into spaces. Texts with these characters come back unchanged only if the writer escapes
    // them.
    const char* texts[] = {"",
                           "plain",
                           "\"double\" and 'single'",
                           "<tag> & &amp; >",
                           "two\nlines",
                           "crlf\r\nand\ttab",
                           "  leading and trailing  ",
                           "   ",
                           "宋体 井 测井曲线",
                           "\xCE\xB3\xF0\x9F\x98\x80"};
    for (const char* t : texts) {
        EXPECT_EQ(RoundTrip(t, true), t) << "attribute \"" << t << "\"";
        EXPECT_EQ(RoundTrip(t, false), t) << "element \"" << t << "\"";
    }
}

// A face is the text after the font's numbers as it is, spaces and all: a
// face "MS " is another face than "MS".
TEST(XmlArchive, AFontFaceSurvivesWithItsSpaces)
{
    const char* faces[] = {"MS ", " MS", "  Courier New  ", " ", "\tTab\t", "宋体 ", "a, b, "};
    for (const char* face : faces) {
        LOGFONT lf{};
        lf.lfHeight = -12;
        // Must succeed before anything is compared: a face that was refused would make the round
        // trip test some other name.
        ASSERT_TRUE(SetFaceNameUtf8(lf, face)) << face;
        // Differs from lf in face and height, so both checks below fail if the font is not read.
        LOGFONT unread{};
        SetFaceNameUtf8(unread, "unread");
        for (bool asAttribute : {true, false}) {
            const LOGFONT back = RoundTrip(lf, asAttribute, unread);
            EXPECT_EQ(GetFaceNameUtf8(back), face) << (asAttribute ? "attribute" : "element");
            EXPECT_EQ(back.lfHeight, -12);
        }
    }
}

// The name "test.xml" is what the error tests expect at the start of a message. Callers keep the
// result in a variable, so that it outlives the sub-archives they open on it.
CXmlArchive Loaded(const char* text)
{
    CXmlArchive ar(CXmlArchive::load, "test.xml");
    ar.LoadText(text);
    return ar;
}

// Names differ in case in both directions: the document has RECT where the code asks for Rect, and
// Name where it asks for name.
TEST(XmlArchive, ElementsAndAttributesAreFoundIgnoringCase)
{
    CXmlArchive doc = Loaded("<plot><RECT>1,2,3,4</RECT><Title Name=\"t\" HEIGHT=\"9\" /></plot>");
    CXmlArchive plot(doc, "PLOT");
    RECT r{};
    EXPECT_TRUE(plot >> CXmlVar("Rect", r));
    EXPECT_EQ(r.right, 3);
    CXmlArchive title(plot, "title");
    CString name;
    int height = 0;
    EXPECT_TRUE(title.LoadAttribute(CXmlVar("name", name)));
    EXPECT_TRUE(title.LoadAttribute(CXmlVar("height", height)));
    EXPECT_EQ(name, "t");
    EXPECT_EQ(height, 9);
}

TEST(XmlArchive, WhatIsMissingIsReportedAndLeavesTheValue)
{
    CXmlArchive doc = Loaded("<plot><title name=\"t\" /></plot>");
    CXmlArchive plot(doc, "plot");
    int v = 5;
    EXPECT_FALSE(plot >> CXmlVar("grid", v));
    // Opening a child that does not exist is no error. It gives an invalid archive on which
    // lookups return false, so a reader may go on without testing it first.
    CXmlArchive none(plot, "grid");
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.LoadAttribute(CXmlVar("scale", v)));
    EXPECT_FALSE(none >> CXmlVar("scale", v));
    CXmlArchive title(plot, "title");
    EXPECT_FALSE(title.LoadAttribute(CXmlVar("height", v)));
    // All four failed reads were given v, so the 5 shows that none of them touched it.
    EXPECT_EQ(v, 5);
}

TEST(XmlArchive, ChildrenOfANameAreCountedAndTakenInOrder)
{
    CXmlArchive doc = Loaded("<m><peg n=\"1\" /><other /><peg n=\"2\" /><PEG n=\"3\" /></m>");
    CXmlArchive m(doc, "m");
    EXPECT_EQ(m.CountChildren("peg"), 3);
    std::vector<int> seen;
    // TakeChild moves on to the next match with each call and gives an invalid archive after the
    // last, which ends the loop. "other" is passed over and "PEG" counts as a peg.
    while (true) {
        CXmlArchive peg = m.TakeChild("peg");
        if (!peg.IsValid()) break;
        int n = 0;
        peg.LoadAttribute(CXmlVar("n", n));
        seen.push_back(n);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    int n = 0;
    // The index counts from 0 among the matching children, so 1 is the second peg. It does not
    // depend on the TakeChild calls, which have used up the pegs by now.
    CXmlArchive second(m, "peg", 1);
    second.LoadAttribute(CXmlVar("n", n));
    EXPECT_EQ(n, 2);
}

TEST(XmlArchive, APresentValueThatIsMalformedIsAnErrorWithItsLine)
{
    CXmlArchive doc = Loaded("<plot>\n<title\n height=\"tall\" />\n<rect>1,2</rect></plot>");
    CXmlArchive plot(doc, "plot");
    CXmlArchive title(plot, "title");
    int height = 0;
    try {
        title.LoadAttribute(CXmlVar("height", height));
        ADD_FAILURE() << "no error";
    } catch (const CArchiveException& e) {
        EXPECT_STREQ(
            e.what(),
            "test.xml (line 2): the attribute \"height\" of <title> holds \"tall\", not a whole number");
    }
    RECT r{};
    try {
        plot >> CXmlVar("rect", r);
        ADD_FAILURE() << "no error";
    } catch (const CArchiveException& e) {
        EXPECT_NE(std::string(e.what()).find("(line 4)"), std::string::npos) << e.what();
    }
}

TEST(XmlArchive, ADocumentThatIsNotWellFormedIsAnErrorWithItsLine)
{
    // In turn: nothing at all, an end tag that does not match, an attribute without quotes, a
    // second root element, and text without an element.
    for (const char* text : {"", "<a>\n<b>\n</a>", "<a x=noquotes />", "<a></a>\n<b />", "text"}) {
        CXmlArchive ar(CXmlArchive::load, "bad.xml");
        try {
            ar.LoadText(text);
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const CArchiveException& e) {
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("bad.xml (line ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("not well-formed XML"), std::string::npos) << e.what();
        }
    }
}

TEST(XmlArchive, RawMarkupOpensAndClosesElements)
{
    CXmlArchive ar(CXmlArchive::store);
    int h = 20;
    CString name("t");
    ar << "<plot>\n";
    // The tag stays open until " />", which is why the attributes may follow as a separate call.
    ar << "<title";
    ar.StoreAttributes({CXmlVar("name", name), CXmlVar("height", h)});
    ar << " />\n";
    ar << CXmlVar("rect", h);
    ar << "<colormap>\n";
    ar << "<peg";
    ar << " />\n";
    ar << "</colormap>\n";
    ar << "</plot>";
    // The layout comes from SaveText, not from the line breaks in the pieces: "</plot>" was
    // written without one, and the indentation was not written at all.
    EXPECT_EQ(ar.SaveText(), "<?xml version=\"1.0\"?>\n"
                             "<plot>\n"
                             "  <title name=\"t\" height=\"20\" />\n"
                             "  <rect>20</rect>\n"
                             "  <colormap>\n"
                             "    <peg />\n"
                             "  </colormap>\n"
                             "</plot>\n");
}

TEST(XmlArchive, MarkupThatCannotBeBuiltIsAnError)
{
    int v = 1;
    struct Case {
        const char* what;
        std::function<void(CXmlArchive&)> write;
    };
    // In the rows with two steps the first is valid by itself, so the exception comes from the
    // second.
    const Case cases[] = {
        {"an attribute outside any tag", [&](CXmlArchive& ar) { ar.StoreAttribute(CXmlVar("v", v)); }},
        {"an end tag that closes nothing",
         [](CXmlArchive& ar) {
             ar << "<a>"
                << "</b>";
         }},
        {"a tag inside an open tag",
         [](CXmlArchive& ar) {
             ar << "<a"
                << "<b";
         }},
        {"text that is not markup",
         [](CXmlArchive& ar) {
             ar << "<a>"
                << "hello";
         }},
        {"a second element at the top",
         [](CXmlArchive& ar) {
             ar << "<a />"
                << "<b />";
         }},
        {"an element inside an open tag", [&](CXmlArchive& ar) { ar << "<a" << CXmlVar("v", v); }},
        {"an element with no element to go in", [&](CXmlArchive& ar) { ar << CXmlVar("v", v); }},
        {"an end of tag with none open", [](CXmlArchive& ar) { ar << "/>"; }},
    };
    for (const Case& c : cases) {
        // A new archive per row, so that what a failed write leaves behind cannot affect the next
        // case.
        CXmlArchive ar(CXmlArchive::store);
        EXPECT_THROW(c.write(ar), CArchiveException) << c.what;
    }
    CXmlArchive open(CXmlArchive::store);
    open << "<a>";
    // The start tag is accepted when written; the missing end is found only on saving.
    EXPECT_THROW(open.SaveText(), CArchiveException) << "an element left open";
}

TEST(XmlArchive, TheIndentationLevelIsSharedAndComesBackDown)
{
    CXmlArchive ar(CXmlArchive::store);
    // The setter returns the level it replaces, here the initial 0.
    EXPECT_EQ(ar.SetHeaddSpace(2), 0);
    ar << "<a>";
    CXmlArchive sub(ar, "b");
    EXPECT_EQ(sub.GetHeaddSpace(), 2);
    try {
        // Raises the level by one while it lives. It is given the sub-archive, but the parent
        // reports 3 too, as both share one level.
        CXmlSpace space(sub);
        EXPECT_EQ(ar.GetHeaddSpace(), 3);
        // Leaves the block by an exception to show that the destructor takes the level back from 3
        // to 2 even then.
        throw std::runtime_error("left early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ar.GetHeaddSpace(), 2);
}

TEST(XmlArchive, AStoringSubArchiveWritesItsOwnElement)
{
    CXmlArchive ar(CXmlArchive::store);
    ar << "<a>";
    {
        // Constructing it writes the element "b", so no markup is needed to open or close it. The
        // braces end its life before the parent's end tag is written.
        CXmlArchive b(ar, "b");
        int v = 4;
        b.StoreAttribute(CXmlVar("v", v));
        b << CXmlVar("c", v);
    }
    ar << "</a>";
    EXPECT_EQ(ar.SaveText(), "<?xml version=\"1.0\"?>\n<a>\n  <b v=\"4\">\n    <c>4</c>\n  </b>\n</a>\n");
}

} // namespace
