#include "PagedOutput.h"

#include "LogHeading.h"
#include "app/open/ViewOpener.h"
#include "app/options/OutputLimits.h"
#include "app/record/PageRecording.h"
#include "app/record/PieceWriter.h"
#include "app/record/RecordingSurface.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/DepthRatio.h"
#include "platform/CDC.h"
#include "platform/CPrintInfo.h"
#include "platform/GdiObjects.h"
#include "view/CVornView.h"
#include "view/PlotAccess.h"
#include "view/QtPainterBackend.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <future>

namespace {

/// The view's plot, when it lays itself out from its scale: only such a
/// plot has bands to repeat and a scale a ratio can set.
PlotAccess* LaidOutPlot(CVornView& view)
{
    PlotAccess* plot = view.Plot();
    return plot && plot->LaysOut() ? plot : nullptr;
}

constexpr int kScreenDpi = 96;
// the footer: one line of small text below the log, in logical units
constexpr int kFooterHeight = 18;
constexpr int kFooterText = 9;
// room kept below a plot and right of it, as the window keeps in device pixels
constexpr int kMarginRight = 20;
constexpr int kMarginBottom = 30;

// A DC in the view's mapping at dpi, on a backend: measuring only, or
// drawing one segment of a page.
struct ViewDC {
    CDC dc;
    ViewDC(CVornView& view, std::shared_ptr<DCBackend> backend) : dc(std::move(backend))
    {
        CPrintInfo info;
        view.OnPrepareDC(&dc, &info);
    }
    /// Measures only: no painter.
    ViewDC(CVornView& view, int dpi)
        : ViewDC(view, std::make_shared<QtPainterBackend>(nullptr, true, dpi, dpi))
    {
    }
    int Y(int lu) const
    {
        POINT p{0, lu};
        dc.LPtoDP(&p);
        return p.y;
    }
    int X(int lu) const
    {
        POINT p{lu, 0};
        dc.LPtoDP(&p);
        return p.x;
    }
};

// The backend of a page's segment: on the painter, placed at the
// segment's row, or into the recording. EndSegment puts the painter back.
std::shared_ptr<DCBackend> BeginSegment(QPainter* painter, PageRecording* recording,
                                        const PageRecording::Segment& s)
{
    if (recording) {
        recording->Begin(s);
        return std::make_shared<RecordingSurface>(*recording, s.dpi, s.printing, recording->Device(), s.page);
    }
    PageRecording::Place(*painter, s.y);
    auto backend = std::make_shared<QtPainterBackend>(painter, s.printing, s.dpi, s.dpi);
    if (s.page) backend->SetPage(*s.page);
    // a long log's colour fills draw a bar per row: a vector file gets a
    // shape per colour instead (an image paints them as they come)
    if (s.merge) backend->MergeFills(true);
    return backend;
}

void EndSegment(QPainter* painter, PageRecording* recording, DCBackend& backend)
{
    if (recording) {
        recording->End();
        return;
    }
    // the fills gathered last, before the painter's state changes
    static_cast<QtPainterBackend&>(backend).Flush();
    PageRecording::Unplace(*painter);
}

QString Depth(double d)
{
    return QString::number(d, 'f', 2);
}

/// One continuous page of exactly width x height device pixels at dpi: no
/// margins, and the size kept as it is (one near a standard paper would
/// otherwise snap to it).
void SetContinuousPage(QPdfWriter& pdf, int width, int height, int dpi)
{
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(double(width) / dpi, double(height) / dpi), QPageSize::Inch, QString(),
                              QPageSize::ExactMatch));
}

/// The SVG's size and view box, in pixels of a 96-dpi screen.
void SetSvgPage(QSvgGenerator& svg, QSize size)
{
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kScreenDpi);
}

} // namespace

bool WantsHeading(HeadingChoice choice, OutputKind kind)
{
    if (choice == HeadingChoice::Default) return kind != OutputKind::Png;
    return choice == HeadingChoice::Full;
}

struct PagedOutput::Layout {
    int plotDpi = kScreenDpi; ///< what the drawing is told, lower when narrowed to the page
    int width = 0;            ///< device pixels, margin included
    int bands = 0;
    int client = 0;
    int heading = 0;
    int footer = 0;
    int pageHeight = 0; ///< 0 for one page of the whole plot
    double pixelsPerUnit = 1;
    CRect plot;        ///< the manager's rectangle, logical units
    int clientTop = 0; ///< logical units
    HeadingContent headingContent;
    QString unit;
};

