// The program run in a locale: the documents it writes carry the view's
// name and the heading's labels in the language of that locale, English in
// every one but a Chinese one.

#include "tests/app/TestSupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool HasCjk(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) return true;
    return false;
}

} // namespace

TEST(ProgramLanguage, TheSvgsTitleAndHeadingFollowTheLocale)
{
    const struct {
        const char* lang;
        bool chinese;
    } cases[] = {
        {"C.UTF-8", false},    {nullptr, false},      {"fr_FR.UTF-8", false},
        {"zh_CN.UTF-8", true}, {"zh_TW.UTF-8", true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "no LANG");
        const QString out = dir.filePath(QStringLiteral("well.svg"));
        const RunResult run =
            RunTelvan({QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), out}, c.lang);
        ASSERT_TRUE(run.finished && run.exitCode == 0) << run;
        const QString svg = QString::fromUtf8(ReadFile(out));
        const auto title = QRegularExpression(QStringLiteral("<title>(.*?)</title>")).match(svg);
        ASSERT_TRUE(title.hasMatch());
        EXPECT_TRUE(title.captured(1).startsWith(QStringLiteral("KESTREL-1")))
            << title.captured(1).toStdString();
        EXPECT_EQ(HasCjk(title.captured(1)), c.chinese) << title.captured(1).toStdString();
        // the heading's first label, the well's operator
        EXPECT_EQ(svg.contains(QStringLiteral(">Company<")), !c.chinese);
        EXPECT_EQ(svg.contains(QStringLiteral(">公司<")), c.chinese);
    }
}
