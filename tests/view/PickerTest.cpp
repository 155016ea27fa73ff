// The host's style pickers: their samples drawn exactly on the recording
// backend, the colour-map editing rules, the font conversion, and the
// widgets driven as a user drives them.

#include "view/CColorMapWnd.h"
#include "view/CDColorMap.h"
#include "view/CFillStyleWnd.h"
#include "view/CFontStyleWnd.h"
#include "view/CLineStyleWnd.h"
#include "view/FontConvert.h"
#include "view/PickerDrawing.h"

#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pairs a recording backend with a CDC that draws on it. The order of the members matters: dc is
// initialised from rec, so rec has to be declared first. The test keeps its own share of the
// backend and can read back the records while dc is still alive.
struct Recorder {
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>(400, 400);
    CDC dc{rec};
    std::vector<DCRecord> Drawn() const { return rec->Primitives(); }
};

// Searches the menu depth first and returns the first action whose data, read as a string, equals
// the one asked for. An action that opens a submenu is compared itself before its submenu is
// entered. The result is null when nothing matches, so a caller that triggers it directly relies
// on the entry being there.
QAction* ActionWithData(QMenu* menu, const QString& data)
{
    for (QAction* a : menu->actions()) {
        if (a->data().toString() == data) return a;
        if (a->menu())
            if (QAction* inner = ActionWithData(a->menu(), data)) return inner;
    }
    return nullptr;
}

} // namespace

// In a 60 by 20 rectangle the sample line runs from x = 4 to x = 56, a margin of 4 at either end,
// at y = 20 / 2 = 10. The record before it is the ground, which is why a null pen still leaves one
// record.
TEST(PickerSamples, LineSampleIsThePensLineAcrossTheMiddle)
{
    Recorder r;
    DrawLineSample(&r.dc, CRect(0, 0, 60, 20), SPen{PS_DASH, 2, 0x0000FF});
    const auto drawn = r.Drawn();
    // The size is asserted, not just expected, because the lines below index into the records; a
    // short list ends the test here and prints what was drawn.
    ASSERT_EQ(drawn.size(), 2u) << r.rec->Listing();
    EXPECT_EQ(drawn[0].kind, DCRecord::Kind::FillRect);
    EXPECT_EQ(drawn[1].kind, DCRecord::Kind::Polyline);
    EXPECT_EQ(drawn[1].points, (std::vector<POINT>{{4, 10}, {56, 10}}));
    EXPECT_EQ(drawn[1].pen.style, PS_DASH);
    EXPECT_EQ(drawn[1].pen.width, 2.0);
    // A COLORREF keeps red in its low byte, so 0x0000FF is pure red.
    EXPECT_EQ(drawn[1].pen.color, 0x0000FFu);

    Recorder none;
    DrawLineSample(&none.dc, CRect(0, 0, 60, 20), SPen{PS_NULL, 2, 0});
    EXPECT_EQ(none.Drawn().size(), 1u) << "the null pen draws no line";
}

// The font goes in with an escapement of -900, a quarter turn in tenths of a degree, and has to
// come out with 0, while its height of -16 passes through unchanged. The reference point's x is
// 50, the middle of the 100 wide rectangle.
TEST(PickerSamples, FontSampleIsUprightCentredAndInItsColourThroughTheSubstitution)
{
    LOGFONT lf{};
    lf.lfHeight = -16;
    lf.lfEscapement = -900;
    SetFaceNameUtf8(lf, "宋体");
    Recorder r;
    DrawFontSample(&r.dc, CRect(0, 0, 100, 40), lf, 0x00FF00, "Title");
    const auto drawn = r.Drawn();
    ASSERT_EQ(drawn.size(), 2u) << r.rec->Listing();
    const DCRecord& text = drawn[1];
    EXPECT_EQ(text.text, "Title");
    EXPECT_EQ(text.ref.x, 50);
    EXPECT_EQ(text.font.escapement, 0);
    EXPECT_EQ(text.font.height, -16.0);
    EXPECT_EQ(text.attrs.textColor, 0x00FF00u);
    EXPECT_EQ(text.font.resolvedFace, "WenQuanYi Zen Hei") << "the plot's substitution";
}

