// The same plot gives the same PDF: whatever order Qt's hash tables take
// in a process (its writer numbers and tags fonts in such an order), on
// any number of threads, joined from pieces, painted whole or paged; the
// creation date is the only difference, and none is left once the date is
// stamped. The file read back shows what Qt's own file shows.
#include "tests/app/TestSupport.h"

#include "app/open/WellDocument.h"
#include "app/paper/PagedOutput.h"
#include "app/render/RenderJob.h"

#include "view/CVornView.h"

#include <QBuffer>
#include <QHashSeed>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

constexpr int kPdfDpi = 600; // as the program writes a PDF

/// The file with the digits of its creation date blanked; empty when it
/// has none.
QByteArray WithoutDate(QByteArray pdf)
{
    static const QByteArray key = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(key);
    if (at < 0 || pdf.indexOf(key, at + 1) >= 0) return {};
    pdf.replace(at + key.size(), 14, QByteArray(14, '-'));
    return pdf;
}

/// Where two files first differ, for a failure's message.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return n;
}

::testing::AssertionResult SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a == b) return ::testing::AssertionSuccess();
    const qsizetype at = FirstDifference(a, b);
    return ::testing::AssertionFailure()
           << "sizes " << a.size() << " and " << b.size() << ", first difference at " << at << ": \""
           << a.mid(std::max<qsizetype>(0, at - 40), 80).toStdString() << "\" against \""
           << b.mid(std::max<qsizetype>(0, at - 40), 80).toStdString() << "\"";
}

/// How a PDF of the example well is asked for.
struct PdfCase {
    const char* name;
    const char* templateFile; ///< under examples/, or none for the automatic layout
    Paper paper;
    double ratio;
    HeadingChoice heading;
    int threads;
};

void PrintTo(const PdfCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReproduciblePdf : public ::testing::TestWithParam<PdfCase> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(OpenExampleView(example, GetParam().templateFile, 100, 0, 0, 0, error))
            << error.toStdString();
        settings.paper = GetParam().paper;
        settings.ratio = GetParam().ratio;
        settings.heading = GetParam().heading;
    }
    /// The PDF the program writes of the case, its date stamped at epoch.
    QByteArray Write(qint64 epoch)
    {
        QByteArray bytes;
        QString error;
        QStringList remarks;
        const auto setup = [](QPdfWriter& pdf) {
            pdf.setTitle(QStringLiteral("KESTREL-1"));
            pdf.setCreator(QStringLiteral("telvan"));
        };
        const auto stamp = [epoch](QByteArray& pdf) {
            EXPECT_TRUE(RenderJob::StampPdfCreationDate(pdf, epoch));
        };
        EXPECT_TRUE(PagedOutput(*example.view, settings, OutputKind::Pdf)
                        .WritePdf(bytes, kPdfDpi, setup, remarks, error, GetParam().threads, stamp))
            << error.toStdString();
        return bytes;
    }
    /// The PDF as Qt's writer alone writes it, in one paint.
    QByteArray WriteOnce()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kPdfDpi);
        QStringList remarks;
        QString error;
        EXPECT_TRUE(PagedOutput(*example.view, settings, OutputKind::Pdf).WritePdf(pdf, remarks, error))
            << error.toStdString();
        return bytes;
    }
    ExampleView example;
    PrintSettings settings;
};

TEST_P(ReproduciblePdf, TheSameInputGivesTheSameBytesButForTheDate)
{
    // Qt seeds its hash tables anew in every process; here the seeds of
    // other runs are taken in turn, the fixed one first
    QHashSeed::setDeterministicGlobalSeed();
    const QByteArray first = Write(1700000000);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(first.contains("/CreationDate (D:20231114221320Z)"));
    for (int run = 0; run < 3; ++run) {
        QHashSeed::resetRandomGlobalSeed();
        // the same date: the same bytes
        EXPECT_TRUE(SameBytes(Write(1700000000), first)) << "run " << run;
        // another date: the date is all that differs, the identifier too
        // being made from the content alone
        const QByteArray later = Write(1800000000 + run);
        ASSERT_TRUE(later.contains("/CreationDate (D:2027"));
        EXPECT_TRUE(SameBytes(WithoutDate(later), WithoutDate(first))) << "run " << run;
    }
    QHashSeed::resetRandomGlobalSeed();
    EXPECT_TRUE(first.contains("/ID [<")) << "an identifier";
}