PagedOutput::PagedOutput(CVornView& view, const PrintSettings& settings, OutputKind kind)
    : m_view(view), m_plot(LaidOutPlot(view)), m_settings(settings),
      m_heading(WantsHeading(settings.heading, kind))
{
}

PagedOutput::~PagedOutput()
{
    RestoreScale();
}

bool PagedOutput::SetRatioScale(double magnification, QString& error)
{
    if (!m_plot || !(m_settings.ratio > 0)) return true;
    const CWellLog* log = m_plot->Log();
    const DepthUnit unit = RatioUnitOf(log ? log->GetHeader().indexUnit : std::string());
    const double wanted = StoredScaleForRatio(m_settings.ratio, unit, magnification);
    if (!RatioHeightFits(*m_plot, wanted, m_settings.ratio, error)) return false;
    const auto scale = static_cast<float>(wanted);
    if (!m_scaleSet) m_savedScale = m_plot->Scale();
    m_scaleSet = true;
    if (scale == m_plot->Scale()) return true;
    // the paper's own scale, given back when the output is done: not an
    // edit of the plot; nor are the grids that read at it
    m_plot->SetScale(scale);
    const DepthGridState grids = m_plot->DepthGrids();
    if (m_plot->FitDepthGrids() && !m_gridsSet) {
        m_savedGrids = grids;
        m_gridsSet = true;
    }
    m_view.PlotChanged();
    return true;
}

void PagedOutput::RestoreScale()
{
    if (!m_scaleSet || !m_plot) return;
    m_scaleSet = false;
    const bool grids = m_gridsSet;
    m_gridsSet = false;
    if (m_plot->Scale() == m_savedScale && !grids) return;
    m_plot->SetScale(m_savedScale);
    if (grids) m_plot->SetDepthGrids(m_savedGrids);
    m_view.PlotChanged();
}