// The bar spans x = 10 up to but not including 21, so it has 11 columns. Column i takes the map's
// colour at i / 10: column 0 falls exactly on the peg at 0.0, column 5 on the middle of the ramp
// and column 10 on the peg at 1.0. Dividing by 11 would miss the last peg.
TEST(PickerSamples, ColourMapBarTakesOneColourPerColumn)
{
    CColorMap map;
    map.SetPegs({{0.0f, RGB(0, 0, 0)}, {1.0f, RGB(200, 100, 0)}});
    Recorder r;
    DrawColorMapBar(&r.dc, CRect(10, 5, 21, 15), map);
    const auto drawn = r.Drawn();
    ASSERT_EQ(drawn.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].rect, CRect(10 + i, 5, 11 + i, 15));
        EXPECT_EQ(drawn[i].brush.color, map.GetRGB(i / 10.0));
    }
}

// Fixes the order of the choices, which the grid's button names depend on: 0 is the null fill, 1
// the solid one, 2 to 7 the hatches in the order of their HS_ values, and the symbols follow from
// 8. A hatch therefore sits at 2 plus its value: HS_FDIAGONAL is 2 and is found at 4, HS_DIAGCROSS
// is 5 and is found at 7.
TEST(PickerSamples, FillChoicesAndTheirBrushes)
{
    // The symbol set has to be loaded before its names are listed; without it there would be no
    // choices[8] to build a brush from.
    ASSERT_TRUE(CWBrush::LoadCustomizeSymbols("Lithology"));
    const auto choices = FillChoices("Lithology");
    const auto symbols = CWBrush::SymbolNames("Lithology");
    ASSERT_EQ(choices.size(), 8u + symbols.size());
    EXPECT_EQ(choices[0].style, CWBrush::Style::Null);
    EXPECT_EQ(choices[1].style, CWBrush::Style::Solid);
    EXPECT_EQ(choices[2].style, CWBrush::Style::Hatch);
    EXPECT_EQ(choices[7].hatch, HS_DIAGCROSS);
    ASSERT_FALSE(symbols.empty());
    const CWBrush symbol = BrushForChoice(choices[8], "Lithology", 0x0000FF, 0xFFFFFF);
    EXPECT_EQ(symbol.GetStyle(), CWBrush::Style::Symbol);
    EXPECT_EQ(symbol.GetSymbolName(), symbols[0]);
    EXPECT_EQ(symbol.GetForeColor(), 0x0000FFu);
    const CWBrush hatch = BrushForChoice(choices[4], "Lithology", 0x00FF00, 0x000000);
    EXPECT_EQ(hatch.GetHatch(), HS_FDIAGONAL);
    EXPECT_EQ(WithColors(hatch, 1, 2).GetHatch(), HS_FDIAGONAL) << "colours change, the pattern stays";

    Recorder r;
    DrawFillSample(&r.dc, CRect(0, 0, 20, 10), hatch);
    const auto drawn = r.Drawn();
    // Looks for the hatched polygon among the records instead of at a fixed index, so the test
    // does not depend on what else the sample draws or in which order.
    const auto filled = std::find_if(drawn.begin(), drawn.end(), [](const DCRecord& d) {
        return d.kind == DCRecord::Kind::Polygon && d.brush.style == BS_HATCHED;
    });
    ASSERT_NE(filled, drawn.end()) << r.rec->Listing();
    EXPECT_EQ(filled->brush.hatch, HS_FDIAGONAL);
    EXPECT_EQ(filled->brush.color, 0x00FF00u);
}

// Runs one map through the editing functions in sequence, each step starting from the pegs the
// step before left behind, so the indices below depend on the order of the calls.
TEST(ColorMapEditing, AddMoveRemoveAndRecolourPegs)
{
    CColorMap map;
    map.SetPegs({{0.0f, RGB(0, 0, 0)}, {1.0f, RGB(200, 0, 0)}});
    // The bar is 101 pixels wide so that its first and last columns are 100 steps apart: x = 25 is
    // position 0.25 exactly, and the conversion back gives 25 again.
    const CRect bar(0, 0, 101, 10);
    EXPECT_FLOAT_EQ(PegPositionAt(bar, 25), 0.25f);
    EXPECT_EQ(PegX(bar, 0.25f), 25);

    // The ramp goes from red 0 to red 200, so a quarter of the way along it the new peg gets 200 *
    // 0.25 = 50. The index returned is the peg's place in order of position, here between the two
    // ends.
    const int added = AddPeg(map, 0.25f);
    EXPECT_EQ(added, 1);
    ASSERT_EQ(map.Pegs().size(), 3u);
    EXPECT_EQ(map.Pegs()[1].color, RGB(50, 0, 0)) << "a new peg keeps the ramp's colour there";
    // The peg at 0.25 is drawn at x = 25 and is still hit from 2 pixels away. At x = 60 the
    // nearest pegs are at 25 and 100, too far to count, and the answer is -1.
    EXPECT_EQ(PegAt(map, bar, 27), 1);
    EXPECT_EQ(PegAt(map, bar, 60), -1);

    // Pegs stay sorted by position. Moving the first from 0.0 to 0.5 takes it past the one at
    // 0.25, leaving 0.25, 0.5 and 1.0. An index held from before the move would now name another
    // peg, so later calls have to use the one returned, as SetPegColor does here.
    const int moved = MovePeg(map, 0, 0.5f);
    EXPECT_EQ(moved, 1) << "moved past its neighbour, it is second now";
    EXPECT_FLOAT_EQ(map.Pegs()[1].pos, 0.5f);
    SetPegColor(map, moved, RGB(0, 255, 0));
    EXPECT_EQ(map.Pegs()[1].color, RGB(0, 255, 0));

    // Three pegs are left at this point, so two removals succeed and the third is refused; a map
    // does not become empty this way.
    EXPECT_TRUE(RemovePeg(map, 0));
    EXPECT_TRUE(RemovePeg(map, 0));
    EXPECT_FALSE(RemovePeg(map, 0)) << "the last peg stays";
    EXPECT_EQ(map.Pegs().size(), 1u);
}

