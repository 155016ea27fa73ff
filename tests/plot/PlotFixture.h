#pragma once
// Small plots for the plot tests: a manager with tracks and curves, a DC on a
// recording backend, a scripted window, a scripted properties editor and a
// probe curve that answers and records what the track asks of it.

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

#include "platform/CDC.h"
#include "platform/CWnd.h"
#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

/// A curve whose answers are set by the test and whose calls are written to
/// a shared journal, so the order across curves can be checked.
class ProbeCurve : public CxLogCurve {
public:
    static CVDClassInfo sProbeInfo;
    static const char* const classProbeCurve;
    static CVDFile* CreateObject() { return new ProbeCurve; }
    static CVDClassInfo* GetBaseClass() { return &CxLogCurve::sClassInfo; }
    CVDClassInfo* GetClass() override { return &sProbeInfo; }

    bool OnRDown(CDC*, const CPoint&) override
    {
        Note("RDown");
        return rdown;
    }
    bool OnCommand(UINT id) override
    {
        Note("Command " + std::to_string(id));
        return command;
    }
    bool OnUpdateCommand(CCmdUI*) override
    {
        Note("UpdateCommand");
        return update;
    }
    void OnInitialize() override { Note("Initialize"); }
    void DrawHead(CDC* pDC) override
    {
        Note("DrawHead");
        Mark(pDC, m_rcHead);
    }
    void DrawClient(CDC* pDC) override
    {
        Note("DrawClient");
        pDC->GetClipBox(&clipSeen);
        Mark(pDC, m_rcClient);
    }
    bool GetValueAt(CPoint& span, CString& text) override
    {
        queries.push_back(span);
        Note("Value");
        if (!value.empty()) text += value.c_str();
        return !value.empty();
    }

    CRect clipSeen; ///< the DC's clip box when DrawClient was last asked

    /// With mark set, a dot at the top-left of r shows where in the
    /// drawing the curve was asked.
    void Mark(CDC* pDC, const CRect& r)
    {
        if (!mark) return;
        pDC->MoveTo(r.left, r.top);
        pDC->LineTo(r.left, r.top);
    }
    void Note(const std::string& what)
    {
        if (journal) journal->push_back(std::string(GetName()) + " " + what);
    }

    std::vector<std::string>* journal = nullptr;
    bool mark = false;
    bool rdown = false;
    bool command = false;
    bool update = false;
    std::string value; ///< appended and answered when not empty
    std::vector<CPoint> queries;
};

/// A window whose messages are scripted; it runs dry (the application
/// quits) when the script ends, so a drag can never wait forever.
class ScriptedWnd : public CWnd {
public:
    void SetCapture() override { calls.push_back("SetCapture"); }
    void ReleaseCapture() override { calls.push_back("ReleaseCapture"); }
    void UpdateWindow() override { calls.push_back("UpdateWindow"); }
    void Invalidate(BOOL) override { calls.push_back("Invalidate"); }
    bool GetMessage(MSG& msg) override
    {
        ++reads;
        if (script.empty()) return false;
        msg = script.front();
        script.pop_front();
        return true;
    }
    void DispatchMessage(const MSG& msg) override { dispatched.push_back(msg.message); }
    bool IsLButtonDown() const override { return lbutton; }
    CRect GetClientRect() const override { return {0, 0, 2000, 2000}; }

    void Mouse(UINT message, int x, int y) { script.push_back({message, 0, MAKELPARAM_XY(x, y)}); }
    void Move(int x, int y) { Mouse(WM_MOUSEMOVE, x, y); }
    void Release(int x, int y) { Mouse(WM_LBUTTONUP, x, y); }
    void Key(int vk) { script.push_back({WM_KEYDOWN, static_cast<WPARAM>(vk), 0}); }
    void Other(UINT message) { script.push_back({message, 0, 0}); }

    std::deque<MSG> script;
    std::vector<std::string> calls;
    std::vector<UINT> dispatched;
    int reads = 0;
    bool lbutton = false;
};

/// A properties editor that answers as told and counts what it was asked.
class ScriptedEditor : public IPropertyEditor {
public:
    bool EditTrack(CxLogTrack& t) override
    {
        ++tracks;
        lastTrack = &t;
        if (onTrack && answer) onTrack(t);
        return answer;
    }
    bool EditCurve(CxLogCurve& c) override
    {
        ++curves;
        lastCurve = &c;
        return answer;
    }
    bool EditDepth(CxLogDepth& d) override
    {
        ++depths;
        lastDepth = &d;
        return answer;
    }

    bool answer = true;
    int tracks = 0;
    int curves = 0;
    int depths = 0;
    CxLogTrack* lastTrack = nullptr;
    CxLogCurve* lastCurve = nullptr;
    CxLogDepth* lastDepth = nullptr;
    void (*onTrack)(CxLogTrack&) = nullptr;
};

/// Installs an editor for one test and puts the previous one back.
class EditorScope {
public:
    explicit EditorScope(IPropertyEditor* e) : m_prev(SetPropertyEditor(e)) {}
    ~EditorScope() { SetPropertyEditor(m_prev); }
    EditorScope(const EditorScope&) = delete;
    EditorScope& operator=(const EditorScope&) = delete;

private:
    IPropertyEditor* m_prev;
};

class PlotTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    CDC dc{rec};
    CxLogDrawMgr mgr;
    std::vector<std::string> journal;

    /// A new track of the given width, appended.
    CxLogTrack* AddTrack(int width)
    {
        CxLogTrack* t = mgr.NewTrack(nullptr);
        t->SetWidth(width);
        return t;
    }
    /// A curve of the given head height, appended to the track.
    static CxLogCurve* AddCurve(CxLogTrack* t, const char* name, int headHeight,
                                const char* className = CxLogCurve::classCxLogCurve)
    {
        auto* c = dynamic_cast<CxLogCurve*>(t->CreateFileA(name, nullptr, className));
        if (c) c->SetHeadHeight(headHeight);
        return c;
    }
    ProbeCurve* AddProbe(CxLogTrack* t, const char* name, int headHeight)
    {
        auto* p = static_cast<ProbeCurve*>(AddCurve(t, name, headHeight, ProbeCurve::classProbeCurve));
        p->journal = &journal;
        return p;
    }

    std::vector<DCRecord> Drawn() const { return rec->Primitives(); }
    std::string Listing() const { return rec->Listing(); }
    /// Every primitive drawn so far, in the short form of Brief().
    std::vector<std::string> Briefs() const;
};

inline std::vector<POINT> Pts(std::initializer_list<POINT> pts)
{
    return pts;
}

/// The records of one kind, in order.
inline std::vector<DCRecord> OfKind(const std::vector<DCRecord>& all, DCRecord::Kind kind)
{
    std::vector<DCRecord> out;
    for (const DCRecord& r : all)
        if (r.kind == kind) out.push_back(r);
    return out;
}

/// The box a text takes on the recording backend, whose glyphs are 0.6 of
/// the font's height wide.
inline CRect TextBox(const DCRecord& r)
{
    size_t points = 0;
    for (unsigned char ch : r.text)
        points += (ch & 0xC0) != 0x80;
    const int h = std::abs(r.font.height);
    const int w = static_cast<int>(std::lround(0.6 * h * static_cast<double>(points)));
    const UINT horz = r.align & TA_HORZ_MASK;
    const int left = horz == TA_CENTER ? r.ref.x - w / 2 : horz == TA_RIGHT ? r.ref.x - w : r.ref.x;
    const int top = (r.align & TA_VERT_MASK) == TA_BOTTOM ? r.ref.y - h : r.ref.y;
    return CRect(left, top, left + w, top + h);
}

/// Whether two boxes share any area.
inline bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// "x0,y0 x1,y1 ..." of a record's points, for compact comparisons.
inline std::string PointText(const DCRecord& r)
{
    std::string s;
    for (const POINT& p : r.points) {
        if (!s.empty()) s += ' ';
        s += std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return s;
}

inline std::string Hex(COLORREF c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

/// A pen as "w=<logical width> c=<COLORREF>"; a one-pixel pen is w=0.
inline std::string PenBrief(const DevPen& p)
{
    std::string s = "w=" + std::to_string(p.cosmetic ? 0 : static_cast<int>(p.width)) + " c=" + Hex(p.color);
    if (p.style != PS_SOLID) s += " style=" + std::to_string(p.style);
    return s;
}

/// One primitive in a short form that names only what the plot decides:
/// "line w=2 c=0000FF: 10,30 10,70", "rect w=1 c=000000 brush=FFFFFF: 7,47 13,53",
/// "fill C0C0C0: 10,30 160,70", "text "T" at 185,15 center". A raster
/// operation other than copy is appended (" xor").
inline std::string Brief(const DCRecord& r)
{
    auto corners = [](const CRect& rc) {
        return std::to_string(rc.left) + "," + std::to_string(rc.top) + " " + std::to_string(rc.right) + "," +
               std::to_string(rc.bottom);
    };
    std::string s;
    switch (r.kind) {
    case DCRecord::Kind::Polyline:
        s = "line " + PenBrief(r.pen) + ": " + PointText(r);
        break;
    case DCRecord::Kind::Rectangle: {
        const std::string brush = r.brush.IsNull() ? "null" : Hex(r.brush.color);
        s = "rect " + PenBrief(r.pen) + " brush=" + brush + ": " + corners(r.rect);
        break;
    }
    case DCRecord::Kind::FillRect:
        s = "fill " + Hex(r.brush.color) + ": " + corners(r.rect);
        break;
    case DCRecord::Kind::Text: {
        const bool centred = (r.align & TA_HORZ_MASK) == TA_CENTER;
        s = "text \"" + r.text + "\" at " + std::to_string(r.ref.x) + "," + std::to_string(r.ref.y) +
            (centred ? " center" : "");
        break;
    }
    default:
        s = RecordingBackend::Describe(r);
        break;
    }
    if (r.kind != DCRecord::Kind::Text && r.kind != DCRecord::Kind::FillRect && r.attrs.rop2 == R2_XORPEN)
        s += " xor";
    return s;
}

inline std::vector<std::string> PlotTest::Briefs() const
{
    std::vector<std::string> out;
    for (const DCRecord& r : rec->Primitives())
        out.push_back(Brief(r));
    return out;
}
