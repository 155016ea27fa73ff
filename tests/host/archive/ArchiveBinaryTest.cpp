// The binary archive: numbers, strings, rectangles and fonts byte for byte,
// and the errors at the end of the data.
#include "host/archive/CArchive.h"
#include "host/archive/CFile.h"
#include "host/archive/CMemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

using Bytes = std::vector<BYTE>;

// Runs fill on a storing archive and returns what reached the file. The archive buffers, so Close
// must come before GetData or the last bytes would be missing.
Bytes Store(const std::function<void(CArchive&)>& fill, int bufferSize = 4096)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufferSize);
    fill(ar);
    ar.Close();
    return file.GetData();
}

/// Loads from bytes; the file is named for messages.
struct Loader {
    // Members are built in the order they are declared, not the order written here. Since file is
    // made from bytes and ar from file, the declarations below must keep their order.
    explicit Loader(Bytes b)
        : bytes(std::move(b)), file(bytes.data(), bytes.size(), "data.bin"), ar(&file, CArchive::load)
    {
    }
    Bytes bytes;
    CMemFile file;
    CArchive ar;
};

// Takes ints so that values such as 0xFF can be listed without a cast; each must fit in a byte.
Bytes Prefix(std::initializer_list<int> bytes)
{
    Bytes out;
    for (int b : bytes)
        out.push_back(static_cast<BYTE>(b));
    return out;
}