// A negative lfHeight is a character height in pixels, and at 96 pixels and 72 points to the inch
// 16 pixels are 16 * 72 / 96 = 12 points. The way back turns 9 points into 9 * 96 / 72 = 12
// pixels, stored as -12.
TEST(FontConversion, PlotHeightsArePixelsAtNinetySixToTheInch)
{
    LOGFONT lf{};
    lf.lfHeight = -16;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfEscapement = -900;
    SetFaceNameUtf8(lf, "宋体");
    const QFont font = LogFontToQFont(lf);
    EXPECT_EQ(font.family(), "WenQuanYi Zen Hei");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
    EXPECT_TRUE(font.bold() && font.italic());

    QFont chosen("DejaVu Sans");
    chosen.setPointSizeF(9);
    chosen.setUnderline(true);
    // Writes into the LOGFONT already in use. What the QFont decides is replaced, so the italic
    // flag set above is cleared, while the escapement keeps its old value.
    QFontToLogFont(chosen, lf);
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(GetFaceNameUtf8(lf), "DejaVu Sans");
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfEscapement, -900) << "the picker does not turn text";
}

// The picker edits the SPen behind the pointer it is given, with no step to fetch a result, so the
// pen must outlive the picker's use of it. The menu is built without a parent and belongs to the
// test.
TEST(PickerWidgets, LinePickerEditsThePenItWasGivenInPlace)
{
    SPen pen{PS_SOLID, 1, 0};
    CLineStyleWnd picker;
    picker.SetPen(&pen);
    std::unique_ptr<QMenu> menu(picker.BuildMenu(nullptr));
    // Action data carries the kind of setting and its value; the 2 in the style entry is the value
    // of PS_DOT. This lookup is checked before the same search is dereferenced on the next line.
    ASSERT_NE(ActionWithData(menu.get(), "style:2"), nullptr);
    ActionWithData(menu.get(), "style:2")->trigger();
    ActionWithData(menu.get(), "width:4")->trigger();
    EXPECT_EQ(pen.style, PS_DOT);
    EXPECT_EQ(pen.width, 4);

    // The colour dialog is modal and holds up trigger() until it is closed, so the answer has to
    // be queued beforehand. The timer fires inside the dialog's own event loop, where the dialog
    // is the active modal widget. An ASSERT in the lambda leaves the lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->setCurrentColor(QColor(10, 20, 30));
        dlg->accept();
    });
    ActionWithData(menu.get(), "colour")->trigger();
    EXPECT_EQ(pen.color, RGB(10, 20, 30));
}

TEST(PickerWidgets, FontPickerColourAndCancelledChoices)
{
    CFontStyleWnd picker;
    picker.m_clr = RGB(1, 2, 3);
    // Queued before ChooseColor for the same reason as in the line picker's test: the call does
    // not return until its dialog is closed. Rejecting makes it return false, and the colour set
    // above must survive.
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dlg->reject();
    });
    EXPECT_FALSE(picker.ChooseColor());
    EXPECT_EQ(picker.m_clr, RGB(1, 2, 3)) << "a cancelled choice changes nothing";
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->setCurrentColor(QColor(200, 0, 0));
        dlg->accept();
    });
    EXPECT_TRUE(picker.ChooseColor());
    EXPECT_EQ(picker.m_clr, RGB(200, 0, 0));
}

