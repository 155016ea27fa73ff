// How field texts become numbers and back: the "%d" and "%f" readings, the
// framework's whole-number check, its number format, the 16-bit count and
// the blanks of names.

#include "plugin/dialogs/DataExchange.h"

#include <gtest/gtest.h>

#include <cmath>

// Each row starts from 77, a value no row reads, so a refused text can be told from one that was
// read. Reading stops at the first character that cannot go on with the number: "7.9" gives 7 and
// "  12abc" gives 12.
TEST(DataExchange, IntegersReadAsPercentDDoes)
{
    struct Case {
        const char* text;
        bool read;
        int value; // the value after reading into 77
    };
    // 65541 comes through whole because the cut to 16 bits belongs to LowWord, not to ScanInt. In
    // the last row 99999999999 - 23 * 4294967296 = 1215752191.
    const Case cases[] = {
        {"5", true, 5},
        {"  12abc", true, 12},
        {"-7", true, -7},
        {"+3", true, 3},
        {"abc", false, 77},
        {"", false, 77},
        {"-", false, 77},
        {" x1", false, 77},
        {"65541", true, 65541},
        {"7.9", true, 7},
        // beyond the int range the low 32 bits stay, as the run-time's conversion keeps them
        {"99999999999", true, 1215752191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int v = 77;
        EXPECT_EQ(ScanInt(c.text, v), c.read);
        EXPECT_EQ(v, c.value);
    }
}

TEST(DataExchange, FloatsReadAsPercentFDoesAndTheWholeTextCheckRefusesTrailingCharacters)
{
    struct Case {
        const char* text;
        bool scanned;
        float scanValue; // after scanning into 9
        bool whole;
    };
    // "12x" and "1e" separate the two readers: ScanFloat takes the leading number and returns
    // true, while ParseWholeFloat refuses the text for what is left over. Blanks at either end are
    // no reason to refuse, as " 12 " shows.
    const Case cases[] = {
        {"2.5", true, 2.5f, true},   {" 12 ", true, 12.0f, true},    {"12x", true, 12.0f, false},
        {"1e", true, 1.0f, false},   {"1.5e3", true, 1500.0f, true}, {".5", true, 0.5f, true},
        {"abc", false, 9.0f, false}, {"", false, 9.0f, false},       {"-", false, 9.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float v = 9.0f;
        EXPECT_EQ(ScanFloat(c.text, v), c.scanned);
        EXPECT_FLOAT_EQ(v, c.scanValue);
        float w = 9.0f;
        EXPECT_EQ(ParseWholeFloat(c.text, w), c.whole);
        if (!c.whole) {
            EXPECT_FLOAT_EQ(w, 9.0f) << "a refused text changes nothing";
        }
    }
}

TEST(DataExchange, NumbersAreWrittenInTheFrameworksFormat)
{
    // Six significant digits are kept and trailing zeros dropped, so 1234567 loses its last digit
    // and turns to exponent form.
    EXPECT_EQ(FloatText(500.0f), "500");
    EXPECT_EQ(FloatText(0.254f), "0.254");
    EXPECT_EQ(FloatText(2000.0f), "2000");
    EXPECT_EQ(FloatText(1e-30f), "1e-30");
    EXPECT_EQ(FloatText(-5.0f), "-5");
    EXPECT_EQ(FloatText(1234567.0f), "1.23457e+06");
    EXPECT_EQ(IntText(-12), "-12");
}

TEST(DataExchange, CountKeepsItsLow16BitsAndNamesLoseOnlyLeadingBlanks)
{
    // 65541 is 65536 + 5, so 5 remains. The low half is read as signed: 65535 has all 16 bits set
    // and gives -1, and 32768 is the sign bit alone.
    EXPECT_EQ(LowWord(65541), 5);
    EXPECT_EQ(LowWord(65535), -1);
    EXPECT_EQ(LowWord(-1), -1);
    EXPECT_EQ(LowWord(0), 0);
    EXPECT_EQ(LowWord(32768), -32768);
    EXPECT_EQ(StripLeadingBlanks("  GR  ").str(), "GR  ");
    EXPECT_EQ(StripLeadingBlanks("\t@Left").str(), "@Left");
    EXPECT_TRUE(StripLeadingBlanks("   ").IsEmpty());
}

// The one rule of the fields read back: the whole text is the number.
TEST(DataExchange, AFieldReadsOnlyWhenItsWholeTextIsANumber)
{
    struct Case {
        const char* text;
        bool reads;
        float value; ///< the member after the read, from 9
    };
    // "1e60" is a well-formed number but lies beyond the float range, so it is refused just like
    // "inf" and "nan", and the member keeps its 9.
    const Case floats[] = {
        {"12", true, 12.0f},  {" -2.5 ", true, -2.5f}, {"1e3", true, 1000.0f}, {"12x", false, 9.0f},
        {"abc", false, 9.0f}, {"", false, 9.0f},       {"  ", false, 9.0f},    {"-", false, 9.0f},
        {"inf", false, 9.0f}, {"nan", false, 9.0f},    {"1e60", false, 9.0f},  {"2.5cm", false, 9.0f},
    };
    for (const Case& c : floats) {
        float v = 9.0f;
        EXPECT_EQ(ReadFloatField(c.text, v), c.reads) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // The rows share the float Case, so the expected value is cast back to int below; these small
    // whole numbers survive that exactly.
    const Case ints[] = {
        {"5", true, 5},    {" +7 ", true, 7}, {"-3", true, -3}, {"5.5", false, 9},
        {"12x", false, 9}, {"", false, 9},    {"+", false, 9},  {"x5", false, 9},
    };
    for (const Case& c : ints) {
        int v = 9;
        EXPECT_EQ(ReadIntField(c.text, v), c.reads) << c.text;
        EXPECT_EQ(v, static_cast<int>(c.value)) << c.text;
    }
    // 4294967301 is 2^32 + 5. It starts from 0 so that the 5 can only come from the read.
    int wrapped = 0;
    EXPECT_TRUE(ReadIntField("4294967301", wrapped));
    EXPECT_EQ(wrapped, 5) << "beyond the int range the low 32 bits stay, as \"%d\" keeps them";
}

TEST(DataExchange, ABadFieldIsNamedByItsCaption)
{
    // The trailing "1:" of a scale caption is cut off and a run of blanks inside a caption shrinks
    // to one. An empty caption stays empty.
    const std::pair<const char*, const char*> names[] = {
        {"Depth Scale  1:", "Depth Scale"},
        {"深度比例  1:", "深度比例"},
        {"Left Scale", "Left Scale"},
        {"细线    间隔", "细线 间隔"},
        {"Number of Ticklines", "Number of Ticklines"},
        {"", ""},
    };
    for (const auto& [label, name] : names)
        EXPECT_EQ(FieldName(label), name) << label;
    // The flag picks the language of the sentence and its quotation marks; the name is put in as
    // given.
    EXPECT_EQ(EnterNumberMessage(true, "Left Scale"), "\"Left Scale\": please enter a number.");
    EXPECT_EQ(EnterNumberMessage(false, "左刻度"), "“左刻度”：请输入一个数字。");
}