/// The text of a PDF's pages, or a null string without pdftotext.
QString TextOf(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_P(ReproduciblePdf, ReadsAsTheFileQtWritesInOnePaint)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    const QString qts = dir.filePath(QStringLiteral("qt.pdf"));
    ASSERT_TRUE(WriteFile(ours, Write(0)));
    ASSERT_TRUE(WriteFile(qts, WriteOnce()));
    const QString text = TextOf(qts);
    if (text.isNull()) GTEST_SKIP() << "no pdftotext";
    EXPECT_FALSE(text.trimmed().isEmpty());
    EXPECT_EQ(TextOf(ours), text);
    // every page, until the rasteriser finds none
    for (int page = 1;; ++page) {
        const QImage expected = RasterisePdf(qts, dir.path(), 40, page);
        if (expected.isNull() && page > 1) break;
        ASSERT_FALSE(expected.isNull()) << "no pdftoppm";
        EXPECT_TRUE(RasterisePdf(ours, dir.path(), 40, page) == expected) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PagedOutput, ReproduciblePdf,
    ::testing::Values(
        // a continuous page painted in pieces and joined
        PdfCase{"joined_on_four_threads", nullptr, Paper::Continuous, 0, HeadingChoice::Default, 4},
        PdfCase{"joined_on_one_thread", nullptr, Paper::Continuous, 0, HeadingChoice::Default, 1},
        // its pattern fills keep the page in one piece
        PdfCase{"lithology_in_one_piece", "lithology.template.xml", Paper::Continuous, 0,
                HeadingChoice::Default, 0},
        // pages, painted by Qt's writer alone
        PdfCase{"a4_pages_with_heading", nullptr, Paper::A4, 200, HeadingChoice::Full, 0}),
    [](const ::testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

// Two runs of the program, which Qt seeds differently (the first as a
// fixed seed would): the same file but for the date, and the same file
// under SOURCE_DATE_EPOCH.
TEST(ReproduciblePdfProgram, TwoRunsDifferOnlyInTheDate)
{
    QTemporaryDir dir;
    const QStringList asked[] = {
        {QStringLiteral("--paper"), QStringLiteral("A4"), QStringLiteral("--ratio"), QStringLiteral("1:200"),
         QStringLiteral("--heading"), QStringLiteral("full")},
        {QStringLiteral("--template"), SourceDir() + QStringLiteral("/examples/lithology.template.xml")},
    };
    for (const QStringList& extra : asked) {
        for (const char* epoch : {"", "1700000000"}) {
            QByteArray files[2];
            for (int run = 0; run < 2; ++run) {
                if (*epoch) qputenv("SOURCE_DATE_EPOCH", epoch);
                if (run == 0) qputenv("QT_HASH_SEED", "0");
                const QString out = dir.filePath(QStringLiteral("run%1.pdf").arg(run));
                const RunResult result = RunTelvan(
                    QStringList{QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), out} + extra);
                qunsetenv("SOURCE_DATE_EPOCH");
                qunsetenv("QT_HASH_SEED");
                ASSERT_EQ(result.exitCode, 0) << result;
                files[run] = ReadFile(out);
            }
            const std::string what =
                extra.join(' ').toStdString() + (*epoch ? " under SOURCE_DATE_EPOCH" : "");
            if (*epoch)
                EXPECT_TRUE(SameBytes(files[0], files[1])) << what;
            else
                EXPECT_TRUE(SameBytes(WithoutDate(files[0]), WithoutDate(files[1]))) << what;
            EXPECT_FALSE(WithoutDate(files[0]).isEmpty()) << what;
        }
    }
}

} // namespace