// The buttons are named after the index in FillChoices, so choice6 is the hatch with value 6 - 2 =
// 4, HS_CROSS, and choice8 the first symbol of the loaded set. The click changes m_brush directly.
TEST(PickerWidgets, FillPickerGridChoosesTheSwatchClicked)
{
    CFillStyleWnd picker;
    ASSERT_TRUE(picker.LoadCustomizeSymbols("Lithology"));
    picker.m_brush = CWBrush::MakeSolid(RGB(0, 0, 255));
    // The test owns the dialog. It is read again after the click has closed it, so closing must
    // hide the dialog and not delete it.
    std::unique_ptr<QDialog> chooser(picker.BuildChooser(nullptr));
    chooser->show();
    auto* cross = chooser->findChild<QToolButton*>("choice6");
    ASSERT_NE(cross, nullptr);
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_EQ(picker.m_brush.GetStyle(), CWBrush::Style::Hatch);
    EXPECT_EQ(picker.m_brush.GetHatch(), HS_CROSS);
    EXPECT_EQ(picker.m_brush.GetForeColor(), RGB(0, 0, 255)) << "the colour stays with a new pattern";
    EXPECT_FALSE(chooser->isVisible()) << "choosing closes the grid";

    // The first grid was closed by its choice, so a second one is built for the symbol. It starts
    // from the hatch brush chosen above.
    std::unique_ptr<QDialog> again(picker.BuildChooser(nullptr));
    again->show();
    QTest::mouseClick(again->findChild<QToolButton*>("choice8"), Qt::LeftButton);
    EXPECT_EQ(picker.m_brush.GetStyle(), CWBrush::Style::Symbol);
    EXPECT_EQ(picker.m_brush.GetSymbolSet(), "Lithology");
}

// The grid's swatches show their pattern even when the picker's colours
// would hide it (the default fill is white on white); choosing one still
// gives the picker's own colours.
TEST(PickerSamples, SwatchesDrawPatternsInAColourThatShows)
{
    struct Case {
        const char* what;
        CWBrush brush;
        COLORREF fore; ///< the swatch's foreground
    };
    ASSERT_TRUE(CWBrush::LoadCustomizeSymbols("Lithology"));
    const std::string symbol = CWBrush::SymbolNames("Lithology").at(0);
    // The last argument makes the hatch transparent. Its black background is then not painted, so
    // the light grey lines have to be judged against white, where they would hardly show.
    const CWBrush clear = CWBrush::MakeHatch(HS_CROSS, RGB(250, 250, 250), RGB(0, 0, 0), false);
    // A pattern too close to its ground is drawn in black on a light ground and in white on a dark
    // one. Greys of 200 on 230 already count as too close, while blue on white is left alone. A
    // solid fill has no pattern to hide and keeps its white.
    const Case cases[] = {
        {"white on white", CWBrush::MakeHatch(HS_CROSS, 0xFFFFFF, 0xFFFFFF), 0x000000},
        {"black on black", CWBrush::MakeHatch(HS_CROSS, 0x000000, 0x000000), 0xFFFFFF},
        {"near its ground", CWBrush::MakeHatch(HS_CROSS, RGB(200, 200, 200), RGB(230, 230, 230)), 0x000000},
        {"a symbol, white on white", CWBrush::MakeSymbol("Lithology", symbol.c_str(), 0xFFFFFF, 0xFFFFFF),
         0x000000},
        {"a transparent hatch is seen on white", clear, 0x000000},
        {"blue on white shows as it is", CWBrush::MakeHatch(HS_CROSS, RGB(0, 0, 255), 0xFFFFFF),
         RGB(0, 0, 255)},
        {"a solid fill is its own colour", CWBrush::MakeSolid(0xFFFFFF), 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CWBrush shown = SwatchBrush(c.brush);
        EXPECT_EQ(shown.GetForeColor(), c.fore);
        // Apart from the foreground, the swatch has to match the brush it stands for, or the grid
        // would show a different choice from the one a click makes.
        EXPECT_EQ(shown.GetBackColor(), c.brush.GetBackColor());
        EXPECT_EQ(shown.GetStyle(), c.brush.GetStyle());
        EXPECT_EQ(shown.GetHatch(), c.brush.GetHatch());
    }
}

TEST(PickerWidgets, FillPickerGridShowsEveryPatternOnTheDefaultFill)
{
    CFillStyleWnd picker; // a solid white fill, white on white
    ASSERT_TRUE(picker.LoadCustomizeSymbols("Lithology"));
    std::unique_ptr<QDialog> chooser(picker.BuildChooser(nullptr));
    const auto choices = FillChoices("Lithology");
    int patterned = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        // The null and solid choices have no pattern to look for, so a swatch without dark pixels
        // is right for them.
        if (choices[i].style != CWBrush::Style::Hatch && choices[i].style != CWBrush::Style::Symbol) continue;
        SCOPED_TRACE(i);
        auto* b = chooser->findChild<QToolButton*>(QStringLiteral("choice%1").arg(i));
        ASSERT_NE(b, nullptr);
        // Reads the icon as the button would show it, so the whole path from the choice to the
        // finished swatch is covered.
        const QImage icon = b->icon().pixmap(b->iconSize()).toImage();
        // inside the grey frame, the pattern's lines stand out of the white
        int dark = 0;
        // The loops leave out a border of one pixel, since the frame could otherwise be counted as
        // part of the pattern. A grey value below 128 counts as dark.
        for (int y = 1; y + 1 < icon.height(); ++y)
            for (int x = 1; x + 1 < icon.width(); ++x)
                if (qGray(icon.pixel(x, y)) < 128) ++dark;
        EXPECT_GT(dark, 0) << "a blank swatch";
        ++patterned;
    }
    EXPECT_EQ(patterned, 18) << "six hatches and twelve symbols";

    // The swatch for choice4 was drawn in a dark colour to be seen, yet the brush it sets must
    // have the picker's white foreground. The colour made for display must not leak into the
    // choice.
    chooser->show();
    QTest::mouseClick(chooser->findChild<QToolButton*>("choice4"), Qt::LeftButton);
    EXPECT_EQ(picker.m_brush.GetStyle(), CWBrush::Style::Hatch);
    EXPECT_EQ(picker.m_brush.GetForeColor(), 0xFFFFFFu) << "the choice keeps the picker's colours";
}

