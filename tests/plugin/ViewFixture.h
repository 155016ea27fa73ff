#pragma once
// A plot view shown on the offscreen screen with a plot laid out by hand,
// the host's hooks recorded, a stand-in for the property dialogs and the
// input helpers the view tests drive it with.

#include "plugin/CTelvanView.h"

#include "persist/PlotFile.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// Answers every properties request OK (changing a setting, as a user who
/// confirms a dialog would) or Cancel, while it is installed.
/// What a context menu showed: each item's text ("-" for a separator) and
/// whether it was enabled.
struct MenuSeen {
    std::vector<std::string> texts;
    std::vector<bool> enabled;
};

/// Opens the view's context menu by a right click at `at`, notes what it
/// shows and picks the item of command `pick` (none for 0).
inline MenuSeen RightClickMenu(CVornView& view, QPoint at, UINT pick)
{
    MenuSeen seen;
    QTimer::singleShot(50, &view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            seen.texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
            seen.enabled.push_back(a->isSeparator() || a->isEnabled());
            if (!a->isSeparator() && a->data().toUInt() == pick) chosen = a;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
    return seen;
}

class FakeEditor : public IPropertyEditor {
public:
    explicit FakeEditor(bool ok = true) : answer(ok), m_previous(SetPropertyEditor(this)) {}
    ~FakeEditor() override { SetPropertyEditor(m_previous); }
    FakeEditor(const FakeEditor&) = delete;
    FakeEditor& operator=(const FakeEditor&) = delete;

    bool EditTrack(CxLogTrack& track) override
    {
        ++tracks;
        if (answer) track.m_nValueScaleNum = 7;
        return answer;
    }
    bool EditCurve(CxLogCurve& curve) override
    {
        ++curves;
        if (answer) curve.m_fRight = 250;
        return answer;
    }
    bool EditDepth(CxLogDepth& depth) override
    {
        ++depths;
        if (answer) depth.m_bTime = true;
        return answer;
    }

    bool answer;
    int tracks = 0;
    int curves = 0;
    int depths = 0;

private:
    IPropertyEditor* m_previous;
};

/// The view under test: its template where the test says, the left button
/// state as the test sets it (a sent event does not change Qt's own).
class TestView : public CTelvanView {
public:
    CString TemplatePath() const override { return templatePath; }
    CString ProjectTemplatePath() const override
    {
        return projectPath.IsEmpty() ? CTelvanView::ProjectTemplatePath() : projectPath;
    }
    bool IsLButtonDown() const override { return leftDown; }

    CString templatePath = "/nonexistent/Defaults/WellLog.tplt";
    CString projectPath;
    bool leftDown = false;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 400);
        view.show();
        CVornView::HostHooks hooks;
        hooks.message = [this](const char* t) { messages.push_back(t); };
        hooks.readout = [this](const char* t) { readouts.push_back(t); };
        hooks.stateChanged = [this] { ++stateChanges; };
        hooks.error = [this](const char* t) { errors.push_back(t); };
        view.SetHostHooks(std::move(hooks));
    }

    /// Two tracks of width 150 from x 10, each with one curve whose header
    /// stripe is 40 high: the first track's header is (10, 30)-(160, 70).
    void BuildPlot()
    {
        CxLogDrawMgr& mgr = view.m_drawMgr;
        for (const char* name : {"GR", "RHOB"}) {
            CxLogTrack* track = mgr.NewTrack(nullptr);
            ASSERT_NE(track, nullptr);
            auto* curve =
                dynamic_cast<CxLogCurve*>(track->CreateFileA(name, nullptr, CxLogCurve::classCxLogCurve));
            ASSERT_NE(curve, nullptr);
            curve->SetHeadHeight(40);
        }
        mgr.UpdateMgr();
        mgr.PositObjs();
        view.SetViewSize();
        view.MarkSaved();
        QApplication::processEvents();
    }

    CxLogTrack* Track(int i) { return view.m_drawMgr.GetTrack(i); }
    CxLogCurve* Curve(int t, int c) { return Track(t) ? Track(t)->GetCurve(c) : nullptr; }
    std::string Form() { return WritePlot(view.m_drawMgr, PlotFileFormat::Binary); }

    QMouseEvent* Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        return new QMouseEvent(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), button, buttons,
                               mods);
    }
    /// Input that a drag started by the next press will read, queued.
    void PostMove(QPoint at)
    {
        QApplication::postEvent(view.viewport(), Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton));
    }
    void PostRelease(QPoint at)
    {
        QApplication::postEvent(view.viewport(),
                                Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton));
    }
    void PostKey(Qt::Key key)
    {
        QApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }
    /// A left click at a point. A drag it should not have started is ended
    /// by an Escape queued for it (so that a fault fails the test rather
    /// than hanging it); otherwise the Escape reaches the view, which
    /// ignores it.
    void Press(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        PostKey(Qt::Key_Escape);
        QTest::mousePress(view.viewport(), Qt::LeftButton, mods, at);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, mods, at);
        QApplication::processEvents();
    }
    /// A press whose drag reads the queued input; the release is among it.
    void PressForDrag(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        std::unique_ptr<QMouseEvent> press(
            Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods));
        QApplication::sendEvent(view.viewport(), press.get());
    }
    void MoveTo(QPoint at)
    {
        std::unique_ptr<QMouseEvent> move(Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton));
        QApplication::sendEvent(view.viewport(), move.get());
    }

    TestView view;
    std::vector<std::string> messages;
    std::vector<std::string> readouts;
    std::vector<std::string> errors;
    int stateChanges = 0;
};