TEST(BinaryArchive, NumbersAreLittleEndian)
{
    struct Case {
        const char* what;
        std::function<void(CArchive&)> write;
        Bytes bytes;
    };
    // The expected bytes run from the lowest to the highest: short -2 is 0xFFFE and gives FE FF,
    // and float 1.5 is 0x3FC00000 and gives 00 00 C0 3F. A RECT is four 32-bit numbers in the
    // order left, top, right, bottom, so its 256 appears as 0, 1, 0, 0.
    const Case cases[] = {
        {"BYTE", [](CArchive& ar) { ar << BYTE{0xAB}; }, Prefix({0xAB})},
        {"WORD", [](CArchive& ar) { ar << WORD{0x1234}; }, Prefix({0x34, 0x12})},
        {"short", [](CArchive& ar) { ar << short{-2}; }, Prefix({0xFE, 0xFF})},
        {"DWORD", [](CArchive& ar) { ar << DWORD{0x12345678}; }, Prefix({0x78, 0x56, 0x34, 0x12})},
        {"int", [](CArchive& ar) { ar << -1; }, Prefix({0xFF, 0xFF, 0xFF, 0xFF})},
        {"float", [](CArchive& ar) { ar << 1.5f; }, Prefix({0x00, 0x00, 0xC0, 0x3F})},
        {"double", [](CArchive& ar) { ar << 1.0; }, Prefix({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"RECT",
         [](CArchive& ar) {
             ar << RECT{1, -1, 256, 0};
         },
         Prefix({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Store(c.write), c.bytes) << c.what;
}

TEST(BinaryArchive, NumbersReadBackWhatWasWritten)
{
    // The data carries no type marks. The variables below must therefore have the same types in
    // the same order as the values written here.
    Loader in(Store([](CArchive& ar) {
        ar << BYTE{7} << char{-3} << WORD{65535} << short{-300} << DWORD{4000000000u} << -123456 << 2.5f
           << -0.125 << std::uint64_t{1} << std::int64_t{-5} << RECT{-4, 5, 6, -7};
    }));
    BYTE b;
    char c;
    WORD w;
    short s;
    DWORD d;
    int i;
    float f;
    double g;
    std::uint64_t u;
    std::int64_t l;
    RECT r;
    in.ar >> b >> c >> w >> s >> d >> i >> f >> g >> u >> l >> r;
    EXPECT_EQ(b, 7);
    EXPECT_EQ(c, -3);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(s, -300);
    EXPECT_EQ(d, 4000000000u);
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(g, -0.125);
    EXPECT_EQ(u, 1u);
    EXPECT_EQ(l, -5);
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.bottom, -7);
    // Nothing left over means that the widths read add up to the widths written.
    EXPECT_EQ(in.ar.GetRemaining(), 0u);
}

TEST(BinaryArchive, StringLengthPrefixesGrowAtTheirBounds)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. From 255 on, a 0xFF is followed by 16 bits, and from 65534
    // on by 0xFFFF and then 32 bits. For example, 70000 is 0x00011170, stored as 70 11 01 00 after
    // three FF bytes.
    const Case cases[] = {
        {0, Prefix({0x00})},
        {254, Prefix({0xFE})},
        {255, Prefix({0xFF, 0xFF, 0x00})},
        {65533, Prefix({0xFF, 0xFD, 0xFF})},
        // 0xFFFE in sixteen bits marks the Unicode form, so 65534 takes 32 bits
        {65534, Prefix({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {65535, Prefix({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {70000, Prefix({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text(std::string(c.length, 'x'));
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
        Loader in(bytes);
        CString back;
        in.ar >> back;
        EXPECT_EQ(back, text);
    }
}

TEST(BinaryArchive, StringsAreStoredInCodePage936)
{
    // The prefix counts encoded bytes, not characters: two characters of two bytes each give 4. In
    // the mixed text below, 1 + 2 + 2 gives 5.
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString("宋体"); }), Prefix({0x04, 0xCB, 0xCE, 0xCC, 0xE5}));
    Loader in(Prefix({0x05, 'A', 0xBE, 0xAE, 0xCB, 0xCE}));
    CString s;
    in.ar >> s;
    EXPECT_EQ(s, "A井宋");
}

TEST(BinaryArchive, TheUnicodeFormIsReadAndWrittenForTextCodePage936Lacks)
{
    // 0xFF 0xFFFE marks UTF-16; the length that follows counts its units
    Loader in(Prefix({0xFF, 0xFE, 0xFF, 0x03, 'A', 0x00, 0xE9, 0x00, 0x95, 0x4E}));
    CString s;
    in.ar >> s;
    EXPECT_EQ(s, "Aé井");

    // After the Unicode mark the length follows the same growing scheme: FF announces 16 bits, and
    // 2C 01 is 0x012C = 300 units.
    Bytes longForm = Prefix({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01});
    for (int i = 0; i < 300; ++i)
        longForm.insert(longForm.end(), {'z', 0});
    Loader in2(longForm);
    in2.ar >> s;
    EXPECT_EQ(s, CString(std::string(300, 'z')));

    // Code page 936 has no emoji, so the writer switches to UTF-16. The length is 5 because "ok "
    // takes three units and the emoji a surrogate pair.
    const CString emoji("ok \xF0\x9F\x98\x80");
    const Bytes stored = Store([&](CArchive& ar) { ar << emoji; });
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), Prefix({0xFF, 0xFE, 0xFF, 0x05}));
    Loader in3(stored);
    in3.ar >> s;
    EXPECT_EQ(s, emoji);
}

TEST(BinaryArchive, TextThatCannotBeRightIsAnError)
{
    struct Case {
        const char* what;
        Bytes bytes;
        const char* says;
    };
    // The lengths are checked against the bytes that remain before any text is read, so a prefix
    // claiming about four billion bytes ends in an error and not in a huge allocation. The last
    // case stops inside the prefix: FF calls for two more bytes and one is there.
    const Case cases[] = {
        {"a length past the end", Prefix({0x10, 'a', 'b'}),
         "a text of 16 bytes runs past the end of the data (2 bytes left)"},
        {"a 32-bit length past the end", Prefix({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}),
         "runs past the end"},
        {"a huge Unicode length", Prefix({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40}),
         "runs past the end"},
        {"bytes that are not code page 936", Prefix({0x02, 0x81, 0x20}), "not valid code page 936"},
        {"a lone surrogate", Prefix({0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8}), "not valid UTF-16"},
        {"a prefix cut short", Prefix({0xFF, 0xFF}), "the data ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loader in(c.bytes);
        // A value set beforehand shows that a failed read leaves the target as it was.
        CString s("kept");
        try {
            in.ar >> s;
            ADD_FAILURE() << "no error";
        } catch (const CArchiveException& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data.bin (offset "), std::string::npos) << e.what();
        }
        EXPECT_EQ(s, "kept");
    }
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is not a continuation byte.
    EXPECT_THROW(ar << CString("\xC3\x28"), CArchiveException) << "text in memory must be UTF-8";
}

TEST(BinaryArchive, AFontIsItsSixtyBytesAndItsFaceKeepsANul)
{
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfPitchAndFamily = 0x31;
    SetFaceNameUtf8(lf, "宋体");
    const Bytes bytes = Store([&](CArchive& ar) { ar << lf; });
    // Five 32-bit fields and eight single bytes make 28, and the 32-byte face name brings the
    // total to 60.
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(std::memcmp(bytes.data(), &lf, 60), 0) << "byte for byte as in memory";

    // Overwrites the face name, which starts at byte 28, so that no terminator is left. The reader
    // must put one in the last of the 32 places, which leaves 31 characters for strlen.
    Bytes noNul = bytes;
    for (size_t i = 28; i < noNul.size(); ++i)
        noNul[i] = 'F';
    Loader in(noNul);
    LOGFONT back{};
    in.ar >> back;
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfPitchAndFamily, 0x31);
    EXPECT_EQ(std::strlen(back.lfFaceName), 31u);
}

TEST(BinaryArchive, TheEndOfTheDataIsAnErrorNamingTheFileAndOffset)
{
    // The first int uses bytes 0 to 3. The second starts at offset 4 with 2 of its 4 bytes
    // present, and the error reports where the field starts, not where the data ends.
    Loader in(Prefix({1, 2, 3, 4, 5, 6}));
    int i = 0;
    in.ar >> i;
    try {
        in.ar >> i;
        ADD_FAILURE() << "no error";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e.m_offset, 4u);
        EXPECT_STREQ(e.what(), "data.bin (offset 4): the data ends 2 bytes into a field of 4 bytes");
    }
    RECT r;
    // The failed read above does not turn later reads into silent ones.
    EXPECT_THROW(in.ar >> r, CArchiveException) << "blocks end loudly too";
}

TEST(BinaryArchive, AnArchiveIsUsedOnlyInItsMode)
{
    CMemFile file;
    CArchive store(&file, CArchive::store);
    int i = 0;
    EXPECT_THROW(store >> i, CArchiveException);
    Loader in(Prefix({1}));
    EXPECT_THROW(in.ar << 1, CArchiveException);
}

TEST(BinaryArchive, BlocksLargerThanTheBufferPassThrough)
{
    // The values wrap at 256, so the block has a changing pattern in which lost or shifted bytes
    // would show.
    Bytes big(10000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<BYTE>(i * 7);
    const Bytes stored = Store(
        [&](CArchive& ar) {
            // The single bytes on either side check the order: the first is still in the 64-byte
            // buffer when the large block arrives, and the last must come after the block.
            ar << BYTE{1};
            ar.Write(big.data(), static_cast<UINT>(big.size()));
            ar << BYTE{2};
        },
        64);
    ASSERT_EQ(stored.size(), big.size() + 2);
    CMemFile file(stored.data(), stored.size());
    CArchive ar(&file, CArchive::load, 64);
    BYTE first, last;
    Bytes back(big.size());
    ar >> first;
    ar.ReadExact(back.data(), static_cast<UINT>(back.size()));
    ar >> last;
    EXPECT_EQ(back, big);
    EXPECT_EQ(last, 2);
}

TEST(BinaryArchive, ClosingALoadingArchiveGivesUnreadBytesBack)
{
    const Bytes bytes = Prefix({1, 2, 3, 4, 5, 6, 7, 8});
    CMemFile file(bytes.data(), bytes.size());
    {
        CArchive ar(&file, CArchive::load);
        BYTE b;
        ar >> b >> b;
        // Two bytes are consumed, although the archive has read further ahead into its buffer.
        ar.Close();
    }
    // Close moves the file back to the first byte not handed out, so a second archive can go on
    // from there.
    EXPECT_EQ(file.GetPosition(), 2u);
    CArchive next(&file, CArchive::load);
    BYTE b;
    next >> b;
    EXPECT_EQ(b, 3);
    // The new archive has read one byte itself, but counts the two before it as well.
    EXPECT_EQ(next.GetPosition(), 3u) << "offsets count in the file";
}

TEST(BinaryArchive, AStoringArchiveFlushesWhenItGoes)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Close is left out on purpose: leaving the scope must write the buffered int to the file,
        // which outlives the archive.
        ar << 42;
    }
    EXPECT_EQ(file.GetData(), Prefix({42, 0, 0, 0}));
}

// Gives each test a directory named after the process, so that test programs running side by side
// do not share files. TearDown removes it with its contents.
class DiskFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("telvan-cfile-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(DiskFile, CreatesWritesAndReadsBack)
{
    const std::string path = (dir / "f.bin").string();
    {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store);
        ar << CString("hello") << 7;
        // The archive is closed before its file, since closing it writes out what is still
        // buffered.
        ar.Close();
        out.Close();
    }
    CFile in(path.c_str(), CFile::modeRead);
    // One length byte, five letters and a four-byte int make 10.
    EXPECT_EQ(in.GetLength(), 10u);
    CArchive ar(&in, CArchive::load);
    CString s;
    int i;
    ar >> s >> i;
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(i, 7);
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST_F(DiskFile, OpenFailuresSayWhy)
{
    struct Case {
        std::string path;
        UINT flags;
        const char* says;
    };
    // The cases cover a missing file, a directory opened as a file, and a path whose parent does
    // not exist, which modeCreate does not make.
    for (const Case& c :
         {Case{(dir / "missing").string(), CFile::modeRead, "No such file or directory"},
          Case{dir.string(), CFile::modeRead, "Is a directory"},
          Case{(dir / "no" / "f").string(), CFile::modeCreate | CFile::modeWrite, "No such file"}}) {
        CFile f;
        std::string error;
        // Open reports failure by returning false and filling in error, while the constructor
        // below throws for the same path and flags.
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &error));
        EXPECT_EQ(error.rfind(c.path + ": cannot open: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_FALSE(f.IsOpen());
        EXPECT_THROW(CFile(c.path.c_str(), c.flags), CFileException);
    }
}

} // namespace
