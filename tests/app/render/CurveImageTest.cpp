// A long log drawn small keeps, per device row, only the points that change
// the picture. Drawn both ways through the QPainter backend, the plot must
// look the same: the bundled well tiled to 40,000 rows, about 50 of them to
// a device row, in the auto layout.
#include "host/draw/CBrushEx.h"
#include "host/draw/CColorMap.h"
#include "host/draw/CLine.h"
#include "host/draw/CPenEx.h"
#include "host/draw/CWBrush.h"
#include "host/welllog/CWellLog.h"
#include "plot/AutoLayout.h"
#include "plot/CurveRuns.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/LogFill.h"
#include "view/QtPainterBackend.h"

#include "platform/CDC.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

/// A curve that draws its line through every row, as the plot did before
/// it kept only what a device row shows: the reference picture.
class EveryPointCurve : public CxLogCurve {
public:
    static CVDClassInfo sInfo;
    static CVDFile* CreateObject() { return new (std::nothrow) EveryPointCurve; }
    static CVDClassInfo* GetBaseClass() { return &CxLogCurve::sClassInfo; }
    CVDClassInfo* GetClass() override { return &sInfo; }

    void DrawClient(CDC* pDC) override
    {
        CWellLog* log = GetLog();
        const int col = log ? log->GetCvi(GetName()) : -1;
        int first = 0;
        int last = 0;
        if (col < 0 || !GetDrawRangeInClipBox(pDC, first, last, nullptr, nullptr) || last <= first) return;
        std::vector<POINT> pts(static_cast<size_t>(last - first + 1));
        GetCurve(col, pts.data(), static_cast<int>(pts.size()), first, last);
        CLine line(pDC, m_pen);
        for (const SampleRun& run : PresentRuns(*log, col, first, last)) {
            line.MoveTo(pts[static_cast<size_t>(run.begin)]);
            for (int i = run.begin + 1; i < run.end; ++i)
                line.LineTo(pts[static_cast<size_t>(i)]);
        }
    }
};
CVDClassInfo EveryPointCurve::sInfo("EveryPointCurve", &EveryPointCurve::CreateObject,
                                    &EveryPointCurve::GetBaseClass);

QString SourceDir()
{
    return qEnvironmentVariable("TELVAN_SOURCE_DIR", QStringLiteral(TELVAN_TEST_SOURCE_DIR));
}

/// The example well repeated down to rows rows, depth running on.
bool LoadTiled(CWellLog& log, int rows)
{
    CWellLog example;
    example.SetSourcePath((SourceDir() + QStringLiteral("/examples/KESTREL-1.las")).toStdString().c_str());
    if (!example.LoadData() || example.GetRowCount() < 2) return false;
    WellLogData data;
    data.header = example.GetHeader();
    for (int c = 0; c < example.GetColumnCount(); ++c)
        data.columns.push_back(example.GetChannel(c));
    const size_t stride = static_cast<size_t>(data.Stride());
    data.table.resize(static_cast<size_t>(rows) * stride);
    for (int i = 0; i < rows; ++i) {
        const float* src = example.GetRow(i % example.GetRowCount());
        float* dst = &data.table[static_cast<size_t>(i) * stride];
        std::copy(src, src + stride, dst);
        dst[1] = 1500.0f + static_cast<float>(i * 0.1524);
    }
    data.rowCount = rows;
    log.SetTable(std::move(data));
    return true;
}

/// Replaces every curve of the plot with one that draws every point.
void DrawEveryPoint(CxLogDrawMgr& mgr)
{
    for (int t = 0; t < mgr.GetTrackCount(); ++t) {
        CxLogTrack* track = mgr.GetTrack(t);
        for (int i = 0; i < track->GetCurveCount(); ++i) {
            CxLogCurve* old = track->GetCurve(i);
            if (old->GetClass() != &CxLogCurve::sClassInfo) continue;
            auto* curve =
                static_cast<CxLogCurve*>(track->CreateFileA(old->GetName(), nullptr, "EveryPointCurve"));
            ASSERT_NE(curve, nullptr);
            curve->m_rcHead = old->m_rcHead;
            curve->m_fLeft = old->m_fLeft;
            curve->m_fRight = old->m_fRight;
            curve->m_pen = old->m_pen;
            curve->m_strAlias = old->m_strAlias;
            curve->MoveThisToBefore(old);
            old->DeleteFileA();
        }
    }
    mgr.PositObjs();
}

struct Mapping {
    const char* name;
    int window;   ///< logical units to...
    int viewport; ///< ...device pixels
};

void PrintTo(const Mapping& m, std::ostream* os)
{
    *os << m.name;
}

