// The binary records byte by byte, and the rules of reading them.
#include "PlotSamples.h"

#include "persist/PlotFile.h"

#include "host/archive/CArchive.h"
#include "host/archive/CMemFile.h"
#include "host/archive/CVDArchive.h"
#include "host/archive/NodeArchive.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// Rebuilds a 32-bit value stored low byte first by walking from at + 3 down to at, so the bytes 05
// 11 22 33 give 0x33221105. at() throws when the record is too short, so a missing field fails the
// test instead of reading past the end.
std::uint32_t U32(const std::string& b, size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<size_t>(i)));
    return v;
}
std::int32_t I32(const std::string& b, size_t at)
{
    return static_cast<std::int32_t>(U32(b, at));
}
// Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into the upper
// half.
std::uint16_t U16(const std::string& b, size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b.at(at)) |
                                      static_cast<unsigned char>(b.at(at + 1)) << 8);
}
// Reinterprets the stored bits without converting them, so the tests can compare floats for exact
// equality.
float F32(const std::string& b, size_t at)
{
    return std::bit_cast<float>(U32(b, at));
}

/// Reads a record into node through its binary Serialize.
void ReadRecord(CVDFile& node, const std::string& record)
{
    CMemFile file(reinterpret_cast<const BYTE*>(record.data()), record.size());
    CArchive ar(&file, CArchive::load);
    node.Serialize(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u) << "the record is read whole";
}

TEST(TrackRecord, IsSixtyBytesInTheOrderOfItsFields)
{
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    CxLogTrack& t = *plot.GetTrack(0);
    t.m_bDrawLine2 = true;
    const std::string r = RecordOf(t);
    // An ASSERT, because the flag loop below indexes r without a bounds check and must not run on
    // a shorter record.
    ASSERT_EQ(r.size(), 60u);
    EXPECT_EQ(I32(r, 0), 10);
    EXPECT_EQ(I32(r, 4), 36);
    EXPECT_EQ(I32(r, 8), 210);
    EXPECT_EQ(I32(r, 12), 120);
    EXPECT_EQ(I32(r, 16), 10);
    EXPECT_EQ(I32(r, 28), 1121);
    EXPECT_EQ(U16(r, 32), 7);
    // The fields follow each other without padding: 32 bytes up front, a 16-bit value, these six
    // one-byte flags at 34 to 39, two floats from 40 and three 32-bit values from 48, so 32 + 2 +
    // 6 + 8 + 12 = 60.
    const unsigned char flags[6] = {1, 1, 1, 0, 0, 0}; // log scale, lines 1 to 3, scale line, reserved
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<unsigned char>(r[34 + static_cast<size_t>(i)]), flags[i]) << "byte " << 34 + i;
    EXPECT_EQ(F32(r, 40), 0.2f);
    EXPECT_EQ(F32(r, 44), 20000.0f);
    EXPECT_EQ(I32(r, 48), 0);
    EXPECT_EQ(I32(r, 52), 0);
    EXPECT_EQ(I32(r, 56), 1);
}

TEST(TrackRecord, TheReservedByteIsIgnoredAndAnyNonZeroFlagIsTrue)
{
    CxLogTrack written;
    // Both flags are written as false, so the true values at the end can come only from the
    // patched bytes.
    written.m_bDrawLine1 = false;
    written.m_bDrawHead = false;
    std::string r = RecordOf(written);
    r[39] = '\xAB';
    CxLogTrack plain;
    ReadRecord(plain, RecordOf(written));
    CxLogTrack odd;
    ReadRecord(odd, r);
    ExpectSameTrack(plain, odd);

    r[35] = '\x02';       // m_bDrawLine1 as 2
    // 256 has a zero low byte, so a reader that looked at one byte of this 32-bit flag would
    // wrongly get false.
    PutU32(r, 48, 0x100); // m_bDrawHead as 256
    ReadRecord(odd, r);
    EXPECT_TRUE(odd.m_bDrawLine1);
    EXPECT_TRUE(odd.m_bDrawHead);
}

