#pragma once
/// @file PagedOutput.h
/// Puts a plot view on paper: at a true depth ratio when one is asked for,
/// with the log heading, and run over pages that each repeat the title and
/// header bands and carry a footer with the depth range and "page k of n".
/// Pages break at round depths, the numbered lines of the depth grid, and
/// may repeat the foot of the page before (PrintSettings::overlap).
/// A continuous output is one page of the whole plot, except a PDF page that
/// would pass what PDF readers show, which is cut into pages anyway.

#include "PagePlan.h"
#include "PaperChoice.h"
#include "app/options/PrintSettings.h"

#include "platform/CRect.h"
#include "view/PlotAccess.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class CVornView;
class PlotAccess;
class PageRecording;
class QByteArray;
class QImage;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QSvgGenerator;

/// The longest PDF page that common readers show, in points.
inline constexpr double kMaxPdfPagePoints = 14400.0;

/// Whether an output draws the heading: as asked, or by its kind.
enum class OutputKind { Png, Svg, Pdf, Print };
bool WantsHeading(HeadingChoice choice, OutputKind kind);

/// One output of one view. The plot's depth scale is set to the ratio for
/// the output's life, with grids that read at it, and both are put back
/// afterwards, so printing changes nothing of the plot.
class PagedOutput {
public:
    PagedOutput(CVornView& view, const PrintSettings& settings, OutputKind kind);
    ~PagedOutput();
    PagedOutput(const PagedOutput&) = delete;
    PagedOutput& operator=(const PagedOutput&) = delete;

    /// The paper the plot goes on for the settings' paper: turned or larger
    /// when it would shrink the plot's lettering below what reads (see
    /// PaperChoice); as asked for a continuous output.
    PaperChoice ChoosePaper() const;
    /// The plot on the settings' paper as it is (see ::KeepPaper).
    PaperChoice KeepPaper() const;
    /// Draws a PDF: on the paper ChoosePaper gives, or continuous; remarks
    /// gets a line when another paper was taken, when the lettering stays
    /// too small, or when a continuous page had to be cut.
    bool WritePdf(QPdfWriter& pdf, QStringList& remarks, QString& error);
    /// The same PDF into bytes, at dpi, faster: a continuous page is drawn
    /// once into a recording, which is then painted in pieces on several
    /// threads (0: one per core) and joined; other PDFs are drawn as above.
    /// setup gives the writers their title and creator.
    /// written, when given, sees the file as the writers wrote it, before
    /// pieces are joined (see PieceWriter::WritePdf). The file is settled,
    /// so the same plot gives the same bytes but for the date.
    bool WritePdf(QByteArray& bytes, int dpi, const std::function<void(QPdfWriter&)>& setup,
                  QStringList& remarks, QString& error, int threads = 0,
                  const std::function<void(QByteArray&)>& written = {});
    /// Prints on the printer's paper, which the caller has set; pages is the
    /// number printed.
    bool Print(QPrinter& printer, int& pages, QString& error);
    /// Draws the whole plot as one drawing (sized here) on the generator.
    bool WriteSvg(QSvgGenerator& svg, QString& error);
    /// The same drawing into bytes, faster: drawn once into a recording,
    /// which is then painted in pieces on several threads (0: one per
    /// core) and joined. setup gives the generators their title and
    /// description.
    bool WriteSvg(QByteArray& bytes, const std::function<void(QSvgGenerator&)>& setup, QString& error,
                  int threads = 0);
    /// The whole plot at the settings' dpi, tagged with it.
    bool RenderImage(QImage& image, QString& error);

    /// The pages of the last output, for a caller that reports them.
    const PagePlan& Plan() const { return m_plan; }
    /// The depth (or time) at a row of the client area.
    double DepthAtRow(int row) const;
    /// The depth a page's edge at a row stands for, as the footer shows it:
    /// the round depth a page breaks at, or the depth an overlap goes back
    /// to, where the row is one (the nearest row to it); else DepthAtRow.
    double PageDepth(int row) const;
    /// The footer's texts for a page (0-based): the depth range it shows,
    /// "1500.00 to 1623.41 m" (empty without one), and "page k of n".
    QString RangeText(int page) const;
    QString PageText(int page) const;

private:
    struct Layout;
    /// The plot's width with its margin and its smallest lettering, both
    /// in logical units, as a paper is chosen for them.
    void MeasureLettering(double& width, int& smallest) const;
    /// Measures the plot at deviceDpi, narrowed to pageWidth device pixels
    /// when it is wider (0: never), with the ratio's scale set, and plans
    /// its pages pageHeight high (0: one page).
    bool Prepare(int deviceDpi, int pageWidth, int pageHeight, QString& error);
    /// The rows of a laid-out plot where its pages may break, at round
    /// depths, and the rows of the overlap; false with the cause when the
    /// overlap leaves a page no room.
    bool PlanBreaks(const Layout& layout, PageInput& input, QString& error);
    /// Draws a page on the painter, or into the recording when one is given.
    void DrawPage(QPainter* painter, PageRecording* recording, int index) const;
    /// Draws the plot's device rows [top, bottom) at row 'at' of the page.
    void DrawPlotRows(QPainter* painter, PageRecording* recording, int top, int bottom, int at,
                      int page) const;
    void DrawHeading(QPainter* painter, PageRecording* recording) const;
    void DrawFooter(QPainter* painter, PageRecording* recording, int index) const;
    bool SetRatioScale(double magnification, QString& error);
    void RestoreScale();

    CVornView& m_view;
    /// The view's plot while it is one the paper lays out; null otherwise.
    PlotAccess* m_plot;
    PrintSettings m_settings;
    bool m_heading;
    bool m_scaleSet = false;
    float m_savedScale = 0;
    /// The plot's grids before the paper's scale, when it fitted them anew.
    DepthGridState m_savedGrids;
    bool m_gridsSet = false;
    std::unique_ptr<Layout> m_layout;
    PagePlan m_plan;
    /// The rows of the breaks and overlaps planned, with their depths.
    std::map<int, double> m_roundRows;
};