QImage Draw(CxLogDrawMgr& mgr, const Mapping& m)
{
    CRect plot;
    mgr.GetClientRect(plot);
    const int width = (plot.right + 10) * m.viewport / m.window;
    const int height = (plot.bottom + 10) * m.viewport / m.window;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(std::make_shared<QtPainterBackend>(&painter, false, 96, 96));
    if (m.window != m.viewport) {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(m.window, m.window);
        dc.SetViewportExt(m.viewport, m.viewport);
    }
    mgr.DrawHead(&dc);
    mgr.DrawClient(&dc);
    return image;
}

/// Pixels that differ, marked red on a faded copy of the expected image.
int Differences(const QImage& actual, const QImage& expected, QImage& diff)
{
    diff = expected.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            if (a[x] != e[x]) {
                ++count;
                d[x] = qRgb(255, 0, 0);
            } else {
                const int g = 200 + qGray(e[x]) / 5;
                d[x] = qRgb(g, g, g);
            }
        }
    }
    return count;
}

/// Ink of the curves: neither the white paper nor the grey of the grids and
/// head panels.
bool Inked(QRgb p)
{
    return p != qRgb(255, 255, 255) && p != qRgb(192, 192, 192);
}

int CurvePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += Inked(p[x]) ? 1 : 0;
    }
    return count;
}

/// How far the ink of two images parts, over tiles of a side of 8 pixels:
/// the sum of the tiles' differences in inked pixels, as a fraction of the
/// expected ink.
double InkDrift(const QImage& actual, const QImage& expected)
{
    constexpr int kTile = 8;
    long long drift = 0;
    long long ink = 0;
    for (int ty = 0; ty < expected.height(); ty += kTile) {
        for (int tx = 0; tx < expected.width(); tx += kTile) {
            int a = 0;
            int e = 0;
            for (int y = ty; y < std::min(ty + kTile, expected.height()); ++y) {
                const auto* pa = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
                const auto* pe = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
                for (int x = tx; x < std::min(tx + kTile, expected.width()); ++x) {
                    a += Inked(pa[x]) ? 1 : 0;
                    e += Inked(pe[x]) ? 1 : 0;
                }
            }
            drift += std::abs(a - e);
            ink += e;
        }
    }
    return ink > 0 ? static_cast<double>(drift) / static_cast<double>(ink) : 1.0;
}

void SaveImages(const std::string& name, const QImage& actual, const QImage& expected, const QImage& diff)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("telvan-curve-image"));
    QDir().mkpath(dir);
    const QString base = dir + QLatin1Char('/') + QString::fromStdString(name);
    actual.save(base + QStringLiteral("-actual.png"));
    expected.save(base + QStringLiteral("-expected.png"));
    diff.save(base + QStringLiteral("-diff.png"));
    ADD_FAILURE() << "see " << base.toStdString() << "-{actual,expected,diff}.png";
}

class CurveImage : public ::testing::TestWithParam<Mapping> {
protected:
    static constexpr int kRows = 40000;

    void SetUp() override
    {
        ASSERT_TRUE(LoadTiled(log, kRows))
            << "cannot read the example well under " << SourceDir().toStdString();
        mgr.Attach(&log);
        mgr.UpdatePlotDepth();
        // kRows / 50 device rows for the whole log; the layout picks its grids for that
        const Mapping& m = GetParam();
        const double span = static_cast<double>(mgr.m_fEndPlotDepth) - mgr.m_fStartPlotDepth;
        mgr.m_fScale = static_cast<float>(span / (kRows / 50.0) * 1000.0 * m.viewport / m.window);
        std::string error;
        ASSERT_TRUE(BuildAutoLayout(&mgr, error)) << error;
        // the tolerances below were measured with sonic and PE beside density
        // and neutron, where the layout kept them before it gave them a
        // track of their own: the picture stays the one they were set for
        ASSERT_EQ(mgr.m_tracks.GetFileCount(), 5);
        CVDFile* porosity = mgr.m_tracks.GetFileAt(3);
        CVDFile* sonic = mgr.m_tracks.GetFileAt(4);
        while (sonic->GetFileCount() > 0)
            porosity->AddFile(sonic->ReleaseFile(sonic->GetFileAt(0)));
        sonic->DeleteFileA();
        mgr.PositObjs();
        // the pictures compare the lines alone; the reference curve draws no
        // fill and no backup line
        for (int t = 0; t < mgr.GetTrackCount(); ++t)
            for (int i = 0; i < mgr.m_tracks.GetFileAt(t)->GetFileCount(); ++i) {
                auto* curve = static_cast<CxLogCurve*>(mgr.m_tracks.GetFileAt(t)->GetFileAt(i));
                curve->m_bFill = false;
                curve->m_bWrap = false;
            }
    }
    /// The plot drawn as it is, then with every point.
    void DrawBoth(QImage& actual, QImage& expected)
    {
        actual = Draw(mgr, GetParam());
        DrawEveryPoint(mgr);
        expected = Draw(mgr, GetParam());
        ASSERT_EQ(actual.size(), expected.size());
        ASSERT_GT(CurvePixels(expected), 10000) << "the curves were not drawn";
    }