TEST(CurveRecord, TheFlagsWordCarriesFillInBitZeroAndCutInBitOne)
{
    struct Case {
        bool fill, cut;
        std::uint32_t word;
    };
    // All four combinations are tried to show that the bits are independent: fill adds 1 and cut
    // adds 2, so both together give 3.
    for (const Case& c :
         {Case{true, false, 1}, Case{true, true, 3}, Case{false, true, 2}, Case{false, false, 0}}) {
        CxLogCurve curve;
        curve.m_bFill = c.fill;
        curve.m_bCut = c.cut;
        // two rectangles, three empty strings and three floats come first
        const std::string r = RecordOf(curve);
        EXPECT_EQ(U32(r, 32 + 3 + 12), c.word) << "fill " << c.fill << " cut " << c.cut;
    }
}

TEST(CurveRecord, OtherFlagBitsAreIgnoredAndAnyNonZeroPatternWordIsTrue)
{
    CxLogCurve curve;
    curve.m_bPattern = true;
    std::string r = RecordOf(curve);
    const size_t flags = 32 + 3 + 12;
    PutU32(r, flags, 0xFFFFFFFDu); // every bit but cut
    // pen, default brush (21 bytes, no tile, two empty strings), colours and fonts, then the pattern word
    const size_t pattern = flags + 4 + 8 + 21 + 2 + 4 + 60 + 4 + 60;
    // Confirms that the computed offset really lands on the pattern word, still 1 as written,
    // before it is overwritten. If the layout shifts, the test stops here instead of patching some
    // other field.
    ASSERT_EQ(U32(r, pattern), 1u);
    PutU32(r, pattern, 7);
    CxLogCurve read;
    ReadRecord(read, r);
    EXPECT_TRUE(read.m_bFill);
    EXPECT_FALSE(read.m_bCut);
    EXPECT_TRUE(read.m_bPattern);
}

// Bit 2 turns the fill's crossover on and bits 8 to 31 hold its colour, so a
// reader that knows only the first two bits reads such a record whole.
TEST(CurveRecord, TheFillsCrossoverIsBitTwoWithItsColourInTheTopThreeBytes)
{
    const size_t flags = 32 + 3 + 12;
    CxLogCurve curve;
    curve.m_bFill = true;
    curve.m_bCut = false;
    curve.m_clrFillCross = RGB(0x11, 0x22, 0x33);
    EXPECT_EQ(U32(RecordOf(curve), flags), 1u) << "no crossover: the word as before, whatever the colour";
    curve.m_bFillCross = true;
    const std::string r = RecordOf(curve);
    // RGB(0x11, 0x22, 0x33) is 0x00332211, with red in the low byte. Shifted up by eight bits it
    // is 0x33221100, and fill (1) plus crossover (4) add 5; cut (2) is off.
    EXPECT_EQ(U32(r, flags), 0x33221105u);

    CxLogCurve read;
    ReadRecord(read, r);
    EXPECT_TRUE(read.m_bFill);
    EXPECT_FALSE(read.m_bCut);
    EXPECT_TRUE(read.m_bFillCross);
    EXPECT_EQ(read.m_clrFillCross, RGB(0x11, 0x22, 0x33));

    // a word of today's files reads with the crossover off and its colour untouched
    std::string old = r;
    // Replaces the whole word, colour bits included, with fill and cut only. The colour must then
    // stay as constructed, since it is taken from the word only when bit 2 is set.
    PutU32(old, flags, 3u);
    CxLogCurve plain;
    const COLORREF colour = plain.m_clrFillCross;
    ReadRecord(plain, old);
    EXPECT_FALSE(plain.m_bFillCross);
    EXPECT_EQ(plain.m_clrFillCross, colour);
}

// The wrap-around scale is bit 3, which the readers before it pass by; a
// word without it, as every file before it has, reads with it off.
TEST(CurveRecord, TheWrapAroundScaleIsBitThree)
{
    const size_t flags = 32 + 3 + 12;
    CxLogCurve curve;
    curve.m_bCut = true;
    EXPECT_EQ(U32(RecordOf(curve), flags), 2u);
    curve.m_bWrap = true;
    const std::string r = RecordOf(curve);
    // Cut is 2 and wrap-around is 8, which together make 10.
    EXPECT_EQ(U32(r, flags), 10u);
    CxLogCurve read;
    ReadRecord(read, r);
    EXPECT_TRUE(read.m_bWrap);
    EXPECT_TRUE(read.m_bCut);
    EXPECT_FALSE(read.m_bFill);
    EXPECT_FALSE(read.m_bFillCross);

    std::string old = r;
    PutU32(old, flags, 2u);
    CxLogCurve plain;
    plain.m_bWrap = true; // read over, not kept
    ReadRecord(plain, old);
    EXPECT_FALSE(plain.m_bWrap);
}