bool PagedOutput::Prepare(int deviceDpi, int pageWidth, int pageHeight, QString& error)
{
    const CSize total = m_view.GetTotalSize();
    if (total.cx <= 0 || total.cy <= 0) {
        error = QString("the plot has no size (%1 x %2 pixels)").arg(total.cx).arg(total.cy);
        return false;
    }
    if (m_plot && m_settings.ratio > 0 && m_plot->IsDrawByTime()) {
        error = QStringLiteral("the plot is drawn by time; a paper ratio needs a depth");
        return false;
    }
    if (deviceDpi <= 0) {
        error = QStringLiteral("the page has no resolution to draw at");
        return false;
    }
    auto layout = std::make_unique<Layout>();
    Layout& l = *layout;
    l.plotDpi = deviceDpi;

    // the plot's width on this device, before any narrowing
    const auto widthAt = [&](int dpi) {
        if (!m_plot) return static_cast<int>(std::ceil(double(total.cx) * dpi / kScreenDpi));
        const ViewDC measure(m_view, dpi);
        return measure.X(m_plot->PlotRect().right) + (kMarginRight * dpi + kScreenDpi - 1) / kScreenDpi;
    };
    if (pageWidth > 0) {
        const int wide = widthAt(deviceDpi);
        // a plot wider than the paper is drawn smaller, lettering and all;
        // a ratio still holds, as its scale is set for the smaller drawing
        if (wide > pageWidth)
            l.plotDpi = std::max(1, static_cast<int>(static_cast<qint64>(deviceDpi) * pageWidth / wide));
    }
    {
        const ViewDC measure(m_view, l.plotDpi);
        constexpr int kLong = 100000;
        l.pixelsPerUnit = double(measure.Y(kLong) - measure.Y(0)) / kLong;
    }
    if (!SetRatioScale(l.pixelsPerUnit * kScreenDpi / deviceDpi, error)) return false;

    ViewDC measure(m_view, l.plotDpi);
    const int marginBottom = (kMarginBottom * l.plotDpi + kScreenDpi - 1) / kScreenDpi;
    if (m_plot) {
        l.plot = m_plot->PlotRect();
        l.clientTop = l.plot.top + m_plot->TitleHeight();
        if (!m_plot->ClientTop(l.clientTop)) l.plot.bottom = l.clientTop;
        l.width = widthAt(l.plotDpi);
        l.bands = measure.Y(l.clientTop);
        l.client = std::max(0, measure.Y(l.plot.bottom) + marginBottom - l.bands);
        const CWellLog* log = m_plot->Log();
        if (m_heading && log) {
            l.headingContent = HeadingOf(log->GetHeader());
            const LogHeading heading(l.headingContent, l.plot.Width());
            // below the same margin that the plot keeps above its title band
            const int height = heading.Height(measure.dc);
            if (height > 0) l.heading = measure.Y(l.plot.top + height) - measure.Y(0);
        }
        if (log && !m_plot->IsDrawByTime()) {
            l.unit = QString::fromStdString(DepthUnitText(log->GetHeader().indexUnit));
        }
    } else {
        // a view with no plot of ours: the whole drawing runs on, with no bands to repeat
        l.width = widthAt(l.plotDpi);
        l.client = static_cast<int>(std::ceil(double(total.cy) * l.plotDpi / kScreenDpi));
        l.plot = CRect(0, 0, static_cast<int>(l.width / l.pixelsPerUnit), 0);
    }
    l.footer = measure.Y(kFooterHeight) - measure.Y(0);

    PageInput input;
    input.heading = l.heading;
    input.bands = l.bands;
    input.client = l.client;
    input.footer = l.footer;
    input.pageHeight = pageHeight;
    l.pageHeight = pageHeight;
    m_roundRows.clear();
    if (pageHeight > 0 && !PlanBreaks(l, input, error)) return false;
    std::string cause;
    if (!PlanPages(input, m_plan, cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    m_layout = std::move(layout);
    return true;
}

double PagedOutput::DepthAtRow(int row) const
{
    if (!m_plot || !m_layout) return 0;
    return m_plot->DepthAtRow(row, m_layout->pixelsPerUnit);
}

double PagedOutput::PageDepth(int row) const
{
    const auto round = m_roundRows.find(row);
    return round != m_roundRows.end() ? round->second : DepthAtRow(row);
}

bool PagedOutput::PlanBreaks(const Layout& l, PageInput& input, QString& error)
{
    if (!m_plot) return true;
    const double start = m_plot->StartDepth();
    const double end = m_plot->EndDepth();
    const double scale = m_plot->Scale();
    if (!(scale > 0) || !(end > start) || !(l.pixelsPerUnit > 0)) return true;
    // the depth at a row is the plot's own rule; the row of a depth is the
    // one whose depth is nearest, so the footer reads the round figure
    const double rowsPerDepth = l.pixelsPerUnit * 1000.0 / scale;
    const auto rowOf = [&](double depth) {
        const double guess = std::round((depth - start) * rowsPerDepth);
        if (!(std::fabs(guess) < 1e9)) return -1;
        int best = static_cast<int>(guess);
        for (const int r : {best - 1, best + 1})
            if (std::fabs(m_plot->DepthAtRow(r, l.pixelsPerUnit) - depth) <
                std::fabs(m_plot->DepthAtRow(best, l.pixelsPerUnit) - depth))
                best = r;
        return best;
    };
    const int later = input.pageHeight - input.bands - input.footer;
    const double overlap = std::max(0.0, m_settings.overlap);
    input.overlap = overlap > 0 ? std::max(1, static_cast<int>(std::lround(overlap * rowsPerDepth))) : 0;
    if (overlap > 0 && input.overlap >= later) {
        const QString unit = l.unit.isEmpty() ? QString() : QLatin1Char(' ') + l.unit;
        error = QString("an overlap of %1%3 is more than a page holds of the log (%2%3)")
                    .arg(overlap, 0, 'g', 6)
                    .arg(later / rowsPerDepth, 0, 'f', 2)
                    .arg(unit);
        return false;
    }
    // Pages break at the numbered lines of the depth grid, the major step,
    // so that each page runs from one number to another; a page too short
    // for one major step breaks at the next step the grid has that fits, as
    // does one whose overlap leaves too little room for it.
    const DepthGridState grids = m_plot->DepthGrids();
    double step = 0;
    for (const float s : {grids.steps[2], grids.steps[1], grids.steps[0]}) {
        if (s > 0 && std::isfinite(s) && s * rowsPerDepth <= later - input.overlap) {
            step = s;
            break;
        }
    }
    // a grid so fine that the breaks would outnumber the rows is no help
    if (!(step > 0) || (end - start) / step > l.client) return true;
    for (double k = std::ceil(start / step); k * step < end; ++k) {
        const int row = rowOf(k * step);
        if (row > 0 && row < l.client && (input.breaks.empty() || row > input.breaks.back())) {
            input.breaks.push_back(row);
            m_roundRows[row] = k * step;
            // the next page begins at the depth the overlap goes back to
            if (input.overlap > 0) {
                input.overlapTops.push_back(rowOf(k * step - overlap));
                m_roundRows.emplace(input.overlapTops.back(), k * step - overlap);
            }
        }
    }
    return true;
}

QString PagedOutput::RangeText(int page) const
{
    if (!m_plot || !m_layout || page < 0 || page >= static_cast<int>(m_plan.pages.size())) return {};
    const PageSlice& s = m_plan.pages[static_cast<size_t>(page)];
    if (s.clientBottom <= s.clientTop) return {};
    // the margin below the plot shows no log
    const double end = std::min(PageDepth(s.clientBottom), static_cast<double>(m_plot->EndDepth()));
    QString range =
        QCoreApplication::translate("PagedOutput", "%1 to %2").arg(Depth(PageDepth(s.clientTop)), Depth(end));
    if (!m_layout->unit.isEmpty()) range += QLatin1Char(' ') + m_layout->unit;
    return range;
}

QString PagedOutput::PageText(int page) const
{
    return QCoreApplication::translate("PagedOutput", "page %1 of %2").arg(page + 1).arg(m_plan.pages.size());
}

void PagedOutput::DrawPlotRows(QPainter* painter, PageRecording* recording, int top, int bottom, int at,
                               int page) const
{
    if (bottom <= top) return;
    PageRecording::Segment segment;
    segment.y = at;
    segment.dpi = m_layout->plotDpi;
    // SetPage moves the rows to the device's origin; the placing puts them at 'at'
    segment.page = CRect(0, top, m_layout->width, bottom);
    segment.merge = true;
    const std::shared_ptr<DCBackend> backend = BeginSegment(painter, recording, segment);
    {
        CDC dc(backend);
        // the client's rows of a page end where its paper does
        dc.SetSheetEdges(top >= m_layout->bands);
        CPrintInfo info;
        info.m_nCurPage = page + 1;
        m_view.OnPrepareDC(&dc, &info);
        CRect drawn(0, top, m_layout->width, bottom);
        dc.DPtoLP(&drawn);
        info.m_rectDraw = drawn;
        m_view.OnDraw(&dc);
    }
    EndSegment(painter, recording, *backend);
}

void PagedOutput::DrawHeading(QPainter* painter, PageRecording* recording) const
{
    PageRecording::Segment segment;
    segment.dpi = m_layout->plotDpi;
    const std::shared_ptr<DCBackend> backend = BeginSegment(painter, recording, segment);
    {
        ViewDC out(m_view, backend);
        const LogHeading heading(m_layout->headingContent, m_layout->plot.Width());
        heading.Draw(out.dc, POINT{m_layout->plot.left, m_layout->plot.top});
    }
    EndSegment(painter, recording, *backend);
}

void PagedOutput::DrawFooter(QPainter* painter, PageRecording* recording, int index) const
{
    PageRecording::Segment segment;
    segment.y = m_layout->pageHeight - m_layout->footer;
    segment.dpi = m_layout->plotDpi;
    const std::shared_ptr<DCBackend> backend = BeginSegment(painter, recording, segment);
    {
        ViewDC out(m_view, backend);
        CDC& dc = out.dc;
        LOGFONT lf{};
        lf.lfHeight = -kFooterText;
        lf.lfWeight = FW_NORMAL;
        SetFaceNameUtf8(lf, "Sans Serif");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(0);
        const int left = m_layout->plot.left;
        const int right = m_layout->plot.right;
        const int y = 4;
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.TextOut(left, y, RangeText(index).toUtf8().constData(), -1);
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(right, y, PageText(index).toUtf8().constData(), -1);
        dc.SelectObject(old);
    }
    EndSegment(painter, recording, *backend);
}

void PagedOutput::DrawPage(QPainter* painter, PageRecording* recording, int index) const
{
    const Layout& l = *m_layout;
    const PageSlice& s = m_plan.pages[static_cast<size_t>(index)];
    const int height = l.pageHeight > 0 ? l.pageHeight : l.heading + l.bands + l.client;
    if (recording) {
        recording->FillPage(QRect(0, 0, l.width, height), Qt::white);
    } else {
        painter->fillRect(QRect(0, 0, l.width, height), Qt::white);
    }
    int y = 0;
    if (s.heading && l.heading > 0) {
        DrawHeading(painter, recording);
        y += l.heading;
    }
    DrawPlotRows(painter, recording, 0, l.bands, y, index);
    y += l.bands;
    DrawPlotRows(painter, recording, l.bands + s.clientTop, l.bands + s.clientBottom, y, index);
    if (m_plan.footed) DrawFooter(painter, recording, index);
}

void PagedOutput::MeasureLettering(double& width, int& smallest) const
{
    width = m_view.GetTotalSize().cx;
    smallest = 0;
    if (!m_plot) return;
    const ViewDC measure(m_view, kScreenDpi);
    width = measure.X(m_plot->PlotRect().right) + kMarginRight;
    smallest = m_plot->SmallestTextHeight();
}

PaperChoice PagedOutput::ChoosePaper() const
{
    double width = 0;
    int smallest = 0;
    MeasureLettering(width, smallest);
    return ::ChoosePaper(width, smallest, m_settings);
}

PaperChoice PagedOutput::KeepPaper() const
{
    double width = 0;
    int smallest = 0;
    MeasureLettering(width, smallest);
    return ::KeepPaper(width, smallest, m_settings);
}

bool PagedOutput::WritePdf(QPdfWriter& pdf, QStringList& remarks, QString& error)
{
    const int dpi = pdf.resolution();
    if (m_settings.paper != Paper::Continuous) {
        const PaperChoice choice = ChoosePaper();
        m_settings.paper = choice.paper;
        m_settings.orientation = choice.orientation;
        if (!choice.remark.isEmpty()) remarks << choice.remark;
        const QPageLayout::Orientation o = m_settings.orientation == PaperOrientation::Landscape
                                               ? QPageLayout::Landscape
                                               : QPageLayout::Portrait;
        pdf.setPageLayout(
            QPageLayout(QPageSize(PageSizeIdOf(m_settings.paper)), o,
                        QMarginsF(kPaperMarginMm, kPaperMarginMm, kPaperMarginMm, kPaperMarginMm),
                        QPageLayout::Millimeter));
        const QRect paper = pdf.pageLayout().paintRectPixels(dpi);
        if (!Prepare(dpi, paper.width(), paper.height(), error)) return false;
    } else {
        if (!Prepare(dpi, 0, 0, error)) return false;
        const Layout& l = *m_layout;
        const int whole = l.heading + l.bands + l.client;
        const int limit = static_cast<int>(std::floor(kMaxPdfPagePoints / 72.0 * dpi));
        int pageHeight = whole;
        if (whole > limit) {
            // one page that long is more than readers open; cut it as paper would be
            if (!Prepare(dpi, 0, limit, error)) return false;
            pageHeight = limit;
            remarks << QString("the plot is %1 pt long, more than the %2 pt a PDF page can be; it is cut "
                               "into %3 pages, each with the title and header bands")
                           .arg(qRound(whole * 72.0 / dpi))
                           .arg(kMaxPdfPagePoints, 0, 'f', 0)
                           .arg(m_plan.pages.size());
        }
        SetContinuousPage(pdf, m_layout->width, pageHeight, dpi);
    }
    QPainter painter;
    if (!painter.begin(&pdf)) {
        error = QStringLiteral("cannot start a PDF page");
        return false;
    }
    for (size_t i = 0; i < m_plan.pages.size(); ++i) {
        if (i > 0 && !pdf.newPage()) {
            painter.end();
            error = QStringLiteral("cannot start page %1").arg(i + 1);
            return false;
        }
        DrawPage(&painter, nullptr, static_cast<int>(i));
    }
    painter.end();
    return true;
}

bool PagedOutput::WritePdf(QByteArray& bytes, int dpi, const std::function<void(QPdfWriter&)>& setup,
                           QStringList& remarks, QString& error, int threads,
                           const std::function<void(QByteArray&)>& written)
{
    bytes.clear();
    const auto once = [&] {
        const std::future<void> module = PieceWriter::LoadPdfModuleAhead();
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setResolution(dpi);
            setup(pdf);
            if (!WritePdf(pdf, remarks, error)) return false;
        }
        if (written) written(bytes);
        PieceWriter::SettleInPlace(bytes);
        return true;
    };
    if (m_settings.paper != Paper::Continuous) return once();
    if (!Prepare(dpi, 0, 0, error)) return false;
    const Layout& l = *m_layout;
    const int whole = l.heading + l.bands + l.client;
    // a page too long for readers is cut into pages, as above
    if (whole > static_cast<int>(std::floor(kMaxPdfPagePoints / 72.0 * dpi))) return once();
    const QSize size(l.width, whole);
    const auto configure = [&](QPdfWriter& pdf) {
        pdf.setResolution(dpi);
        setup(pdf);
        SetContinuousPage(pdf, size.width(), size.height(), dpi);
    };
    const auto draw = [&](PageRecording& page) { DrawPage(nullptr, &page, 0); };
    if (!PieceWriter(threads).WritePdf(size, draw, configure, bytes, written)) {
        error = QStringLiteral("cannot start a PDF page");
        return false;
    }
    return true;
}

bool PagedOutput::Print(QPrinter& printer, int& pages, QString& error)
{
    pages = 0;
    const int dpi = printer.resolution();
    const QRect paper = printer.pageLayout().paintRectPixels(dpi);
    if (dpi <= 0 || paper.width() <= 0 || paper.height() <= 0) {
        error = QStringLiteral("the printer's page has no room to print on");
        return false;
    }
    if (!Prepare(dpi, paper.width(), paper.height(), error)) return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("cannot start printing");
        return false;
    }
    for (size_t i = 0; i < m_plan.pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            error = QStringLiteral("cannot start page %1").arg(i + 1);
            return false;
        }
        DrawPage(&painter, nullptr, static_cast<int>(i));
        ++pages;
    }
    painter.end();
    return true;
}

