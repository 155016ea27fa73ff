// `telvan info` through the built program: the summary of a log on stdout,
// or one line naming the file and the cause.
#include "tests/SharedData.h"
#include "tests/app/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Multiline mode lets ^ and $ match at every line break, so a pattern anchored at both ends must
// fit one whole line: "^Rows +3282$" rejects a line reading "Rows 32820". An invalid pattern
// matches nothing and so fails the EXPECT_TRUE around the call.
bool HasLine(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch();
}

TEST(ProgramInfo, TheExampleWithItsWellCurvesUnitsAndRows)
{
    const RunResult run = RunTelvan({QStringLiteral("info"), ExamplePath()});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(HasLine(text, QStringLiteral("^Well +KESTREL-1$"))) << run;
    EXPECT_TRUE(HasLine(text, QStringLiteral("^Rows +3282$"))) << run;
    EXPECT_TRUE(HasLine(text, QStringLiteral("^Curves +11$"))) << run;
    EXPECT_TRUE(HasLine(text, QStringLiteral("^Warnings +0$"))) << run;
    // One entry for each of the 11 curves counted above; a change to the example log must keep the
    // two in step.
    const struct {
        const char* mnemonic;
        const char* unit;
    } curves[] = {{"GR", "GAPI"},  {"CALI", "IN"},   {"SP", "MV"},     {"ILD", "OHMM"},
                  {"ILM", "OHMM"}, {"SFLU", "OHMM"}, {"RHOB", "G/C3"}, {"NPHI", "V/V"},
                  {"DT", "US/F"},  {"PEF", "B/E"},   {"TWT", "MS"}};
    // Units such as G/C3 hold punctuation, so both texts are escaped before they enter the
    // pattern. The two-argument arg() fills both places in one pass. For GR it gives "^ +GR +GAPI
    // +-?[0-9.]+ to -?[0-9.]+ ", whose last space requires more text after the range.
    for (const auto& c : curves) {
        // mnemonic, unit, then the range from the samples
        const QString pattern = QStringLiteral("^ +%1 +%2 +-?[0-9.]+ to -?[0-9.]+ ")
                                    .arg(QRegularExpression::escape(QLatin1String(c.mnemonic)),
                                         QRegularExpression::escape(QLatin1String(c.unit)));
        EXPECT_TRUE(HasLine(text, pattern)) << c.mnemonic << "\n" << run;
    }
}

TEST(ProgramInfo, WarningsAreInTheSummaryAndNotRepeatedOnStderr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stop.las"));
    // STOP disagrees with the last row, which the reader tolerates
    ASSERT_TRUE(WriteFile(path, SmallLas("HERON-2").replace("1002.0 : STOP", "1009.0 : STOP")));
    const RunResult run = RunTelvan({QStringLiteral("info"), path});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(HasLine(text, QStringLiteral("^Warnings +1$"))) << run;
    // The path is escaped because its dots, and on some systems its backslashes, would otherwise
    // act as pattern syntax.
    EXPECT_TRUE(
        HasLine(text, QStringLiteral("^ +") + QRegularExpression::escape(path) + QStringLiteral(":\\d+: ")))
        << run;
}

struct InfoFailure {
    const char* name;
    const char* file;
    QByteArray content; ///< null: not created
    bool hasLine;       ///< the message gives the line
};

// GoogleTest finds this overload through the argument's type and prints the case's name instead of
// the struct's raw bytes.
void PrintTo(const InfoFailure& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramInfoFailure : public ::testing::TestWithParam<InfoFailure> {};

TEST_P(ProgramInfoFailure, OneLineNamingTheFileAndExitOne)
{
    const InfoFailure& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    // isNull, not isEmpty: an empty but non-null array would still create a file, of zero length.
    if (!c.content.isNull()) {
        ASSERT_TRUE(WriteFile(path, c.content));
    }
    const RunResult run = RunTelvan({QStringLiteral("info"), path});
    ASSERT_TRUE(run.finished) << run;
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;
    const QStringList lines = run.ErrLines();
    ASSERT_EQ(lines.size(), 1) << run;
    // The pattern's own part is appended after escaping, so that it stays active. Without hasLine
    // a space must follow the path's colon directly, so "notes.las:1: ..." would fail there: the
    // case also checks that no line number is given.
    const QString place = QRegularExpression::escape(QStringLiteral("telvan: ") + path) +
                          (c.hasLine ? QStringLiteral(":\\d+: .+") : QStringLiteral(": .+"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^") + place + QStringLiteral("$")).match(lines[0]).hasMatch())
        << run;
}

// The no_rows log is cut 7 characters from the start of "~ASCII", which keeps that word and the
// one character after it and drops the data. The lambda's names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramInfoFailure,
    ::testing::Values(InfoFailure{"missing", "absent.las", QByteArray(), false},
                      InfoFailure{"not_a_log", "notes.las", QByteArray("Dear reader,\nthis is a letter.\n"),
                                  true},
                      InfoFailure{"no_rows", "empty-data.las",
                                  SmallLas("HERON-2").left(SmallLas("HERON-2").indexOf("~ASCII") + 7), true}),
    [](const ::testing::TestParamInfo<InfoFailure>& info) { return std::string(info.param.name); });

// Every file of the shared collection either summarises or is refused in
// one line; none crashes or hangs.
TEST(ProgramInfo, EverySharedLasFileSummarisesOrIsRefusedInOneLine)
{
    TELVAN_REQUIRE_SHARED(las, "las");
    const QDir folder(QString::fromStdString(las.string()));
    // The listing does not descend into subfolders.
    const QStringList files =
        folder.entryList({QStringLiteral("*.las"), QStringLiteral("*.LAS")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int summarised = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        const RunResult run = RunTelvan({QStringLiteral("info"), path});
        // An ASSERT here ends the whole loop at the first run that does not finish, while a failed
        // EXPECT below lets the remaining files be tried.
        ASSERT_TRUE(run.finished) << run;
        if (run.exitCode == 0) {
            ++summarised;
            EXPECT_TRUE(run.err.isEmpty()) << run;
            EXPECT_TRUE(HasLine(QString::fromUtf8(run.out), QStringLiteral("^Rows +\\d+$"))) << run;
        } else {
            EXPECT_EQ(run.exitCode, 1) << run;
            EXPECT_TRUE(run.out.isEmpty()) << run;
            ASSERT_EQ(run.ErrLines().size(), 1) << run;
            EXPECT_TRUE(run.ErrLines()[0].startsWith(QStringLiteral("telvan: ") + path + QLatin1Char(':')))
                << run;
        }
    }
    // Integer division with a strict comparison still demands more than half: 7 files give 3, so
    // at least 4 must load, and 6 files also need 4.
    EXPECT_GT(summarised, files.size() / 2) << "most of the collection should load";
}

} // namespace
