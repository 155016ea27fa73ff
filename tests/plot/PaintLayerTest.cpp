// A plot's client area painted in layers: the layers of a track, each on a
// DC of its own, draw together what the whole paint draws, in its order.
#include "CxLogCurveFixture.h"

#include "platform/PaintLayer.h"

#include <string>
#include <vector>

namespace {

/// What a primitive puts on the device: its brief form and the attributes
/// the brief leaves out.
std::string Drawing(const DCRecord& r)
{
    return Brief(r) + " bk=" + std::to_string(r.attrs.bkMode) + " style=" + std::to_string(r.pen.style) +
           " rop=" + std::to_string(r.attrs.rop2);
}

std::vector<std::string> Drawings(const RecordingBackend& rec)
{
    std::vector<std::string> out;
    for (const DCRecord& r : rec.Primitives())
        if (r.kind != DCRecord::Kind::State && r.kind != DCRecord::Kind::Clip) out.push_back(Drawing(r));
    return out;
}

class LayeredPaint : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        // two tracks of three curves: fills against a partner (with a
        // crossover colour) and against an edge, a dashed and a dotted line
        nphi = AddCurve(track, "NPHI", 20);
        rhob = AddCurve(track, "RHOB", 20);
        second = AddTrack(80);
        for (const char* name : {"DT", "PEF", "CALI"})
            AddCurve(second, name, 20);
        gr->m_bFill = true;
        gr->m_strFillCurve = "NPHI";
        gr->m_bFillCross = true;
        gr->m_clrFillCross = RGB(200, 200, 0);
        nphi->m_pen.style = PS_DASH;
        rhob->m_bFill = true;
        rhob->m_strFillCurve = "@left";
        static_cast<CxLogCurve*>(second->GetFileAt(1))->m_pen.style = PS_DOT;
        std::vector<LogRow> rows;
        for (int i = 0; i < 60; ++i) {
            const float d = 1000.0f + 0.7f * static_cast<float>(i);
            const float gap = i == 17 ? LOG_NULL_VALUE : 30.0f + static_cast<float>((i * 37) % 50);
            rows.push_back({2 * d,
                            d,
                            {gap, static_cast<float>((i * 13) % 45), 2.0f + 0.01f * static_cast<float>(i),
                             static_cast<float>(i % 7), 60.0f - static_cast<float>(i), 8.0f}});
        }
        Load({"GR", "NPHI", "RHOB", "DT", "PEF", "CALI"}, rows);
        // the state a header band leaves, which the layers must start from too
        dc.SetBkMode(OPAQUE);
    }
    /// One layer of the plot on a DC set up as the fixture's.
    std::vector<std::string> Layer(const PaintLayer& layer)
    {
        auto own = std::make_shared<RecordingBackend>();
        CDC layerDC(own);
        layerDC.SetBkMode(OPAQUE);
        mgr.DrawClientLayer(&layerDC, layer);
        EXPECT_FALSE(layerDC.IsMuted()) << "a layer leaves the DC able to draw";
        return Drawings(*own);
    }
    CxLogCurve* nphi = nullptr;
    CxLogCurve* rhob = nullptr;
    CxLogTrack* second = nullptr;
};

TEST_F(LayeredPaint, TheLayersOfATrackDrawWhatTheWholePaintDraws)
{
    mgr.DrawClient(&dc);
    const std::vector<std::string> whole = Drawings(*rec);
    ASSERT_GT(whole.size(), 20u) << Listing();

    // the first track's items: GR's fill and line, NPHI, RHOB's fill and line
    ASSERT_EQ(track->LayerItemCount(), 5);
    ASSERT_EQ(second->LayerItemCount(), 3);
    struct Cut {
        int track;
        std::vector<int> firsts; ///< the first item of each layer
    };
    const Cut cuts[] = {{0, {0, 1, 2, 3, 4}}, {0, {0, 1}}, {0, {0, 2}}, {0, {0, 4}},
                        {1, {0, 1}},          {1, {0, 2}}, {0, {0}}};
    for (const Cut& c : cuts) {
        const int items = (c.track == 0 ? track : second)->LayerItemCount();
        std::vector<std::string> laid;
        for (size_t l = 0; l < c.firsts.size(); ++l) {
            const int end = l + 1 < c.firsts.size() ? c.firsts[l + 1] : items;
            const std::vector<std::string> part =
                Layer(PaintLayer{c.track, c.firsts[l], end, l == 0, l + 1 == c.firsts.size()});
            EXPECT_FALSE(part.empty()) << "track " << c.track << " layer " << l;
            laid.insert(laid.end(), part.begin(), part.end());
        }
        EXPECT_EQ(laid, whole) << "track " << c.track << ", " << c.firsts.size() << " layers";
    }
}

// Each curve's drawing puts the DC back as it found it: that is what lets a
// layer leave out the curves before its own.
TEST_F(LayeredPaint, ACurveLeavesTheDCAsItFoundIt)
{
    for (CxLogTrack* t : {track, second}) {
        for (int i = 0; i < t->GetCurveCount(); ++i) {
            CxLogCurve* curve = t->GetCurve(i);
            CPen* pen = dc.GetCurrentPen();
            CBrush* brush = dc.GetCurrentBrush();
            curve->DrawClient(&dc);
            EXPECT_EQ(dc.GetCurrentPen(), pen) << curve->GetName();
            EXPECT_EQ(dc.GetCurrentBrush(), brush) << curve->GetName();
            EXPECT_EQ(dc.GetBkMode(), OPAQUE) << curve->GetName();
            EXPECT_EQ(dc.GetROP2(), R2_COPYPEN) << curve->GetName();
            EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_TOP | TA_LEFT)) << curve->GetName();
        }
    }
}

} // namespace
