#pragma once
/// @file RenderJob.h

#include "app/options/Options.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class CVornView;
class QPrinter;

/// Draws an opened plot view into a PNG, SVG or PDF file without a window.
/// A plain PNG goes through the view's screen paint path, pixel for pixel
/// as the window shows it; SVG, PDF and a PNG with a heading, a ratio or
/// another resolution are put on paper by PagedOutput at the device's
/// resolution. The file is written only when all of it is ready.
class RenderJob {
public:
    RenderJob(CVornView& view, OutputFormat format, const PrintSettings& settings = {})
        : m_view(view), m_format(format), m_settings(settings)
    {
    }

    /// What the last render noted without failing (a PDF cut into pages).
    const QStringList& Remarks() const { return m_remarks; }

    /// Draws the plot and writes it to path ("-" for standard output);
    /// false with a message naming the file and the cause, leaving any file
    /// at path as it was.
    bool WriteTo(const QString& path, QString& error);

    /// Draws the plot into the bytes of the file; error names no file.
    bool Render(QByteArray& bytes, QString& error);

    /// Prints the view's plot on the printer's pages at its real size (or at
    /// the settings' ratio), narrowed to the page width when it is wider,
    /// and running on over as many pages as its length needs, each with the
    /// title and header bands; false with the cause. pages is set to the
    /// number printed.
    static bool PrintPages(CVornView& view, QPrinter& printer, const PrintSettings& settings, int& pages,
                           QString& error);
    static bool PrintPages(CVornView& view, QPrinter& printer, int& pages, QString& error)
    {
        return PrintPages(view, printer, PrintSettings(), pages, error);
    }

    /// Replaces path with bytes in one step (a temporary file in the same
    /// folder, then a rename); an output that is not a regular file (a pipe,
    /// a device) is written in place. False with a message naming path.
    static bool WriteAtomically(const QString& path, const QByteArray& bytes, QString& error);

    /// SOURCE_DATE_EPOCH, when it is set to a time a PDF can write.
    static std::optional<qint64> SourceDateEpoch();
    /// Sets the creation date Qt's PDF writer stamped from the clock to
    /// epoch (seconds since 1970, UTC), in place and at the same length;
    /// false, leaving pdf alone, when it holds no such date.
    static bool StampPdfCreationDate(QByteArray& pdf, qint64 epoch);

    /// Writes bytes to standard output and flushes it; false with the cause.
    static bool WriteToStandardOutput(const QByteArray& bytes, QString& error);

    /// Whether output names the same file as other, by whatever path. An
    /// output that does not exist yet is never the same: a file that has
    /// gone since it was read would otherwise match every new output.
    static bool SameFile(const QString& output, const QString& other);

    /// The limits of OutputLimits.h, as the outputs have long named them.
    static constexpr int kMaxPlotSide = ::kMaxPlotSide;
    static constexpr qint64 kMaxImagePixels = ::kMaxImagePixels;
    static constexpr int kMaxImageSide = ::kMaxImageSide;

private:
    bool RenderPng(QByteArray& bytes, QString& error);
    bool RenderSvg(QByteArray& bytes, QString& error);
    bool RenderPdf(QByteArray& bytes, QString& error);
    /// A PNG that PagedOutput draws: with the heading, at a ratio or --dpi.
    bool RenderPagedPng(QByteArray& bytes, QString& error);

    CVornView& m_view;
    OutputFormat m_format;
    PrintSettings m_settings;
    QStringList m_remarks;
};
