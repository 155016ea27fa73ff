// The "Curve Properties" dialog driven through its real widgets, opened by
// the curve's OnProperties through the module's editor.

#include "DialogTestSupport.h"

#include "plugin/dialogs/CxDLogCurve.h"
#include "plugin/dialogs/DialogIds.h"
#include "plugin/dialogs/DialogPropertyEditor.h"
#include "plugin/dialogs/NumberFields.h"

#include "view/CDColorMap.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

/// A log of three columns: GR (GAPI) from 15.25 to 27.75, SP (MV) from -19
/// to 10, and RAW without a unit.
std::unique_ptr<CWellLog> MakeLog()
{
    auto log = std::make_unique<CWellLog>();
    WellLogData data;
    data.columns.resize(3);
    data.columns[0].mnemonic = "GR";
    data.columns[0].unit = "GAPI";
    data.columns[1].mnemonic = "SP";
    data.columns[1].unit = "MV";
    data.columns[2].mnemonic = "RAW";
    data.rowCount = 3;
    // Three rows of six values: three leading values, then one for each column. The first row is
    // 0, 1000, 0 and then GR 15.25, SP -19, RAW 1. The length must stay rowCount times (3 +
    // columns), so a new column needs a value at the end of each row.
    data.table = {0, 1000, 0, 15.25f, -19, 1, 1, 1001, 0, 20, 0, 2, 2, 1002, 0, 27.75f, 10, 3};
    log->SetTable(std::move(data));
    return log;
}

// A plot of one track with one curve, GR, on the log from MakeLog. The real dialog editor is
// installed for the length of a test, so the curve's OnProperties opens the real dialog and writes
// its answer back to the curve.
class CurveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The call hands back the editor it replaces, which TearDown needs in order to restore it.
        previous = SetPropertyEditor(&editor);
        mgr.Attach(log.get());
        track = mgr.NewTrack(nullptr);
        track->SetWidth(150);
        curve = dynamic_cast<CxLogCurve*>(track->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
        mgr.PositObjs();
        // Building the plot is not an edit. Clearing the flag here lets the tests read
        // IsModified() as the effect of the dialog alone.
        mgr.SetModified(false);
    }
    void TearDown() override { SetPropertyEditor(previous); }

    // Registers the drive before opening, because OnProperties does not return until the dialog is
    // answered. Each drive must therefore end by closing the dialog, with OK for a true result or
    // Cancel for a false one.
    bool Open(std::function<void(CxDLogCurve&)> drive)
    {
        WhenModal<CxDLogCurve>(std::move(drive));
        return curve->OnProperties();
    }

    DialogPropertyEditor editor;
    IPropertyEditor* previous = nullptr;
    // Declared before mgr, which is given a plain pointer to it: members are destroyed in reverse
    // order, so the log is still there while mgr goes.
    std::unique_ptr<CWellLog> log = MakeLog();
    CxLogDrawMgr mgr;
    CxLogTrack* track = nullptr;
    CxLogCurve* curve = nullptr;
};

} // namespace