bool PagedOutput::WriteSvg(QSvgGenerator& svg, QString& error)
{
    if (!Prepare(kScreenDpi, 0, 0, error)) return false;
    const Layout& l = *m_layout;
    const QSize size(l.width, l.heading + l.bands + l.client);
    SetSvgPage(svg, size);
    QPainter painter;
    if (!painter.begin(&svg)) {
        error = QStringLiteral("cannot start an SVG drawing");
        return false;
    }
    DrawPage(&painter, nullptr, 0);
    painter.end();
    return true;
}

bool PagedOutput::WriteSvg(QByteArray& bytes, const std::function<void(QSvgGenerator&)>& setup,
                           QString& error, int threads)
{
    if (!Prepare(kScreenDpi, 0, 0, error)) return false;
    const Layout& l = *m_layout;
    const QSize size(l.width, l.heading + l.bands + l.client);
    const auto configure = [&](QSvgGenerator& svg) {
        SetSvgPage(svg, size);
        setup(svg);
    };
    const auto draw = [&](PageRecording& page) { DrawPage(nullptr, &page, 0); };
    if (!PieceWriter(threads).WriteSvg(size, draw, configure, bytes)) {
        error = QStringLiteral("cannot start an SVG drawing");
        return false;
    }
    return true;
}

bool PagedOutput::RenderImage(QImage& image, QString& error)
{
    const int dpi = m_settings.dpi;
    if (!Prepare(dpi, 0, 0, error)) return false;
    const Layout& l = *m_layout;
    const int w = l.width;
    const qint64 h = qint64(l.heading) + l.bands + l.client;
    if (w > kMaxImageSide || h > kMaxImageSide || qint64(w) * h > kMaxImagePixels) {
        error = QString("the plot is too large for an image (%1 x %2 pixels at %3 dpi); "
                        "show less with --start and --end, or take a smaller --dpi or ratio")
                    .arg(w)
                    .arg(h)
                    .arg(dpi);
        return false;
    }
    image = QImage(w, static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull()) {
        error = QString("not enough memory for an image of %1 x %2 pixels").arg(w).arg(h);
        return false;
    }
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    DrawPage(&painter, nullptr, 0);
    return true;
}
