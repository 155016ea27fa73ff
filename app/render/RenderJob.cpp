#include "RenderJob.h"

#include "BandPainter.h"
#include "LargeImage.h"
#include "PngEncoder.h"
#include "app/paper/PagedOutput.h"

#include "view/CVornView.h"
#include "view/QtPainterBackend.h"

#include "host/archive/AtomicFile.h"
#include "host/archive/CFile.h"
#include "platform/CDC.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    if (total.cx > RenderJob::kMaxPlotSide || total.cy > RenderJob::kMaxPlotSide) {
        error = QString("the plot is too large to draw (%1 x %2 pixels; at most %3 a side); show less with "
                        "--start and --end, or take a larger --scale")
                    .arg(total.cx)
                    .arg(total.cy)
                    .arg(RenderJob::kMaxPlotSide);
        return false;
    }
    return true;
}

// The view's name as the document's title: printable, and no longer than
// a drawn text, since it comes from the well's header.
QString DocumentTitle(CVornView& view)
{
    QString title = QtPainterBackend::PrintableText(QString::fromUtf8(view.GetName()));
    constexpr qsizetype kMaxTitle = 256;
    if (title.size() > kMaxTitle) {
        title.truncate(kMaxTitle - 1);
        if (title.back().isHighSurrogate()) title.chop(1);
        title += QChar(0x2026);
    }
    return title;
}

} // namespace

bool RenderJob::WriteTo(const QString& path, QString& error)
{
    QByteArray bytes;
    if (!Render(bytes, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    if (path == QLatin1String("-")) return WriteToStandardOutput(bytes, error);
    return WriteAtomically(path, bytes, error);
}

bool RenderJob::WriteToStandardOutput(const QByteArray& bytes, QString& error)
{
    // a pipe that closes early must not pass for a whole image
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
            static_cast<size_t>(bytes.size()) ||
        std::fflush(stdout) != 0) {
        error = QStringLiteral("cannot write to standard output: ") +
                QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool RenderJob::Render(QByteArray& bytes, QString& error)
{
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
    if (WantsHeading(m_settings.heading, OutputKind::Png) || m_settings.dpi != kScreenDpi ||
        m_settings.ratio > 0)
        return RenderPagedPng(bytes, error);
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    const int w = total.cx;
    const int h = total.cy;
    if (w > kMaxImageSide || h > kMaxImageSide || qint64(w) * h > kMaxImagePixels) {
        error = QString("the plot is too large for an image (%1 x %2 pixels); "
                        "show less with --start and --end, fit it with --height, take a smaller --zoom, "
                        "or write a PDF or SVG")
                    .arg(w)
                    .arg(h);
        return false;
    }
    // painted once, whole: its memory is asked for in large pages
    QImage image = LargeImage(w, h, QImage::Format_RGB32);
    if (image.isNull()) {
        error = QString("not enough memory for an image of %1 x %2 pixels").arg(w).arg(h);
        return false;
    }
    // the painter lays the white paper, band by band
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
    // the generator writes its title into the markup as it stands
    const QString title = DocumentTitle(m_view).toHtmlEscaped();
    const auto setup = [&](QSvgGenerator& svg) {
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("telvan " TELVAN_VERSION));
    };
    // the size, the view box and the drawing, heading and all
    return PagedOutput(m_view, m_settings, OutputKind::Svg).WriteSvg(bytes, setup, error);
}

bool RenderJob::RenderPdf(QByteArray& bytes, QString& error)
{
    CSize total;
    if (!PlotSize(m_view, total, error)) return false;
    const QString title = DocumentTitle(m_view);
    const auto setup = [&](QPdfWriter& pdf) {
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("telvan " TELVAN_VERSION));
    };
    // stamped as written, before pieces are joined: the joined file's
    // identifier is made from what it holds, the date too
    const std::optional<qint64> epoch = SourceDateEpoch();
    const auto stamp = [&](QByteArray& pdf) {
        if (epoch) StampPdfCreationDate(pdf, *epoch);
    };
    // the paper (or one page of the plot's size), the pages and their drawing
    return PagedOutput(m_view, m_settings, OutputKind::Pdf)
        .WritePdf(bytes, kPdfDpi, setup, m_remarks, error, 0, stamp);
}

std::optional<qint64> RenderJob::SourceDateEpoch()
{
    const QByteArray text = qgetenv("SOURCE_DATE_EPOCH");
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 epoch = text.toLongLong(&ok);
    // the date must be one a PDF can write: four digits of year, from 1970
    if (!ok || epoch < 0 || epoch > 253402300799LL) return std::nullopt;
    return epoch;
}

bool RenderJob::StampPdfCreationDate(QByteArray& pdf, qint64 epoch)
{
    // Qt's writer takes the clock and lets no date be set. It writes the
    // date once, in the uncompressed information dictionary, as
    // "(D:YYYYMMDDHHmmSSZ)"; the stamp has the same length, so the offsets
    // of the cross-reference table stay right.
    static const QByteArray key = QByteArrayLiteral("/CreationDate (D:");
    const qsizetype at = pdf.indexOf(key);
    if (at < 0) return false;
    const qsizetype digits = at + key.size();
    constexpr qsizetype kDigits = 14;
    if (digits + kDigits + 2 > pdf.size() || pdf.mid(digits + kDigits, 2) != QByteArrayLiteral("Z)"))
        return false;
    for (qsizetype i = digits; i < digits + kDigits; ++i)
        if (pdf[i] < '0' || pdf[i] > '9') return false;
    const QByteArray stamp =
        QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (stamp.size() != kDigits) return false;
    pdf.replace(digits, kDigits, stamp);
    return true;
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
