/*
 * Turns a plot view into the bytes of a PNG, SVG or PDF and puts them on disk. WriteTo runs Render
 * first and touches the target only with a finished result, so a failed render leaves an existing
 * file as it was. Render picks one routine by m_format, and each routine reports a failure through
 * its return value and the error text. A plain PNG at screen resolution is painted here straight
 * from the view, while the other cases go through PagedOutput with the job's settings.
 */
#include "RenderJob.h"

#include "BandPainter.h"
#include "PagedOutput.h"
#include "PngEncoder.h"

#include "view/CVornView.h"
#include "view/QtPainterBackend.h"

#include "host/archive/CFile.h"
#include "host/archive/AtomicFile.h"
#include "platform/CDC.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
// 96 dots per inch over 0.0254 m per inch is 3779.5, rounded to a whole number because QImage
// takes an integer.
constexpr int kDotsPerMeterAt96Dpi = 3780;

// Serves as a guard for SVG and PDF, which drop the total afterwards; the plain PNG also takes its
// image size from it.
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

// The path is put before a render error only, since the messages of WriteAtomically name the file
// themselves.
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
    // Cleared on each render, so remarks of an earlier one do not pile up; only the PDF branch
    // adds to them.
    m_remarks.clear();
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
    // The direct path below knows only the bare plot at 96 dpi, so a heading, another resolution
    // or a depth ratio each need the paged one.
    if (WantsHeading(m_settings.heading, OutputKind::Png) || m_settings.dpi != kScreenDpi || m_settings.ratio > 0)
        return RenderPagedPng(bytes, error);
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    const int w = total.cx;
    const int h = total.cy;
    // The area is multiplied in 64 bits, so the test itself cannot overflow. It runs before the
    // image is allocated.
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
    // the painter lays the white paper, band by band
    image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);

    // The image has to start at the plot's origin, so the view is scrolled there for the painting
    // and then put back where the user had it.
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

bool RenderJob::RenderPagedPng(QByteArray& bytes, QString& error)
{
    QImage image;
    if (!PagedOutput(m_view, m_settings, OutputKind::Png).RenderImage(image, error)) return false;
    if (!PngEncoder().Encode(image, bytes)) {
        error = QStringLiteral("cannot encode the image as PNG");
        return false;
    }
    return true;
}

bool RenderJob::PrintPages(CVornView& view, QPrinter& printer, const PrintSettings& settings, int& pages,
                           QString& error)
{
    return PagedOutput(view, settings, OutputKind::Print).Print(printer, pages, error);
}

bool RenderJob::RenderSvg(QByteArray& bytes, QString& error)
{
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    // Declared before the generator, so the buffer is destroyed after the object that writes to
    // it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QString::fromUtf8(m_view.GetName()));
    svg.setDescription(QStringLiteral("telvan " TELVAN_VERSION));
    // the size, the view box and the drawing, heading and all
    return PagedOutput(m_view, m_settings, OutputKind::Svg).WriteSvg(svg, error);
}

bool RenderJob::RenderPdf(QByteArray& bytes, QString& error)
{
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDpi);
    pdf.setTitle(QString::fromUtf8(m_view.GetName()));
    pdf.setCreator(QStringLiteral("telvan " TELVAN_VERSION));
    // the paper (or one page of the plot's size), the pages and their drawing
    return PagedOutput(m_view, m_settings, OutputKind::Pdf).WritePdf(pdf, m_remarks, error);
}

bool RenderJob::WriteAtomically(const QString& path, const QByteArray& bytes, QString& error)
{
    // A bare name such as plot.png resolves against the current directory, so the folder tested
    // below is never an empty string.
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
    // canonicalFilePath is empty for a file that does not exist; without the first test, two
    // missing files would compare as the same one.
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}