// On a logarithmic track the scale fields show the track's 2 to 2000, while the curve has its own
// 0 to 100. The drive switches the fill on and changes it from pattern to colour, checking at each
// step which controls are enabled, and the end checks what OK wrote.
TEST_F(CurveDialogTest, LogarithmicTrackShowsTheTrackBoundsAndKeepsTheCurvesScale)
{
    track->m_bDrawLogScale = true;
    // The fill starts off with the pattern chosen, so that both clicks below change something that
    // can be seen.
    curve->m_bFill = false;
    curve->m_bPattern = true;
    const bool ok = Open([](CxDLogCurve& d) {
        const DialogBuilder& c = d.Controls();
        EXPECT_EQ(c.Text(IDC_LEFTSCALE), "2");
        EXPECT_EQ(c.Text(IDC_RIGHTSCALE), "2000");
        EXPECT_FALSE(c.IsEnabled(IDC_LEFTSCALE) || c.IsEnabled(IDC_RIGHTSCALE) || c.IsEnabled(IDC_SCALEAUTO));
        // the fill off: its partner and choice are off, the pickers follow the choice alone
        EXPECT_FALSE(c.IsEnabled(IDC_FILLCURVE) || c.IsEnabled(IDC_PATTERN) || c.IsEnabled(IDC_COLOR));
        // The pattern is still the choice although the fill is off, so its picker is enabled and
        // the colour map's is not.
        EXPECT_TRUE(c.IsEnabled(IDC_FILLSTYLE));
        EXPECT_FALSE(c.IsEnabled(IDC_COLORMAPBTN));
        EXPECT_TRUE(c.IsChecked(IDC_PATTERN));

        // The fill goes on first, since the pattern and colour buttons are disabled until then.
        Click(c.Control(IDC_FILL));
        EXPECT_TRUE(c.IsEnabled(IDC_FILLCURVE) && c.IsEnabled(IDC_PATTERN) && c.IsEnabled(IDC_COLOR));
        Click(c.Control(IDC_COLOR));
        EXPECT_FALSE(c.IsEnabled(IDC_FILLSTYLE));
        EXPECT_TRUE(c.IsEnabled(IDC_COLORMAPBTN));
        EXPECT_FALSE(c.IsChecked(IDC_PATTERN)) << "the group's other button is cleared";

        // the lists: the columns, and the edges for the partner
        auto* partner = c.Get<QComboBox>(IDC_FILLCURVE);
        QStringList items;
        for (int i = 0; i < partner->count(); ++i)
            items << partner->itemText(i);
        EXPECT_EQ(items, (QStringList{"@Left", "@Right", "RAW", "SP"})) << "the curve itself is not offered";
        EXPECT_EQ(c.Text(IDC_NAME), "GR");
        c.SetText(IDC_NAME, "sp");
        EXPECT_EQ(c.Text(IDC_NAME), "SP") << "the name field holds upper case however the text comes";
        // The name goes back to GR because OK would otherwise rename the curve to SP.
        c.SetText(IDC_NAME, "GR");
        partner->setEditText("@Right");
        Click(c.Control(IDOK));
    });
    ASSERT_TRUE(ok);
    // The 2 and 2000 on show belong to the track, so OK must leave the curve's 0 and 100 as they
    // were.
    EXPECT_FLOAT_EQ(curve->m_fLeft, 0.0f);
    EXPECT_FLOAT_EQ(curve->m_fRight, 100.0f);
    EXPECT_TRUE(curve->m_bFill);
    EXPECT_FALSE(curve->m_bPattern);
    EXPECT_EQ(curve->m_strFillCurve.str(), "@Right");
    EXPECT_TRUE(mgr.IsModified());
}