TEST(CurveRecord, CarriesEveryFieldWhateverTheCurvePartSays)
{
    // a depth track has no curve part in XML, but its record is the curve's whole
    CxLogCurve curve;
    CxLogDepth depth;
    // Both records have the same fields, and an empty string already costs its length byte, so
    // only the five letters of the text make the depth record longer.
    EXPECT_EQ(RecordOf(depth).size(), RecordOf(curve).size() + std::strlen("DEPTH"));
    // Offset 43 is the third of the three floats, after 32 bytes of rectangles, three empty
    // strings and two floats. It is compared as raw bits.
    EXPECT_EQ(U32(RecordOf(curve), 32 + 3 + 8), LOG_NULL_BITS)
        << "the null value is written even at its default";
}

TEST(ManagerRecord, HoldsThePathTheRectangleTheTitleBlockTheDepthsAndTheFlags)
{
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    plot.m_bDrawBound = 5; // flags are written as 0 or 1
    std::string r;
    {
        CVDArchive::Storage storage(&plot); // the tracks go to the node's storage
        // The record must be taken while the storage object is alive, hence the inner block. The
        // size check at the end would notice track data that leaked into it.
        r = RecordOf(plot);
    }
    const size_t title = 1 + 16;
    // The title is a short string, with one length byte before its text. Each later offset is
    // computed from this length, so the sample title can change without breaking the checks below.
    const size_t titleBytes = static_cast<unsigned char>(r[title]);
    EXPECT_EQ(r[0], '\0') << "no log: an empty path";
    EXPECT_EQ(I32(r, 1), 5);
    EXPECT_EQ(I32(r, 13), 900);
    EXPECT_EQ(titleBytes, static_cast<size_t>(plot.m_strTitle.GetLength() - 1))
        << "井 is two bytes in code page 936, three in UTF-8";
    const size_t height = title + 1 + titleBytes;
    EXPECT_EQ(I32(r, height), 33);
    // The font is compared with the archive's own output for a LOGFONT, which pins its place and
    // its 60 bytes without checking each member.
    EXPECT_EQ(r.substr(height + 4, 60), Bytes([&](CArchive& ar) { ar << plot.m_lfTitle; }));
    EXPECT_EQ(U32(r, height + 64), 0x00123456u);
    // 68 is the height (4), the font (60) and the colour (4).
    const size_t depths = height + 68;
    EXPECT_EQ(F32(r, depths), 250.5f);
    EXPECT_EQ(F32(r, depths + 4), 2.0f);
    EXPECT_EQ(F32(r, depths + 16), 1500.25f);
    EXPECT_EQ(F32(r, depths + 20), 2000.5f);
    EXPECT_EQ(I32(r, depths + 24), 0);
    EXPECT_EQ(I32(r, depths + 28), 0);
    // The 5 put into m_bDrawBound comes out here as 1, the only one of the four flags that is set.
    EXPECT_EQ(I32(r, depths + 32), 1);
    EXPECT_EQ(I32(r, depths + 36), 0);
    // Six floats (24) and four 32-bit flags (16) make the last 40 bytes, and nothing may follow
    // them.
    EXPECT_EQ(r.size(), depths + 40);
}

