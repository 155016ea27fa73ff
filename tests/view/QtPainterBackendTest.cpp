// The QPainter backend on image surfaces: which pixels each primitive covers,
// the mix modes, text placement and the block transfer.

#include "view/QtPainterBackend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// White in Qt's layout with full alpha, as pixel() returns it for an opaque image. It is not
// interchangeable with the COLORREF constants below, which order their bytes differently.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Converts to Qt's pixel layout: a COLORREF has red in its low byte, a QRgb has blue there and the
// alpha on top. kRed is 0x0000FF and becomes 0xFFFF0000. Comparing a pixel with a raw COLORREF
// would never match, because the alpha is missing.
QRgb Rgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The tests rely on a new surface being white all over, since anything that is not white counts as
// ink. Small sizes keep a Dump readable when a check fails.
std::shared_ptr<QtPainterBackend> Surface(int w = 40, int h = 30, int dpi = 96)
{
    return QtPainterBackend::CreateImageSurface(w, h, dpi);
}

// Sets colour and style and leaves width and cosmetic at their defaults. A test that wants a wide
// line sets those two itself.
DevPen Pen(COLORREF c, int style = PS_SOLID)
{
    DevPen p;
    p.color = c;
    p.style = style;
    return p;
}

// The hatch matters for BS_HATCHED alone. For BS_PATTERN the caller has to add the pattern bits
// afterwards.
DevBrush Brush(COLORREF c, int style = BS_SOLID, int hatch = 0)
{
    DevBrush b;
    b.color = c;
    b.style = style;
    b.hatch = hatch;
    return b;
}

// The defaults paint plainly over what is there and leave the gaps of dashes, hatches and text
// unfilled, so a test names just the attributes it is about.
DevAttrs Attrs(int rop2 = R2_COPYPEN, int bkMode = TRANSPARENT, COLORREF bk = RGB(255, 255, 255))
{
    DevAttrs a;
    a.rop2 = rop2;
    a.bkMode = bkMode;
    a.bkColor = bk;
    return a;
}

// The face is also given as the resolved one, so the tests choose the font directly and no
// substitution takes part. A negative height is the character height, a positive one the cell
// height, and the escapement is in tenths of a degree.
DevFont Font(const char* face, double height, int escapement = 0)
{
    DevFont f;
    f.face = face;
    f.resolvedFace = face;
    f.height = height;
    f.escapement = escapement;
    return f;
}

// The point has to lie within the image; pixel() gives no meaningful colour outside it.
QRgb Px(const QtPainterBackend& b, int x, int y)
{
    return b.Image()->pixel(x, y);
}

/// Bounding box of everything that is not white; null when blank.
QRect InkBox(const QImage& img)
{
    // Starts as a null rectangle, which united() ignores, so the first ink pixel sets the box. A
    // QRect built from position and size includes its last column: QRect(2, 5, 8, 1) covers x = 2
    // to 9.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != kWhite) box = box.united(QRect(x, y, 1, 1));
    return box;
}

// Counts exact matches, so a blended or slightly different shade is left out. The colour has to be
// a QRgb, which is why callers pass a COLORREF through Rgb().
int Count(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}

/// The image as text, '.' for white and '#' for anything else.
std::string Dump(const QImage& img)
{
    // The leading line break puts the first row under the failure message and not behind it, so
    // the columns line up.
    std::string s = "\n";
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            s += img.pixel(x, y) == kWhite ? '.' : '#';
        s += '\n';
    }
    return s;
}

} // namespace

TEST(QtPainterBackendLines, SolidLineLeavesOutItsLastPixel)
{
    struct Case {
        POINT from, to;
        QRect ink;
        int pixels;
    };
    // A line from x = 2 to x = 10 covers 2 to 9, which is 8 pixels, and the end point stays blank.
    // The diagonal from (1, 1) to (5, 5) follows the same rule and ends at (4, 4): a box of 4 by 4
    // with just 4 black pixels in it.
    const Case cases[] = {
        {{2, 5}, {10, 5}, QRect(2, 5, 8, 1), 8},
        {{3, 2}, {3, 8}, QRect(3, 2, 1, 6), 6},
        {{1, 1}, {5, 5}, QRect(1, 1, 4, 4), 4},
    };
    for (const Case& c : cases) {
        auto s = Surface(20, 12);
        const POINT pts[] = {c.from, c.to};
        s->Polyline(pts, 2, Pen(kBlack), Attrs());
        EXPECT_EQ(InkBox(*s->Image()), c.ink) << Dump(*s->Image());
        EXPECT_EQ(Count(*s->Image(), Rgb(kBlack)), c.pixels);
    }
}

