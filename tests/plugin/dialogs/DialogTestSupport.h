#pragma once
// Driving modal dialogs from a test: the driver runs once the dialog's own
// event loop is running, and a dialog the driver leaves open is cancelled
// so that no test can wait forever.

#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Runs drive on the next modal dialog of type D to open; the dialog is
/// rejected afterwards if the driver left it open.
template <class D> void WhenModal(std::function<void(D&)> drive)
{
    QTimer::singleShot(0, [drive] {
        auto* dlg = dynamic_cast<D*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "no dialog of the expected kind is open";
            if (auto* any = qobject_cast<QDialog*>(QApplication::activeModalWidget())) any->reject();
            return;
        }
        drive(*dlg);
        if (dlg->isVisible()) dlg->reject();
    });
}

/// Replaces a field's text by typing, as a user would.
inline void TypeInto(QWidget* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit) edit = field->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void Click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
}

inline std::string Hex(COLORREF c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

/// One primitive in a short form: "line w=2 c=008000: 4,3 143,3",
/// "fill FFFFFF: 1,1 146,289", "text "50" at 75,56".
inline std::string Brief(const DCRecord& r)
{
    const auto corners = [](const CRect& rc) {
        return std::to_string(rc.left) + "," + std::to_string(rc.top) + " " + std::to_string(rc.right) + "," +
               std::to_string(rc.bottom);
    };
    switch (r.kind) {
    case DCRecord::Kind::Polyline: {
        std::string s = "line w=" + std::to_string(static_cast<int>(r.pen.width)) + " c=" + Hex(r.pen.color);
        if (r.pen.style != PS_SOLID) s += " style=" + std::to_string(r.pen.style);
        s += ":";
        for (const POINT& p : r.points)
            s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        return s;
    }
    case DCRecord::Kind::FillRect:
        return "fill " + Hex(r.brush.color) + ": " + corners(r.rect);
    case DCRecord::Kind::Text:
        return "text \"" + r.text + "\" at " + std::to_string(r.ref.x) + "," + std::to_string(r.ref.y);
    default:
        return RecordingBackend::Describe(r);
    }
}

/// A DC on a fresh recorder.
struct Recorder {
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>(400, 400);
    CDC dc{rec};
    std::vector<std::string> Briefs() const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : rec->Primitives())
            out.push_back(Brief(r));
        return out;
    }
    /// The briefs of one kind of primitive, in order.
    std::vector<std::string> Of(DCRecord::Kind kind) const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : rec->Primitives())
            if (r.kind == kind) out.push_back(Brief(r));
        return out;
    }
};