// Drives the editor through one session in which each step needs the one before: the double click
// adds a middle peg and selects it, the drag moves it, and the remove button takes away the
// selected peg.
TEST(PickerWidgets, ColourMapEditorAddsMovesAndRemovesPegsWithTheMouse)
{
    CDColorMap editor;
    CColorMap map;
    map.SetPegs({{0.0f, RGB(0, 0, 0)}, {1.0f, RGB(255, 255, 255)}});
    editor.SetColorMap(map);
    editor.resize(400, 200);
    editor.show();
    PegBar* bar = editor.Bar();
    // The mouse positions are worked out with PegX from the bar's own rectangle, so they follow
    // the layout and are not fixed numbers. The rectangle is taken once the editor has its final
    // size.
    const CRect r = bar->BarRect();
    const int y = (r.top + r.bottom) / 2;

    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(PegX(r, 0.5f), y));
    ASSERT_EQ(editor.GetColorMap().Pegs().size(), 3u) << "a double click on the bar adds a peg";
    EXPECT_EQ(editor.Selected(), 1);

    // Pressing where the peg was added picks it up, the move carries it and the release ends the
    // drag. Positions on the bar come from whole pixels, so the result is compared with a
    // tolerance of 0.01.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(PegX(r, 0.5f), y));
    QTest::mouseMove(bar, QPoint(PegX(r, 0.75f), y));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(PegX(r, 0.75f), y));
    EXPECT_NEAR(editor.GetColorMap().Pegs()[1].pos, 0.75f, 0.01f) << "dragged";

    QTest::mouseClick(editor.findChild<QPushButton*>("remove"), Qt::LeftButton);
    EXPECT_EQ(editor.GetColorMap().Pegs().size(), 2u);

    // A preset replaces the whole list of pegs, so the result is compared with a fresh map filled
    // from the same preset and not with what the editing left.
    editor.ApplyPreset(CColorMap::Grey);
    CColorMap grey;
    grey.InitPegs(CColorMap::Grey);
    EXPECT_EQ(editor.GetColorMap().Pegs(), grey.Pegs());

    CColorMapWnd plain;
    plain.resize(100, 20);
    // The first argument names the flags to take away and the second those to add. With neither
    // pegs nor range to make room for, the bar is the full 100 by 20 of the widget.
    plain.ModifyFlags(CColorMapWnd::ShowPegs | CColorMapWnd::ShowRange, 0);
    EXPECT_EQ(plain.BarRect(), CRect(0, 0, 100, 20)) << "without its flags the bar fills the picker";
}
