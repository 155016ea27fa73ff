// View › Text Size: the plot's text on screen grows and shrinks apart from
// the zoom, for every view the window shows, and nothing else changes: not
// the scroll size, not an export, not the plot that is saved.
#include "tests/app/window/WindowFixture.h"

#include "app/window/TextSizeMenu.h"

#include "view/CVornView.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class TextSize : public WindowOfAWell {
protected:
    QAction* Item(const char* text) { return ActionOf(window, text); }
    QImage Shown()
    {
        CVornView* view = window.View();
        view->resize(600, 400);
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    /// Dark pixels: how much text and line there is to see.
    static int Ink(const QImage& image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 96;
        return n;
    }
};

TEST_F(TextSize, TheMenuSizesTheTextOfEveryViewShownAndNothingElse)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    CVornView* view = window.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TextScale(), 100);
    EXPECT_TRUE(Item("&Normal")->isChecked());
    const CSize total = view->GetTotalSize();
    const QImage normal = Shown();
    const QString before = dir.filePath(QStringLiteral("before.png"));
    const QString savedBefore = dir.filePath(QStringLiteral("before.plot.xml"));
    ASSERT_TRUE(window.ExportTo(before, error)) << error.toStdString();
    ASSERT_TRUE(window.SavePlotAs(savedBefore, error)) << error.toStdString();

    Item("L&argest (150 %)")->trigger();
    EXPECT_EQ(view->TextScale(), 150);
    EXPECT_TRUE(Item("L&argest (150 %)")->isChecked());
    const QImage larger = Shown();
    EXPECT_GT(Ink(larger), Ink(normal)) << "larger text inks more of the window";
    EXPECT_EQ(view->GetTotalSize(), total) << "the plot keeps its size; only its text grows";

    const QString after = dir.filePath(QStringLiteral("after.png"));
    const QString savedAfter = dir.filePath(QStringLiteral("after.plot.xml"));
    ASSERT_TRUE(window.ExportTo(after, error)) << error.toStdString();
    ASSERT_TRUE(window.SavePlotAs(savedAfter, error)) << error.toStdString();
    EXPECT_EQ(Bytes(after), Bytes(before)) << "an export is drawn at the plot's own text size";
    EXPECT_EQ(Bytes(savedAfter), Bytes(savedBefore)) << "the stored plot knows nothing of it";

    // the choice is the window's: the next file opens with it
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    ASSERT_NE(window.View(), view);
    EXPECT_EQ(window.View()->TextScale(), 150);

    Item("&Smaller (80 %)")->trigger();
    EXPECT_EQ(window.View()->TextScale(), 80);
    EXPECT_LT(Ink(Shown()), Ink(larger));
    Item("&Normal")->trigger();
    EXPECT_EQ(window.View()->TextScale(), 100);
}

TEST(TextSizeMenuSizes, EveryOfferedSizeIsOneTheViewKeeps)
{
    CVornView* none = nullptr;
    QMenu menu;
    TextSizeMenu sizes(&menu, [&] { return none; });
    for (int percent : TextSizeMenu::Sizes()) {
        sizes.Choose(percent);
        EXPECT_EQ(sizes.Percent(), percent);
    }
    sizes.Choose(100);
    sizes.Choose(333); // not offered: nothing changes
    EXPECT_EQ(sizes.Percent(), 100);
}

} // namespace