TEST(QtPainterBackendLines, TwoPixelLinesAlongARowOrColumnDrawWhatTheStrokeWould)
{
    // the fast bar must paint exactly the stroke's pixels: compared with the
    // same line as a three-point polyline, which is always stroked
    struct Case {
        POINT from, to;
    };
    // Rows and columns are drawn in both directions, because leaving out the end point could shift
    // the bar by a pixel when the line runs backwards. Then come a line one pixel long, one whose
    // ends coincide, and a slanted one that is neither row nor column.
    const Case cases[] = {{{5, 6}, {20, 6}}, {{20, 7}, {5, 7}}, {{6, 3}, {6, 20}}, {{7, 20}, {7, 3}},
                          {{9, 9}, {10, 9}}, {{9, 9}, {9, 9}},  {{4, 4}, {16, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " to " +
                     std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        DevPen pen = Pen(kRed);
        pen.cosmetic = false;
        pen.width = 2;
        auto bar = Surface(30, 25);
        const POINT two[] = {c.from, c.to};
        bar->Polyline(two, 2, pen, Attrs());
        auto stroke = Surface(30, 25);
        // Repeating the first point adds no length, so both calls describe the same line and
        // differ just in their number of points.
        const POINT three[] = {c.from, c.from, c.to};
        stroke->Polyline(three, 3, pen, Attrs());
        EXPECT_EQ(*bar->Image(), *stroke->Image()) << Dump(*bar->Image()) << "\n" << Dump(*stroke->Image());
    }
}

// Each dashed style is drawn twice, first with its gaps left open and then with them filled in
// red. The black pixels must be equally many both times, so the background mode cannot change the
// dashes themselves.
TEST(QtPainterBackendLines, StyledLinesHaveGapsThatAnOpaqueBackgroundFills)
{
    for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        SCOPED_TRACE(style);
        const POINT pts[] = {{0, 5}, {40, 5}};

        auto clear = Surface(40, 10);
        clear->Polyline(pts, 2, Pen(kBlack, style), Attrs(R2_COPYPEN, TRANSPARENT));
        const int inked = Count(*clear->Image(), Rgb(kBlack));
        // The bounds are wide on purpose: they ask for some ink and for some gaps, and do not fix
        // the lengths of the dashes.
        EXPECT_GT(inked, 5);
        EXPECT_LT(inked, 38) << Dump(*clear->Image());

        auto opaque = Surface(40, 10);
        opaque->Polyline(pts, 2, Pen(kBlack, style), Attrs(R2_COPYPEN, OPAQUE, kRed));
        EXPECT_EQ(Count(*opaque->Image(), Rgb(kBlack)), inked);
        // The line ends at x = 40, which is left out and also lies off the surface, so it covers x
        // = 0 to 39. Dashes and gaps together make 40 pixels, with no white left between them.
        EXPECT_EQ(Count(*opaque->Image(), Rgb(kBlack)) + Count(*opaque->Image(), Rgb(kRed)), 40);
    }
}

// Qt takes no pen of 2^15 pixels or more: it warns and draws one pixel wide.
// A pen that wide is drawn as wide as Qt allows, and Qt says nothing.
TEST(QtPainterBackendLines, APenTooWideForQtIsDrawnAsWideAsItCanBe)
{
    // Static because a message handler is a plain function pointer: its lambda cannot capture, but
    // it can reach a static variable. The list is cleared since it would otherwise keep the
    // messages of an earlier run in the same process.
    static QStringList said;
    said.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { said << message; });
    // The first width is 2^15, the first value Qt refuses. The others go on up to infinity, where
    // turning the width into an integer without limiting it first would be undefined.
    for (const double width : {32768.0, 65535.0 * 50, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(width);
        DevPen pen = Pen(kRed);
        pen.cosmetic = false;
        pen.width = width;
        auto s = Surface(40, 30);
        const POINT pts[] = {{0, 15}, {40, 15}};
        s->Polyline(pts, 2, pen, Attrs());
        // The line runs along the middle of a surface 30 high, so a pen of nearly 2^15 pixels
        // covers all 40 * 30 of it. A fallback to one pixel would leave a single row. An EXPECT is
        // used because leaving the test early would skip restoring the handler below, which
        // applies to the whole process.
        EXPECT_EQ(Count(*s->Image(), Rgb(kRed)), 40 * 30) << Dump(*s->Image());
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
}

// The rectangle needs the null brush as well as the null pen to stay invisible, since a missing
// outline does not stop the fill.
TEST(QtPainterBackendLines, NullPenDrawsNothing)
{
    auto s = Surface();
    const POINT pts[] = {{0, 0}, {30, 20}};
    s->Polyline(pts, 2, Pen(kBlack, PS_NULL), Attrs());
    s->Rectangle(RECT{2, 2, 20, 20}, Pen(kBlack, PS_NULL), Brush(kRed, BS_NULL), Attrs());
    EXPECT_TRUE(InkBox(*s->Image()).isNull()) << Dump(*s->Image());
}

TEST(QtPainterBackendShapes, RectangleLeavesOutItsRightAndBottomEdges)
{
    struct Case {
        const char* what;
        DevPen pen;
        DevBrush brush;
        QRect ink;
        QPoint inside;
        QRgb insideColour;
    };
    // For the rectangle from (10, 10) to (20, 16) the outline runs along x = 10 to 19 and y = 10
    // to 15, a box of 10 by 6. The fill without an outline ends a further pixel earlier each way,
    // at x = 18 and y = 14, which makes 9 by 5.
    const Case cases[] = {
        {"outline and fill", Pen(kBlack), Brush(kRed), QRect(10, 10, 10, 6), {15, 13}, Rgb(kRed)},
        {"outline only", Pen(kBlack), Brush(kRed, BS_NULL), QRect(10, 10, 10, 6), {15, 13}, kWhite},
        // without an outline the platform's shape is one pixel smaller
        {"fill only", Pen(kBlack, PS_NULL), Brush(kRed), QRect(10, 10, 9, 5), {10, 10}, Rgb(kRed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Surface();
        s->Rectangle(RECT{10, 10, 20, 16}, c.pen, c.brush, Attrs());
        EXPECT_EQ(InkBox(*s->Image()), c.ink) << Dump(*s->Image());
        EXPECT_EQ(Px(*s, c.inside.x(), c.inside.y()), c.insideColour);
        // The four corners are checked when there is an outline, because an outline whose sides
        // each leave out their last pixel could have a hole there while its ink box stays the
        // same.
        if (!c.pen.IsNull()) {
            for (QPoint corner : {QPoint(10, 10), QPoint(19, 10), QPoint(10, 15), QPoint(19, 15)})
                EXPECT_EQ(Px(*s, corner.x(), corner.y()), Rgb(kBlack)) << corner.x() << "," << corner.y();
        }
    }
}

// Red mixed by XOR with the white surface would come out as cyan, so finding pure red under
// R2_XORPEN shows that the mix mode is ignored here. The rectangle covers x = 3 to 6 and y = 4 to
// 8, which is 4 * 5 = 20 pixels.
TEST(QtPainterBackendShapes, FillRectCoversExactlyItsPixelsWhateverTheMixMode)
{
    for (int rop : {R2_COPYPEN, R2_XORPEN}) {
        auto s = Surface(12, 12);
        s->FillRect(RECT{3, 4, 7, 9}, Brush(kRed), Attrs(rop));
        EXPECT_EQ(InkBox(*s->Image()), QRect(3, 4, 4, 5)) << Dump(*s->Image());
        EXPECT_EQ(Count(*s->Image(), Rgb(kRed)), 20) << "rop " << rop;
    }
}

TEST(QtPainterBackendShapes, PolygonFillModeDecidesTheStarsMiddle)
{
    // a five-pointed star drawn in one stroke: its middle is wound twice
    std::vector<POINT> star;
    // Steps of 144 degrees go to every second of the five points, so the edges cross and enclose a
    // pentagon in the middle. Starting at -90 degrees puts the first point at the top, at (20, 16
    // - 14) = (20, 2), because y grows downwards.
    for (int k = 0; k < 5; ++k) {
        const double a = (-90 + 144 * k) * M_PI / 180;
        star.push_back({static_cast<LONG>(std::lround(20 + 14 * std::cos(a))),
                        static_cast<LONG>(std::lround(16 + 14 * std::sin(a)))});
    }
    struct Case {
        int mode;
        QRgb middle;
    };
    // The middle is wound twice: an even count is outside for ALTERNATE, while any count but zero
    // is inside for WINDING. The tip around (20, 5) is wound once and is filled in both modes.
    for (const Case& c : {Case{ALTERNATE, kWhite}, Case{WINDING, Rgb(kRed)}}) {
        auto s = Surface(40, 32);
        DevAttrs a = Attrs();
        a.polyFillMode = c.mode;
        s->Polygon(star.data(), static_cast<int>(star.size()), Pen(kBlack, PS_NULL), Brush(kRed), a);
        EXPECT_EQ(Px(*s, 20, 17), c.middle) << Dump(*s->Image());
        EXPECT_EQ(Px(*s, 20, 5), Rgb(kRed)) << "a point of the star";
    }
}

// On an opaque background hatch lines and ground share out all 16 * 16 = 256 pixels. On a
// transparent one the lines are equally many and the background colour, although still set, must
// not appear.
TEST(QtPainterBackendShapes, HatchShowsTheBackgroundOnlyWhenOpaque)
{
    for (int hatch : {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS}) {
        SCOPED_TRACE(hatch);
        auto opaque = Surface(16, 16);
        opaque->FillRect(RECT{0, 0, 16, 16}, Brush(kBlack, BS_HATCHED, hatch),
                         Attrs(R2_COPYPEN, OPAQUE, kRed));
        EXPECT_GT(Count(*opaque->Image(), Rgb(kBlack)), 0);
        EXPECT_EQ(Count(*opaque->Image(), Rgb(kBlack)) + Count(*opaque->Image(), Rgb(kRed)), 256);

        auto clear = Surface(16, 16);
        clear->FillRect(RECT{0, 0, 16, 16}, Brush(kBlack, BS_HATCHED, hatch),
                        Attrs(R2_COPYPEN, TRANSPARENT, kRed));
        EXPECT_EQ(Count(*clear->Image(), Rgb(kBlack)), Count(*opaque->Image(), Rgb(kBlack)));
        EXPECT_EQ(Count(*clear->Image(), Rgb(kRed)), 0);
    }
}

TEST(QtPainterBackendShapes, PatternBrushesTileFromTheDeviceOrigin)
{
    auto mono = std::make_shared<PatternBits>();
    mono->width = 2;
    mono->height = 2;
    mono->monochrome = true;
    // The pixels go row by row. In a monochrome pattern 1 takes the text colour and 0 the
    // background colour, so this one gives blue and green on the first row and green and blue on
    // the second.
    mono->pixels = {1, 0, 0, 1};
    auto colour = std::make_shared<PatternBits>(*mono);
    colour->monochrome = false;
    // A pattern in colour carries its own COLORREF values, and the text and background colours set
    // below must not affect it.
    colour->pixels = {kRed, kGreen, kBlue, kBlack};

    DevAttrs a = Attrs();
    a.textColor = kBlue;
    a.bkColor = kGreen;
    struct Case {
        std::shared_ptr<PatternBits> bits;
        QRgb at00, at10, at01, at11;
    };
    const Case cases[] = {
        {mono, Rgb(kBlue), Rgb(kGreen), Rgb(kGreen), Rgb(kBlue)},
        {colour, Rgb(kRed), Rgb(kGreen), Rgb(kBlue), Rgb(kBlack)},
    };
    for (const Case& c : cases) {
        auto s = Surface(8, 8);
        DevBrush b = Brush(0, BS_PATTERN);
        b.pattern = c.bits;
        // The fill starts at (1, 1) on purpose. If tiles began at the corner of the rectangle,
        // that pixel would show the pattern's (0, 0); counted from the device origin it shows (1,
        // 1), and (2, 2) shows (0, 0) again.
        s->FillRect(RECT{1, 1, 8, 8}, b, a);
        // (3, 3) repeats (1, 1) of the pattern, since tiles start at 0, 0
        EXPECT_EQ(Px(*s, 2, 2), c.at00);
        EXPECT_EQ(Px(*s, 3, 2), c.at10);
        EXPECT_EQ(Px(*s, 2, 3), c.at01);
        EXPECT_EQ(Px(*s, 3, 3), c.at11);
        EXPECT_EQ(Px(*s, 1, 1), c.at11);
        EXPECT_EQ(Px(*s, 0, 0), kWhite);
    }
}

// Each of these modes undoes itself when applied again, as needed to erase a shape by drawing it a
// second time. That holds only if both passes touch the same pixels equally often.
TEST(QtPainterBackendRop, MixingTwiceRestoresThePixels)
{
    for (int rop : {R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
        SCOPED_TRACE(rop);
        auto s = Surface(40, 30);
        // The left half is made blue so that the modes are tried over two different grounds.
        s->FillRect(RECT{0, 0, 20, 30}, Brush(kBlue), Attrs());
        // A deep copy, because Image() gives the surface's own picture, which the drawing below
        // changes.
        const QImage before = s->Image()->copy();
        const POINT line[] = {{2, 25}, {38, 2}};
        const auto draw = [&] {
            s->Rectangle(RECT{5, 5, 30, 20}, Pen(kRed), Brush(0, BS_NULL), Attrs(rop));
            s->Polyline(line, 2, Pen(kRed), Attrs(rop));
        };
        // A corner mixed by both of the sides that meet there would be back at its old colour
        // after one drawing. The slanted line passes none of the four corners, so they show the
        // rectangle's work alone.
        draw();
        // every corner is mixed once, not twice
        for (QPoint corner : {QPoint(5, 5), QPoint(29, 5), QPoint(5, 19), QPoint(29, 19)})
            EXPECT_NE(s->Image()->pixel(corner), before.pixel(corner)) << corner.x() << "," << corner.y();
        EXPECT_EQ(s->Image()->pixel(30, 12), before.pixel(30, 12)) << "right edge is outside";
        draw();
        EXPECT_TRUE(*s->Image() == before) << Dump(*s->Image());
    }
}

TEST(QtPainterBackendText, CjkTextDrawsAsQtDrawsTheFont)
{
    const char* text = "测井曲线";
    auto s = Surface(100, 30);
    const DevFont f = Font("WenQuanYi Zen Hei", -16);
    s->Text(POINT{4, 4}, TA_LEFT | TA_TOP, text, f, Attrs());
    const CSize extent = s->TextExtent(text, f);

    const QRect ink = InkBox(*s->Image());
    ASSERT_FALSE(ink.isNull());
    // Four full-width characters at 16 pixels should take about 64; the bound of 56 leaves room
    // for the font's own widths.
    EXPECT_GE(extent.cx, 4 * 14);
    // The box is one pixel larger than the measured extent each way, which lets the edges of the
    // glyphs reach slightly over it.
    EXPECT_TRUE(QRect(4, 4, extent.cx + 1, extent.cy + 1).contains(ink)) << Dump(*s->Image());

    // the same text drawn with Qt directly, its top at the reference point
    QImage expected(100, 30, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // comparison reads it.
        QPainter p(&expected);
        QFont qf("WenQuanYi Zen Hei");
        // Has to agree with the height of -16 above, a character height in pixels. Kerning is
        // switched off too, because different spacing between the glyphs would make the images
        // differ.
        qf.setPixelSize(16);
        qf.setKerning(false);
        p.setFont(qf);
        p.setPen(Qt::black);
        // drawText takes the baseline, while the backend was given the top of the text. The ascent
        // is added to bridge the two, rounded up so that the baseline falls on a whole pixel.
        p.drawText(QPointF(4, 4 + std::ceil(QFontMetricsF(qf).ascent())), QString::fromUtf8(text));
    }
    EXPECT_TRUE(*s->Image() == expected) << Dump(*s->Image()) << Dump(expected);
}

TEST(QtPainterBackendText, AlignmentPlacesTheReferencePoint)
{
    const DevFont f = Font("DejaVu Sans", -14);
    const char* text = "HHHH";
    auto probe = Surface();
    const CSize extent = probe->TextExtent(text, f);
    const DevTextMetrics m = probe->Metrics(f);

    // The reference point used below is the middle of a 120 by 80 surface, so the text has room on
    // whichever side the alignment puts it and no ink is cut off.
    const auto inkAt = [&](POINT ref, UINT align) {
        auto s = Surface(120, 80);
        s->Text(ref, align, text, f, Attrs());
        return InkBox(*s->Image());
    };
    const QRect topLeft = inkAt(POINT{60, 40}, TA_LEFT | TA_TOP);
    ASSERT_FALSE(topLeft.isNull());

    struct Case {
        UINT align;
        double dx, dy; // where the top-left of the text box goes, from the reference point
    };
    // The offsets are those of the text box from its place under TA_LEFT | TA_TOP. Right alignment
    // moves it left by the full width, centring by half of it, the baseline raises it by the
    // ascent and the bottom by the whole cell height.
    const Case cases[] = {
        {TA_CENTER | TA_TOP, -double(extent.cx / 2), 0},
        {TA_RIGHT | TA_TOP, -double(extent.cx), 0},
        {TA_LEFT | TA_BASELINE, 0, -m.ascent},
        {TA_LEFT | TA_BOTTOM, 0, -m.height},
        {TA_CENTER | TA_BASELINE, -double(extent.cx / 2), -m.ascent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        const QRect ink = inkAt(POINT{60, 40}, c.align);
        // Ink positions are compared with each other and not with the box, so the blank margin
        // around the glyphs cancels out. One pixel is allowed for rounding, and the size must stay
        // the same since alignment just moves the text.
        EXPECT_NEAR(ink.left() - topLeft.left(), c.dx, 1.0);
        EXPECT_NEAR(ink.top() - topLeft.top(), c.dy, 1.0);
        EXPECT_EQ(ink.size(), topLeft.size());
    }
}

TEST(QtPainterBackendText, EscapementTurnsTheTextCounterClockwise)
{
    auto s = Surface(60, 80);
    // An escapement of 900 is 90 degrees. Text that ran to the right of its reference point now
    // runs upwards from (30, 70), and what stood above the baseline lies to its left.
    s->Text(POINT{30, 70}, TA_LEFT | TA_BASELINE, "HHHH", Font("DejaVu Sans", -14, 900), Attrs());
    const QRect ink = InkBox(*s->Image());
    ASSERT_FALSE(ink.isNull());
    // the baseline runs up from the reference point, the letters stand to its left
    EXPECT_GT(ink.height(), 2 * ink.width()) << Dump(*s->Image());
    EXPECT_LE(ink.bottom(), 70);
    EXPECT_LE(ink.right(), 30);
}

TEST(QtPainterBackendText, OpaqueBackgroundFillsTheTextBox)
{
    // Spaces leave no ink of their own, so what is painted is the background alone and can be
    // compared exactly with the measured extent.
    auto s = Surface(60, 30);
    const DevFont f = Font("DejaVu Sans", -12);
    const CSize extent = s->TextExtent("   ", f);
    ASSERT_GT(extent.cx, 0);
    s->Text(POINT{5, 6}, TA_LEFT | TA_TOP, "   ", f, Attrs(R2_COPYPEN, OPAQUE, kRed));
    EXPECT_EQ(InkBox(*s->Image()), QRect(5, 6, extent.cx, extent.cy)) << Dump(*s->Image());
    EXPECT_EQ(Count(*s->Image(), Rgb(kRed)), extent.cx * extent.cy);
}

// A height of 20 asks for a cell, ascent and descent together, of about 20 pixels. A height of -20
// asks for characters of 20, and the cell around them comes out taller.
TEST(QtPainterBackendText, HeightSignChoosesCellOrCharacterHeight)
{
    auto s = Surface();
    const DevTextMetrics cell = s->Metrics(Font("DejaVu Sans", 20));
    const DevTextMetrics em = s->Metrics(Font("DejaVu Sans", -20));
    EXPECT_NEAR(cell.height, 20, 1);
    EXPECT_GT(em.height, 21);
    EXPECT_EQ(cell.height, cell.ascent + cell.descent);
    // The height of an extent is the cell height of the font and does not depend on which letters
    // are measured.
    EXPECT_EQ(s->TextExtent("Hg", Font("DejaVu Sans", 20)).cy, static_cast<LONG>(cell.height));
    EXPECT_GT(cell.aveCharWidth, 0);
}

TEST(QtPainterBackendSurface, BlitStretchesWithSharpPixels)
{
    // Four pixels of four colours are stretched from 2 by 2 to 8 by 8, so each becomes a block of
    // 4 by 4. Smooth scaling would blend the colours where blocks meet, and every pixel of each
    // block is compared to rule that out.
    auto src = Surface(2, 2);
    src->FillRect(RECT{0, 0, 1, 1}, Brush(kRed), Attrs());
    src->FillRect(RECT{1, 0, 2, 1}, Brush(kGreen), Attrs());
    src->FillRect(RECT{0, 1, 1, 2}, Brush(kBlue), Attrs());
    src->FillRect(RECT{1, 1, 2, 2}, Brush(kBlack), Attrs());

    auto dst = Surface(10, 10);
    dst->Blit(RECT{1, 1, 9, 9}, *src, RECT{0, 0, 2, 2}, SRCCOPY);
    const struct {
        QRect block;
        QRgb colour;
    } blocks[] = {{QRect(1, 1, 4, 4), Rgb(kRed)},
                  {QRect(5, 1, 4, 4), Rgb(kGreen)},
                  {QRect(1, 5, 4, 4), Rgb(kBlue)},
                  {QRect(5, 5, 4, 4), Rgb(kBlack)}};
    for (const auto& b : blocks)
        for (int y = b.block.top(); y <= b.block.bottom(); ++y)
            for (int x = b.block.left(); x <= b.block.right(); ++x)
                EXPECT_EQ(Px(*dst, x, y), b.colour) << x << "," << y;
    // The target rectangle leaves out its right and bottom edges like the others, so the copy
    // covers 1 to 8 each way and the border of the surface stays white.
    EXPECT_EQ(InkBox(*dst->Image()), QRect(1, 1, 8, 8));
}

TEST(QtPainterBackendSurface, CompatibleSurfaceIsWhiteWithTheSameResolution)
{
    // The resolution is 120 and not the helper's default of 96, so a new surface that fell back to
    // the default would be noticed.
    auto s = Surface(10, 10, 120);
    auto made = s->CreateCompatible(5, 4);
    // CreateCompatible returns the general backend, which has to be cast to reach the image. The
    // count of 5 * 4 = 20 white pixels covers the entire surface.
    auto* image = dynamic_cast<QtPainterBackend*>(made.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(made->Bounds(), CRect(0, 0, 5, 4));
    EXPECT_EQ(made->DpiX(), 120);
    EXPECT_EQ(made->DpiY(), 120);
    EXPECT_FALSE(made->IsPrinting());
    EXPECT_EQ(Count(*image->Image(), kWhite), 20);
}

TEST(QtPainterBackendSurface, ClipHoldsUntilRemoved)
{
    auto s = Surface(20, 20);
    // Right and bottom are left out here too: the clip lets through x = 5 to 9 and y = 5 to 7, a
    // box of 5 by 3. The second fill reaches all 20 * 20 = 400 pixels, which shows that a null
    // clip removes the limit.
    const RECT clip{5, 5, 10, 8};
    s->SetClip(&clip);
    s->FillRect(RECT{0, 0, 20, 20}, Brush(kRed), Attrs());
    EXPECT_EQ(InkBox(*s->Image()), QRect(5, 5, 5, 3));
    s->SetClip(nullptr);
    s->FillRect(RECT{0, 0, 20, 20}, Brush(kRed), Attrs());
    EXPECT_EQ(Count(*s->Image(), Rgb(kRed)), 400);
}

// The drawing calls have no result to check; the test is that they return without failing when
// there is no pixel to draw on. Measuring text still has to work, since an extent depends on the
// font and not on the size of the surface.
TEST(QtPainterBackendSurface, EmptySurfaceDropsEverything)
{
    auto s = Surface(0, 0);
    EXPECT_TRUE(s->Bounds().IsRectEmpty());
    const POINT pts[] = {{0, 0}, {5, 5}};
    s->Polyline(pts, 2, Pen(kBlack), Attrs());
    s->FillRect(RECT{0, 0, 5, 5}, Brush(kRed), Attrs());
    s->Text(POINT{0, 0}, TA_TOP, "x", Font("DejaVu Sans", -12), Attrs());
    EXPECT_GT(s->TextExtent("x", Font("DejaVu Sans", -12)).cx, 0);
}