    CWellLog log;
    CxLogDrawMgr mgr;
};

// Solid lines: the same pixels, but for a join of a wide pen here and there.
TEST_P(CurveImage, SolidLinesThroughTheExtremesOfEachDeviceRowDrawTheSamePixels)
{
    for (int t = 0; t < mgr.GetTrackCount(); ++t)
        for (int c = 0; c < mgr.GetTrack(t)->GetCurveCount(); ++c)
            mgr.GetTrack(t)->GetCurve(c)->m_pen.style = PS_SOLID;
    QImage actual;
    QImage expected;
    DrawBoth(actual, expected);
    QImage diff;
    const int differing = Differences(actual, expected, diff);
    const int ink = CurvePixels(expected);
    EXPECT_LE(differing * 1000, ink) << differing << " of " << ink << " inked pixels differ";
    if (differing * 1000 > ink) SaveImages(std::string("solid-") + GetParam().name, actual, expected, diff);
}

// Dashes fall elsewhere when the line is shorter, so the pixels differ; the
// ink of each small tile must not.
TEST_P(CurveImage, DashedLinesKeepTheirDensityTileByTile)
{
    for (int t = 0; t < mgr.GetTrackCount(); ++t)
        for (int c = 0; c < mgr.GetTrack(t)->GetCurveCount(); ++c)
            mgr.GetTrack(t)->GetCurve(c)->m_pen.style = PS_DASH;
    QImage actual;
    QImage expected;
    DrawBoth(actual, expected);
    // every point's line crosses a dense row many times: its dashes fill the
    // row; crossing it once would leave a twentieth of the ink out
    const double ink = static_cast<double>(CurvePixels(actual)) / CurvePixels(expected);
    EXPECT_NEAR(ink, 1.0, 0.03) << "the dashed lines hold " << ink << " of the ink";
    const double drift = InkDrift(actual, expected);
    EXPECT_LT(drift, 0.08) << "the ink of the tiles drifts by " << drift;
    if (drift >= 0.08 || std::abs(ink - 1.0) > 0.03) {
        QImage diff;
        Differences(actual, expected, diff);
        SaveImages(std::string("styled-") + GetParam().name, actual, expected, diff);
    }
}

/// The colour fill as every driving point draws it, without leaving out the
/// lines that later ones on the same pixel row paint over: the reference.
void EveryBand(CDC& dc, std::vector<POINT> drive, std::vector<POINT> searched, CColorMap& map, int width)
{
    CPenEx none(&dc, CLR_NOPEN);
    none.SetPen(PS_NULL, 0, 0);
    POINT prev{0, 0};
    int prevX = 0;
    for (size_t i = 0; i < drive.size(); ++i) {
        const POINT p = drive[i];
        const int X = GetInterpolateX(searched.data(), static_cast<int>(searched.size()), p.y);
        const COLORREF colour = static_cast<COLORREF>(GetLineColor(0, width, std::abs(X - p.x), map));
        if (i == 0 || p.y == prev.y) {
            CPenEx pen(&dc, colour, 2);
            dc.MoveTo(X, p.y);
            dc.LineTo(p);
        } else {
            CBrushEx brush(&dc, colour);
            const POINT quad[4] = {{X, p.y}, p, prev, {prevX, prev.y}};
            dc.Polygon(quad, 4);
        }
        prev = p;
        prevX = X;
    }
}