namespace {

/// The items of a combo box's list.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// The Unit field shows the log's unit of the column chosen, and the fill
// list offers every column but that one, as the name changes.
TEST_F(CurveDialogTest, TheUnitIsTheColumnsAndTheFillListLeavesTheCurveOut)
{
    curve->m_strUnit = "API"; // stored, but not what the log says
    const bool ok = Open([](CxDLogCurve& d) {
        const DialogBuilder& c = d.Controls();
        auto* unit = c.Get<QLineEdit>(IDC_UNIT);
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(unit->isReadOnly()) << "the log's unit is shown, not edited";
        const auto* partner = c.Get<QComboBox>(IDC_FILLCURVE);
        struct Case {
            const char* name;
            const char* unit;
            QStringList fills;
        };
        // "sp" finds the column SP because the field turns it to upper case. RAW is a column
        // without a unit. XX is no column at all, so its unit is blank and there is nothing to
        // leave out of the fill list.
        const Case cases[] = {
            {"GR", "GAPI", {"@Left", "@Right", "RAW", "SP"}},
            {"sp", "MV", {"@Left", "@Right", "GR", "RAW"}},
            {"RAW", "", {"@Left", "@Right", "GR", "SP"}},
            {"XX", "", {"@Left", "@Right", "GR", "RAW", "SP"}},
        };
        // All cases run in one open dialog, so each also checks the change from the one before:
        // going from GR to sp must bring GR back into the list as well as take SP out.
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            TypeInto(c.Control(IDC_NAME), k.name);
            EXPECT_EQ(c.Text(IDC_UNIT), QString::fromUtf8(k.unit));
            EXPECT_EQ(Items(partner), k.fills);
        }
        Click(c.Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
    // The dialog showed GAPI for this curve, but Cancel leaves the stored unit alone.
    EXPECT_EQ(curve->m_strUnit.str(), "API");
}

// A stored plot may fill a curve to itself: the field shows that name, so
// that nothing is lost unseen, the list does not offer it, and OK keeps it.
TEST_F(CurveDialogTest, AStoredFillToTheCurveItselfIsShownAndKeptButNotOffered)
{
    // The fill is on, so OK also has to accept the curve's own name as a partner, not just display
    // it.
    curve->m_bFill = true;
    curve->m_strFillCurve = "GR";
    const bool ok = Open([](CxDLogCurve& d) {
        const DialogBuilder& c = d.Controls();
        EXPECT_EQ(c.Text(IDC_FILLCURVE), "GR");
        EXPECT_FALSE(Items(c.Get<QComboBox>(IDC_FILLCURVE)).contains("GR"));
        Click(c.Control(IDOK));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(curve->m_strFillCurve.str(), "GR");
    EXPECT_TRUE(curve->m_bFill);
}

// The button fills both scale fields from the data of the column named in the name field. GR runs
// from 15.25 to 27.75 in MakeLog and is expected as 15.2 and 27.8. OK then stores the rounded
// numbers and the column's name in the curve.
TEST_F(CurveDialogTest, QuestionMarkRoundsTheColumnsRange)
{
    struct Case {
        const char* column;
        const char* left;
        const char* right;
    };
    const Case cases[] = {{"GR", "15.2", "27.8"}, {"SP", "-10", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const bool ok = Open([&c](CxDLogCurve& d) {
            // The name is changed before the button is clicked, so the SP case shows that the
            // range comes from the field and not from the name the curve still has.
            d.Controls().SetText(IDC_NAME, QString::fromUtf8(c.column));
            Click(d.Controls().Control(IDC_SCALEAUTO));
            EXPECT_EQ(d.Controls().Text(IDC_LEFTSCALE), c.left);
            EXPECT_EQ(d.Controls().Text(IDC_RIGHTSCALE), c.right);
            Click(d.Controls().Control(IDOK));
        });
        ASSERT_TRUE(ok);
        EXPECT_EQ(curve->GetName(), std::string(c.column)) << "the node is renamed to the column";
        EXPECT_FLOAT_EQ(curve->m_fLeft, std::stof(c.left));
        EXPECT_FLOAT_EQ(curve->m_fRight, std::stof(c.right));
    }
}

// OK is clicked three times in one dialog: refused for a name of blanks only, refused for a fill
// without a partner, and accepted once both are given.
TEST_F(CurveDialogTest, OkIsRefusedWithoutANameOrAFillPartnerAndBlanksLeadingGo)
{
    const bool ok = Open([](CxDLogCurve& d) {
        const DialogBuilder& c = d.Controls();
        TypeInto(c.Control(IDC_NAME), "   ");
        Click(c.Control(IDOK));
        EXPECT_TRUE(d.isVisible()) << "an empty name keeps the dialog open";

        TypeInto(c.Control(IDC_NAME), "  sp  ");
        EXPECT_EQ(c.Text(IDC_NAME), "  SP  ") << "the name turns to upper case as it is typed";
        Click(c.Control(IDC_FILL));
        c.Get<QComboBox>(IDC_FILLCURVE)->setEditText("");
        Click(c.Control(IDOK));
        EXPECT_TRUE(d.isVisible()) << "the fill on without a partner keeps it open";

        TypeInto(c.Control(IDC_FILLCURVE), " @Left");
        Click(c.Control(IDOK));
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(ok);
    // Only the leading blanks go: "  SP  " is stored as "SP  " with its two trailing ones, and "
    // @Left" as "@Left".
    EXPECT_EQ(curve->GetName(), std::string("SP  "));
    EXPECT_EQ(curve->m_strFillCurve.str(), "@Left");
    EXPECT_TRUE(curve->m_bFill);
}

// A scale that is not a number, whether it starts with one or not, is
// named and marked; OK waits for it with the focus there; typing into the
// other fields goes where it is typed; and the rest of the dialog is read.
TEST_F(CurveDialogTest, ABadScaleIsNamedAndMarkedAndOkWaitsForIt)
{
    struct Case {
        int field;
        const char* text;
        const char* name; ///< as the English form names the field
    };
    const Case cases[] = {
        {IDC_LEFTSCALE, "12x", "Left Scale"},
        {IDC_LEFTSCALE, "abc", "Left Scale"},
        {IDC_RIGHTSCALE, "", "Right Scale"},
        {IDC_RIGHTSCALE, "nan", "Right Scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one curve and each ends with an accepted OK, so the scale is kept here
        // and put back at the end of the pass.
        const float left = curve->m_fLeft;
        const float right = curve->m_fRight;
        const bool ok = Open([&c](CxDLogCurve& d) {
            const DialogBuilder& ctl = d.Controls();
            const int other = c.field == IDC_LEFTSCALE ? IDC_RIGHTSCALE : IDC_LEFTSCALE;
            QWidget* bad = ctl.Control(c.field);
            TypeInto(bad, QString::fromUtf8(c.text));
            EXPECT_TRUE(NumberFields::IsMarked(bad)) << "marked as it is typed";
            EXPECT_FALSE(d.Message().isEmpty());

            // every key of "abc" lands in the other scale, and the title is read
            TypeInto(ctl.Control(other), "abc");
            EXPECT_EQ(ctl.Text(other), "abc");
            EXPECT_EQ(ctl.Text(c.field).toStdString(), c.text);
            EXPECT_EQ(d.focusWidget(), ctl.Control(other)) << "the first bad field does not pull the focus";
            // With the other scale a number again, the field under test is the only bad one left,
            // so the refusal below can only be about it. Typing the title also moves the focus
            // away, which makes its return on OK visible.
            TypeInto(ctl.Control(other), "100");
            TypeInto(ctl.Control(IDC_ALIAS), "Gamma");
            EXPECT_EQ(ctl.Text(IDC_ALIAS), "Gamma");

            Click(ctl.Control(IDOK));
            EXPECT_TRUE(d.isVisible()) << "OK waits for a number, so nothing typed is lost";
            EXPECT_EQ(d.focusWidget(), bad) << "a refused OK shows the field to mend";
            // The names in the table are English, so the wording is checked only when the dialog
            // runs in English.
            EXPECT_TRUE(d.Message().contains(QString::fromUtf8(c.name)) ||
                        CurrentDialogLanguage() != DialogLanguage::English)
                << d.Message().toStdString();

            // Mending the text clears the mark and the message at once, without waiting for OK.
            TypeInto(bad, "12");
            EXPECT_FALSE(NumberFields::IsMarked(bad));
            EXPECT_TRUE(d.Message().isEmpty());
            Click(ctl.Control(IDOK));
        });
        ASSERT_TRUE(ok);
        EXPECT_FLOAT_EQ(c.field == IDC_LEFTSCALE ? curve->m_fLeft : curve->m_fRight, 12.0f);
        // The untested side holds the 100 typed above. In the right scale cases the curve ends up
        // running from 100 to 12, so a scale that falls from left to right is accepted.
        EXPECT_FLOAT_EQ(c.field == IDC_LEFTSCALE ? curve->m_fRight : curve->m_fLeft, 100.0f);
        EXPECT_EQ(curve->m_strAlias.str(), "Gamma");
        curve->m_fLeft = left;
        curve->m_fRight = right;
    }
}

TEST_F(CurveDialogTest, ABadScaleIsNamedByItsCaptionInEitherLanguage)
{
    struct Case {
        DialogLanguage language;
        int field;
        const char* message;
    };
    const Case cases[] = {
        {DialogLanguage::English, IDC_LEFTSCALE, "\"Left Scale\": please enter a number."},
        {DialogLanguage::English, IDC_RIGHTSCALE, "\"Right Scale\": please enter a number."},
        {DialogLanguage::Chinese, IDC_LEFTSCALE, "“左刻度”：请输入一个数字。"},
        {DialogLanguage::Chinese, IDC_RIGHTSCALE, "“右刻度”：请输入一个数字。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The language is passed in and the dialog is shown without a modal loop, so both
        // languages are tested whatever the locale, and the test drives the dialog directly.
        CxDLogCurve d(nullptr, c.language);
        d.m_strName = "GR";
        d.show();
        TypeInto(d.Controls().Control(c.field), "12x");
        EXPECT_EQ(d.Message().toStdString(), c.message);
    }
}

TEST_F(CurveDialogTest, TheWrapAroundCheckboxIsCaptionedInEitherLanguageAndClearOfTheOthers)
{
    for (DialogLanguage language : {DialogLanguage::English, DialogLanguage::Chinese}) {
        CxDLogCurve d(nullptr, language);
        d.m_strName = "GR";
        d.m_bWrap = 1;
        d.show();
        QWidget* box = d.Controls().Control(IDC_WRAP);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->property("text").toString(),
                  language == DialogLanguage::English ? QString("Wrap-around scale") : QString("回绕刻度"));
        EXPECT_TRUE(d.Controls().IsChecked(IDC_WRAP));
        // on the dialog, and over none of its other controls
        EXPECT_TRUE(d.rect().contains(box->geometry()));
        // geometry() is relative to the parent widget, so these comparisons hold only while the
        // controls share the dialog as their parent.
        for (int id : {IDC_LEFTSCALE, IDC_RIGHTSCALE, IDC_SCALEAUTO, IDC_PREVIEW, IDC_UNIT})
            EXPECT_FALSE(box->geometry().intersects(d.Controls().Control(id)->geometry())) << id;
        Click(box);
        // The click changes only the widget. UpdateData(true) copies the controls into the
        // members, so m_bWrap is read after it.
        ASSERT_TRUE(d.UpdateData(true));
        EXPECT_EQ(d.m_bWrap, 0);
    }
}

// The colour map editor opens on top of the curve dialog. Its OK reaches only the dialog's picker,
// and the curve takes the map only when the curve dialog is confirmed too.
TEST_F(CurveDialogTest, CancelAfterTheColourMapEditorKeepsTheCurvesMap)
{
    const CColorMap before = curve->m_colorMap;
    // The colour map button is enabled only with colour as the fill choice, and OK in the second
    // half needs a fill partner.
    curve->m_bFill = true;
    curve->m_bPattern = false;
    curve->m_strFillCurve = "@Left";
    const bool ok = Open([&before](CxDLogCurve& d) {
        // The inner drive is registered before the click, because the click opens the editor and
        // does not return until that is closed.
        WhenModal<CDColorMap>([](CDColorMap& map) {
            map.ApplyPreset(CColorMap::Grey);
            Click(map.findChild<QPushButton*>("ok"));
        });
        Click(d.Controls().Control(IDC_COLORMAPBTN));
        EXPECT_NE(d.m_wndColorMap.m_colorMap, before) << "OK in the editor reached the picker";
        Click(d.Controls().Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(curve->m_colorMap, before);
    EXPECT_FALSE(mgr.IsModified());

    // and OK after the editor takes the map
    const bool taken = Open([](CxDLogCurve& d) {
        WhenModal<CDColorMap>([](CDColorMap& map) {
            map.ApplyPreset(CColorMap::Heat);
            Click(map.findChild<QPushButton*>("ok"));
        });
        Click(d.Controls().Control(IDC_COLORMAPBTN));
        Click(d.Controls().Control(IDOK));
    });
    ASSERT_TRUE(taken);
    // A map built from the same preset serves as the expected value.
    CColorMap heat;
    heat.InitPegs(CColorMap::Heat);
    EXPECT_EQ(curve->m_colorMap.Pegs(), heat.Pegs());
}

// The preview is painted into a recorder, and the recorded primitives are compared as text. That
// pins pen, colour and position without reading pixels.
TEST_F(CurveDialogTest, PreviewDrawsThePickersPenAndTheTypedTitle)
{
    const bool ok = Open([](CxDLogCurve& d) {
        // Pure green reads the same in RGB and BGR order, so the expected text does not depend on
        // the byte order of the colour.
        d.m_pen = SPen{PS_SOLID, 3, 0x00FF00};
        TypeInto(d.Controls().Control(IDC_ALIAS), "Gamma");
        Recorder r;
        d.OnPaint(r.dc, d.m_stPreview->ClientRect());
        const CRect c = d.m_stPreview->ClientRect();
        const auto all = r.Briefs();
        // Guards the fixed indexes 1 and 4 used below.
        ASSERT_GE(all.size(), 5u) << r.rec->Listing();
        // The line leaves 2 free at each side and lies 9 above the bottom; the title is centred on
        // it, 2 higher. In a preview 100 wide and 40 high the line runs from 2,31 to 98,31 and the
        // title is placed at 50,29.
        EXPECT_EQ(all[1], "line w=3 c=00FF00: 2," + std::to_string(c.bottom - 9) + " " +
                              std::to_string(c.right - 2) + "," + std::to_string(c.bottom - 9));
        EXPECT_EQ(all[4], "text \"Gamma\" at " + std::to_string(2 + (c.right - 4) / 2) + "," +
                              std::to_string(c.bottom - 11));
        Click(d.Controls().Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
}

namespace {

/// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so a counter made inside a
    // loop counts for that pass only.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

/// The texts the preview draws, in order.
std::vector<std::string> PreviewTexts(CxDLogCurve& d)
{
    Recorder r;
    d.OnPaint(r.dc, d.m_stPreview->ClientRect());
    std::vector<std::string> texts;
    // Lines and other shapes are passed over. The callers take the last text, which is the curve's
    // title.
    for (const DCRecord& rec : r.rec->Primitives())
        if (rec.kind == DCRecord::Kind::Text) texts.push_back(rec.text);
    return texts;
}

// Searches depth first: an action is compared before its submenu is entered, and the first match
// wins. Gives null when neither the menu nor its submenus hold the data.
QAction* ActionWithData(QMenu* menu, const QString& data)
{
    for (QAction* a : menu->actions()) {
        if (a->data().toString() == data) return a;
        if (QMenu* sub = a->menu())
            if (QAction* found = ActionWithData(sub, data)) return found;
    }
    return nullptr;
}

} // namespace

// The preview is the curve's header as it will be drawn: it repaints when
// the pen or a font is chosen in its picker, and it follows the column the
// name field is given, as after Add Curve, where the curve starts as "C1".
TEST_F(CurveDialogTest, PreviewFollowsThePickersAndTheChosenColumn)
{
    curve->SetName("C1");
    // A title would be drawn in place of the name, so it is emptied to let the preview show the
    // name.
    curve->m_strAlias = "";
    const bool ok = Open([](CxDLogCurve& d) {
        EXPECT_EQ(PreviewTexts(d).back(), "C1");
        auto* name = d.Controls().Get<QComboBox>(IDC_NAME);
        ASSERT_NE(name, nullptr);
        const int sp = name->findText(QStringLiteral("SP"));
        ASSERT_GE(sp, 0);
        // Picks from the list instead of typing, so the preview has to follow a selection as well
        // as keystrokes.
        name->setCurrentIndex(sp);
        EXPECT_EQ(PreviewTexts(d).back(), "SP") << "the header names the column chosen";

        struct Change {
            const char* what;
            std::function<void()> make;
        };
        std::unique_ptr<QMenu> penMenu(d.m_wndLine.BuildMenu(nullptr));
        const Change changes[] = {
            {"width", [&] { ActionWithData(penMenu.get(), QStringLiteral("width:3"))->trigger(); }},
            {"style",
             [&] { ActionWithData(penMenu.get(), QStringLiteral("style:%1").arg(PS_DASH))->trigger(); }},
            {"title colour",
             [&] {
                 // Queued before ChooseColor is called, because that call runs the colour dialog's
                 // own event loop and returns only once it is closed. The timer fires inside that
                 // loop.
                 QTimer::singleShot(0, [] {
                     auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                     ASSERT_NE(dlg, nullptr);
                     dlg->setCurrentColor(QColor(200, 0, 0));
                     dlg->accept();
                 });
                 EXPECT_TRUE(d.m_wndHeadFont.ChooseColor());
             }},
        };
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            // Paints still pending from the step before are delivered before the counter exists,
            // so they are not taken for this change. The second processEvents delivers the repaint
            // the change asked for.
            QApplication::processEvents();
            PaintCounter counter(d.m_stPreview);
            change.make();
            QApplication::processEvents();
            EXPECT_GT(counter.paints, 0) << "the preview is drawn again";
        }
        // Both menu choices are in the pen: setting the style did not undo the width set before
        // it.
        EXPECT_EQ(d.m_pen.width, 3);
        EXPECT_EQ(d.m_pen.style, PS_DASH);
        Click(d.Controls().Control(IDOK));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(curve->GetName(), std::string("SP"));
}
