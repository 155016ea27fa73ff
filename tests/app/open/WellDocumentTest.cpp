/*
 * Writes small log files to a temporary directory, loads them as well documents and checks the
 * outcome. Good files must give a tree of one root, one well and one log, with names drawn from
 * the WELL item or the file name. Bad files must give no document and a single-line error that
 * starts with the path. Both groups are tables of cases, each run with its own directory, so a
 * case is added by adding a row.
 */
#include "tests/app/TestSupport.h"

#include "app/open/WellDocument.h"

#include "host/welllog/CWellLog.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TreeCase {
    const char* name;
    const char* fileName;
    const char* well;         ///< the WELL item
    const char* expectedWell; ///< the well node's name
    const char* expectedLog;  ///< the log node's name
};

void PrintTo(const TreeCase& c, std::ostream* os)
{
    *os << c.name;
}

class WellDocumentTree : public ::testing::TestWithParam<TreeCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(WellDocumentTree, RootWellAndLogNodes)
{
    const TreeCase& c = GetParam();
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8(c.fileName));
    ASSERT_TRUE(WriteFile(path, SmallLas(c.well)));

    QString error;
    const auto doc = WellDocument::Load(path, error);
    ASSERT_TRUE(doc) << error.toStdString();
    EXPECT_EQ(doc->Path(), path);

    // The tree is walked from the root down and compared with the document's own accessors, so
    // both ways must reach the same nodes.
    CVDFile* root = doc->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetParent(), nullptr);
    ASSERT_EQ(root->GetFileCount(), 1);
    CVDFile* well = root->GetFileAt(0);
    EXPECT_EQ(well, doc->Well());
    EXPECT_STREQ(well->GetName(), c.expectedWell);
    ASSERT_EQ(well->GetFileCount(), 1);
    CVDFile* log = well->GetFileAt(0);
    EXPECT_EQ(log, static_cast<CVDFile*>(doc->Log()));
    EXPECT_EQ(log->GetParent(), well);
    EXPECT_STREQ(log->GetName(), c.expectedLog);

    // the view names itself after the parent of a data item
    EXPECT_TRUE(log->IsDataItem());
    EXPECT_FALSE(well->IsDataItem());
    EXPECT_FALSE(root->IsDataItem());

    EXPECT_TRUE(doc->Log()->IsLoaded());
    EXPECT_EQ(doc->Log()->GetRowCount(), 5);
    // The log keeps its path as UTF-8, which the case with a non-ASCII file name depends on.
    EXPECT_EQ(QString::fromUtf8(doc->Log()->GetSourcePath()), path);
}

// The log node is named after the file, while the well node uses the WELL item and falls back to
// the file name when that is empty. Only .las is cut, so run.2024.las gives run.2024.
INSTANTIATE_TEST_SUITE_P(
    WellDocument, WellDocumentTree,
    ::testing::Values(TreeCase{"well_item_names_the_well", "heron.las", "HERON-2", "HERON-2", "heron"},
                      TreeCase{"no_well_item_falls_back_to_file", "KITE-7.las", "", "KITE-7", "KITE-7"},
                      TreeCase{"only_the_last_suffix_goes", "run.2024.las", "", "run.2024", "run.2024"},
                      TreeCase{"non_ascii_names", "鹭井.las", "鹭-3", "鹭-3", "鹭井"}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

struct BadFileCase {
    const char* name;
    const char* fileName;
    QByteArray content; ///< null: the file is not created
};

void PrintTo(const BadFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class WellDocumentErrors : public ::testing::TestWithParam<BadFileCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(WellDocumentErrors, OneMessageNamingTheFile)
{
    const BadFileCase& c = GetParam();
    const QString path = dir.filePath(QString::fromUtf8(c.fileName));
    // A null content leaves the file missing; an empty one still creates it, with no bytes.
    if (!c.content.isNull()) {
        ASSERT_TRUE(WriteFile(path, c.content));
    }

    QString error;
    EXPECT_EQ(WellDocument::Load(path, error), nullptr);
    EXPECT_TRUE(error.startsWith(path + QLatin1Char(':'))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << error.toStdString();
    EXPECT_GT(error.size(), path.size() + 3) << "no cause given";
}

// The binary case states its length of 10 because the data holds zero bytes and would otherwise
// end after the first four.
INSTANTIATE_TEST_SUITE_P(
    WellDocument, WellDocumentErrors,
    ::testing::Values(BadFileCase{"missing", "absent.las", QByteArray()},
                      BadFileCase{"plain_text", "notes.las", QByteArray("hello\nthis is not a log\n")},
                      BadFileCase{"empty", "empty.las", QByteArray("")},
                      BadFileCase{"binary_point_cloud", "cloud.las", QByteArray("LASF\0\0\0\0\x01\x02", 10)}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

} // namespace