// Many rows to a pixel row: the fill leaves out the lines painted over on
// their row, and not one pixel may change. Rows further apart, drawn as
// bands, are mixed in.
TEST(FillImage, LinesLeftOutOnAPixelRowChangeNoPixel)
{
    std::vector<POINT> curve;
    std::vector<POINT> partner;
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    int y = 10;
    for (int i = 0; i < 6000; ++i) {
        curve.push_back({10 + next(180), y});
        partner.push_back({20 + next(120), y});
        if (next(40) == 0)
            y += 3 + next(6); // now and then a band
        else if (next(30) == 0)
            y += 1;
    }
    for (const Mapping& m : {Mapping{"one_to_one", 1, 1}, Mapping{"half", 2, 1}, Mapping{"double", 1, 2}}) {
        for (bool edge : {true, false}) {
            SCOPED_TRACE(std::string(m.name) + (edge ? " against the left edge" : " against a curve"));
            std::vector<POINT> other = edge ? std::vector<POINT>{{0, 10}, {0, y}} : partner;
            CColorMap map;
            map.InitPegs(1);
            map.SetMMX(0, 1);
            const CRect band(0, 0, 200, y);
            auto draw = [&](bool reference) {
                QImage image(210 * m.viewport / m.window, (y + 10) * m.viewport / m.window,
                             QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                CDC dc(std::make_shared<QtPainterBackend>(&painter, false, 96, 96));
                dc.SetMapMode(MM_ANISOTROPIC);
                dc.SetWindowExt(m.window, m.window);
                dc.SetViewportExt(m.viewport, m.viewport);
                std::vector<POINT> line1 = curve;
                std::vector<POINT> line2 = other;
                if (reference) {
                    // the line with more points drives; on a tie the partner
                    const bool line1Drives = line1.size() > line2.size();
                    EveryBand(dc, line1Drives ? line1 : line2, line1Drives ? line2 : line1, map,
                              band.Width());
                } else {
                    CWBrush brush;
                    Fill2Curves(&dc, &brush, line1.data(), static_cast<int>(line1.size()), line2.data(),
                                static_cast<int>(line2.size()), 0, map, band);
                }
                painter.end();
                return image;
            };
            const QImage actual = draw(false);
            const QImage expected = draw(true);
            QImage diff;
            const int differing = Differences(actual, expected, diff);
            EXPECT_EQ(differing, 0);
            if (differing)
                SaveImages(std::string("fill-") + m.name + (edge ? "-edge" : "-curve"), actual, expected,
                           diff);
        }
    }
}

/// The first and last pixel rows of column x that are not white, and the
/// white rows between them.
std::vector<int> WhiteRowsInside(const QImage& image, int x)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    std::vector<int> white;
    for (int y = top; top >= 0 && y <= bottom; ++y)
        if (image.pixel(x, y) == qRgb(255, 255, 255)) white.push_back(y);
    return white;
}

// A fill is one surface however its rows fall on pixel rows: rows 1 to 9
// units apart, every spacing after every other, at three zooms, in colour
// and in pattern, must leave no white pixel row inside the filled run.
TEST(FillImage, AFilledRunHasNoWhiteRowAtAnySpacingOrZoom)
{
    std::vector<POINT> curve;
    int y = 5;
    for (int repeat = 0; repeat < 3; ++repeat)
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b) {
                curve.push_back({150, y});
                y += a;
                curve.push_back({150, y});
                y += b;
            }
    const std::vector<POINT> edge{{0, curve.front().y}, {0, curve.back().y}};
    for (const Mapping& m : {Mapping{"one_to_one", 1, 1}, Mapping{"half", 2, 1}, Mapping{"double", 1, 2},
                             Mapping{"two_thirds", 3, 2}}) {
        for (int pattern : {0, 1}) {
            SCOPED_TRACE(std::string(m.name) + (pattern ? " pattern" : " colour"));
            CColorMap map;
            map.SetPegs({{0.0f, RGB(200, 120, 40)}, {1.0f, RGB(120, 60, 20)}});
            map.SetMMX(0, 1);
            CWBrush brush = CWBrush::MakeSolid(RGB(0, 0, 200));
            QImage image(200 * m.viewport / m.window, (y + 10) * m.viewport / m.window, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                CDC dc(std::make_shared<QtPainterBackend>(&painter, false, 96, 96));
                dc.SetMapMode(MM_ANISOTROPIC);
                dc.SetWindowExt(m.window, m.window);
                dc.SetViewportExt(m.viewport, m.viewport);
                std::vector<POINT> line1 = curve;
                std::vector<POINT> line2 = edge;
                Fill2Curves(&dc, &brush, line1.data(), static_cast<int>(line1.size()), line2.data(),
                            static_cast<int>(line2.size()), pattern, map, CRect(0, 0, 200, y));
            }
            const std::vector<int> white = WhiteRowsInside(image, 75 * m.viewport / m.window);
            EXPECT_TRUE(white.empty()) << white.size() << " white rows, the first at y " << white.front();
            if (!white.empty()) {
                QImage diff;
                Differences(image, image, diff);
                SaveImages(std::string("seam-") + m.name + (pattern ? "-pattern" : "-colour"), image, image,
                           diff);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Curve, CurveImage,
                         ::testing::Values(Mapping{"one_to_one", 1, 1}, Mapping{"half", 2, 1},
                                           Mapping{"double", 1, 2}),
                         [](const ::testing::TestParamInfo<Mapping>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