/// A manager frame built by hand: its record with or without the title
/// block, and a storage holding an empty tracks disk.
std::string OldOrNewManagerFrame(WORD version, bool titleBlock)
{
    CVDisk disk;
    disk.SetName("tracks");
    // The storage and the record are built in buffers of their own, because the frame puts the
    // length of each in front of its bytes.
    const std::string storage = Bytes([&](CArchive& ar) { ar << disk; });
    const std::string record = Bytes([&](CArchive& ar) {
        ar << CString("") << RECT{1, 2, 3, 4};
        if (titleBlock) {
            LOGFONT lf{};
            lf.lfHeight = 7;
            ar << CString("stored title") << 44 << lf << DWORD{0x00ABCDEF};
        }
        ar << 300.0f << 1.0f << 2.0f << 3.0f << 10.0f << 20.0f << 1 << 0 << 1 << 0;
    });
    return Bytes([&](CArchive& ar) {
        ar << CString(CxLogDrawMgr::classCxLogDrawMgr) << CString("") << version;
        ar << static_cast<DWORD>(record.size());
        ar.Write(record.data(), static_cast<UINT>(record.size()));
        ar << static_cast<DWORD>(storage.size());
        ar.Write(storage.data(), static_cast<UINT>(storage.size()));
        ar << DWORD{0};
    });
}

TEST(ManagerRecord, TheTitleBlockIsReadOnlyFromVersion0x101)
{
    struct Case {
        WORD version;
        bool titleRead;
    };
    // 0x0200 shows that the rule is a threshold and not a match with 0x0101. Each frame contains
    // the block only when its version says so; a wrong decision would shift the later fields,
    // which the scale and end depth checks would catch.
    for (const Case& c : {Case{0x0100, false}, Case{0x0000, false}, Case{0x0101, true}, Case{0x0200, true}}) {
        SCOPED_TRACE(c.version);
        CxLogDrawMgr plot;
        // A title set beforehand shows that an old record leaves the member alone instead of
        // clearing it. Height and colour are not set here, so for old versions 20 and 0 are the
        // values of a new manager.
        plot.m_strTitle = "kept";
        ReadPlot(OldOrNewManagerFrame(c.version, c.titleRead), PlotFileFormat::Binary, plot);
        EXPECT_EQ(plot.m_strTitle, c.titleRead ? "stored title" : "kept");
        EXPECT_EQ(plot.m_nTitleHeight, c.titleRead ? 44 : 20);
        EXPECT_EQ(plot.m_clrTitle, c.titleRead ? 0x00ABCDEFu : 0u);
        EXPECT_EQ(plot.m_fScale, 300.0f) << "the fields after the block are read in either case";
        EXPECT_EQ(plot.m_fEndPlotDepth, 20.0f);
        EXPECT_EQ(plot.m_bFillHead, 0);
        EXPECT_EQ(plot.GetReadVersion(), c.version);
    }
}

TEST(Template, LoadingReplacesTheTracksWithExactlyThoseOfTheArchive)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 4096, nullptr);
        ASSERT_TRUE(source.Template(ar));
        // Closing flushes the archive's buffer into the file, which must happen before the file is
        // rewound and read.
        ar.Close();
    }
    CxLogDrawMgr plot;
    // These tracks are not in the archive and must be gone after loading, not kept in front of the
    // loaded ones.
    for (int i = 0; i < 3; ++i)
        plot.NewTrack(nullptr);
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load, 4096, nullptr);
    ASSERT_TRUE(plot.Template(ar));
    // The last argument leaves out the depth track's own fields, as the comparisons for the binary
    // form do.
    ExpectSamePlot(source, plot, false);
}

TEST(Template, LoadTemplateReadsAFileAndAMissingFileLeavesThePlotAlone)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs that share the temporary directory from using each other's
    // files.
    const fs::path dir = fs::temp_directory_path() / ("telvan-template-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "WellLog.tplt").string();
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    std::string error;
    ASSERT_TRUE(SaveTemplateAtomically(source, path.c_str(), &error)) << error;

    CxLogDrawMgr plot;
    // One track and a title of its own make it visible if a failed load clears or changes anything
    // before it gives up.
    plot.NewTrack(nullptr);
    plot.m_strTitle = "untouched";
    EXPECT_FALSE(plot.LoadTemplate((dir / "missing.tplt").c_str()));
    EXPECT_EQ(plot.GetTrackCount(), 1);
    EXPECT_EQ(plot.m_strTitle, "untouched");

    EXPECT_TRUE(plot.LoadTemplate(path.c_str()));
    ExpectSamePlot(source, plot, false);
    fs::remove_all(dir);
}

} // namespace
