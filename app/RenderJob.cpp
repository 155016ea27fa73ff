#include "RenderJob.h"

#include "BandPainter.h"
#include "PngEncoder.h"

#include "view/CVornView.h"
#include "view/QtPainterBackend.h"

#include "host/archive/CFile.h"
#include "host/archive/AtomicFile.h"
#include "platform/CDC.h"
#include "platform/CPrintInfo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <memory>
#include <string>

namespace {

// The view maps 96 logical units to an inch at zoom 100; its scroll size is
// in pixels of a 96-dpi screen.
constexpr int kScreenDpi = 96;
constexpr int kPdfDpi = 600;
constexpr int kDotsPerMeterAt96Dpi = 3780;

bool PlotSize(CVornView& view, CSize& total, QString& error)
{
    total = view.GetTotalSize();
    if (total.cx <= 0 || total.cy <= 0) {
        error = QString("the plot has no size (%1 x %2 pixels)").arg(total.cx).arg(total.cy);
        return false;
    }
    return true;
}

} // namespace

bool RenderJob::WriteTo(const QString& path, QString& error)
{
    QByteArray bytes;
    if (!Render(bytes, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    return WriteAtomically(path, bytes, error);
}

bool RenderJob::Render(QByteArray& bytes, QString& error)
{
    switch (m_format) {
    case OutputFormat::Png:
        return RenderPng(bytes, error);
    case OutputFormat::Svg:
        return RenderSvg(bytes, error);
    case OutputFormat::Pdf:
        return RenderPdf(bytes, error);
    }
    error = QStringLiteral("unknown format");
    return false;
}

bool RenderJob::RenderPng(QByteArray& bytes, QString& error)
{
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    const int w = total.cx;
    const int h = total.cy;
    if (w > kMaxImageSide || h > kMaxImageSide || qint64(w) * h > kMaxImagePixels) {
        error = QString("the plot is too large for an image (%1 x %2 pixels); "
                        "show less with --start and --end, fit it with --height, or take a smaller --zoom")
                    .arg(w)
                    .arg(h);
        return false;
    }
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull()) {
        error = QString("not enough memory for an image of %1 x %2 pixels").arg(w).arg(h);
        return false;
    }
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);

    const CPoint scroll = m_view.GetScrollPosition();
    m_view.ScrollToPosition(CPoint(0, 0));
    BandPainter().Paint(m_view, image);
    m_view.ScrollToPosition(scroll);

    if (!PngEncoder().Encode(image, bytes)) {
        error = QStringLiteral("cannot encode the image as PNG");
        return false;
    }
    return true;
}

void RenderJob::DrawBand(CVornView& view, QPainter& painter, int dpi, const CRect& band, int page, bool paged)
{
    // the band of the page before moved the painter's origin
    if (paged) painter.resetTransform();
    // paper is white; an SVG viewer would otherwise show its own background
    painter.fillRect(QRect(0, 0, band.Width(), band.Height()), Qt::white);
    auto backend = std::make_shared<QtPainterBackend>(&painter, true, dpi, dpi);
    if (paged) backend->SetPage(band);
    CDC dc(backend);
    CPrintInfo info;
    info.m_nCurPage = page;
    view.OnPrepareDC(&dc, &info);
    CRect drawn = band;
    dc.DPtoLP(&drawn);
    info.m_rectDraw = drawn;
    view.OnDraw(&dc);
}

bool RenderJob::PaintOnto(QPaintDevice& device, const QString& startError, int dpi, QString& error)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        error = startError;
        return false;
    }
    const QRect whole = painter.viewport();
    DrawBand(m_view, painter, dpi, CRect(0, 0, whole.width(), whole.height()), 1, false);
    painter.end();
    return true;
}

bool RenderJob::PrintPages(CVornView& view, QPrinter& printer, int& pages, QString& error)
{
    pages = 0;
    CSize total;
    if (!PlotSize(view, total, error)) return false;
    const int dpi = printer.resolution();
    const QRect paper = printer.pageLayout().paintRectPixels(dpi);
    if (dpi <= 0 || paper.width() <= 0 || paper.height() <= 0) {
        error = QStringLiteral("the printer's page has no room to print on");
        return false;
    }
    // the view's pixels are 96 to the inch; a plot wider than the page is
    // printed at the resolution that makes it as wide as the page
    int plotDpi = dpi;
    if (static_cast<qint64>(total.cx) * dpi > static_cast<qint64>(paper.width()) * kScreenDpi)
        plotDpi = std::max(1, static_cast<int>(static_cast<qint64>(paper.width()) * kScreenDpi / total.cx));
    const qint64 height = (static_cast<qint64>(total.cy) * plotDpi + kScreenDpi - 1) / kScreenDpi;
    const qint64 count = (height + paper.height() - 1) / paper.height();
    constexpr qint64 kMaxPages = 10000;
    if (count > kMaxPages) {
        error = QString("the plot would take %1 pages; print less with a shorter depth window").arg(count);
        return false;
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("cannot start printing");
        return false;
    }
    const int width = std::min(paper.width(), static_cast<int>(
                                                  (static_cast<qint64>(total.cx) * plotDpi + kScreenDpi - 1) /
                                                  kScreenDpi));
    for (qint64 page = 0; page < count; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            error = QStringLiteral("cannot start page %1").arg(page + 1);
            return false;
        }
        const int top = static_cast<int>(page * paper.height());
        DrawBand(view, painter, plotDpi, CRect(0, top, width, top + paper.height()),
                 static_cast<int>(page + 1), true);
        ++pages;
    }
    painter.end();
    return true;
}

bool RenderJob::RenderSvg(QByteArray& bytes, QString& error)
{
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(total.cx, total.cy));
    svg.setViewBox(QRect(0, 0, total.cx, total.cy));
    svg.setResolution(kScreenDpi);
    svg.setTitle(QString::fromUtf8(m_view.GetName()));
    svg.setDescription(QStringLiteral("telvan " TELVAN_VERSION));
    return PaintOnto(svg, QStringLiteral("cannot start an SVG drawing"), svg.resolution(), error);
}

bool RenderJob::RenderPdf(QByteArray& bytes, QString& error)
{
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDpi);
    // exact: a size near a standard paper would otherwise snap to it
    pdf.setPageSize(QPageSize(QSizeF(double(total.cx) / kScreenDpi, double(total.cy) / kScreenDpi),
                              QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QString::fromUtf8(m_view.GetName()));
    pdf.setCreator(QStringLiteral("telvan " TELVAN_VERSION));
    return PaintOnto(pdf, QStringLiteral("cannot start a PDF page"), pdf.resolution(), error);
}

bool RenderJob::WriteAtomically(const QString& path, const QByteArray& bytes, QString& error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        error = QString("%1: cannot write: the folder %2 does not exist")
                    .arg(path, QDir::toNativeSeparators(folder));
        return false;
    }
    if (info.isDir()) {
        error = QString("%1: cannot write: it is a folder").arg(path);
        return false;
    }
    // the project's one writer of whole files; its messages name the file
    std::string cause;
    const QByteArray name = QFile::encodeName(path);
    const auto write = [&](CFile& file) { file.Write(bytes.constData(), static_cast<UINT>(bytes.size())); };
    if (WriteFileAtomically(name.constData(), write, &cause)) return true;
    error = QString::fromLocal8Bit(cause.data(), static_cast<qsizetype>(cause.size()));
    return false;
}

bool RenderJob::SameFile(const QString& output, const QString& other)
{
    const QString canonical = QFileInfo(output).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}
