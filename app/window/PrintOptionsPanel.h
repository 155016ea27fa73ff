#pragma once
/// @file PrintOptionsPanel.h
/// The controls of PrintSettings for the print dialog, the print preview
/// and the export: the ratio (the common ones or one typed), the paper, the
/// orientation, the heading, the overlap of pages and an image's resolution. The panel only
/// wires widgets to the settings; reading a typed ratio is ParseRatioEntry.

#include "app/options/PrintSettings.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

class PrintOptionsPanel : public QWidget {
    // its texts are translated under its own name, not QWidget's
    Q_DECLARE_TR_FUNCTIONS(PrintOptionsPanel)

public:
    enum Field { Ratio = 1, PaperSize = 2, Orientation = 4, Heading = 8, Dpi = 16, Overlap = 32 };

    /// A panel with the fields of the mask; continuous is offered as paper
    /// only when withContinuous.
    /// in a row makes a strip for a tool bar; otherwise a form.
    explicit PrintOptionsPanel(int fields, bool withContinuous = false, bool inARow = false,
                               QWidget* parent = nullptr);

    /// The panel among a dialog's children (it has no meta-object of its own
    /// for findChild to tell it by); null when there is none.
    static PrintOptionsPanel* In(const QWidget& dialog);

    void SetSettings(const PrintSettings& settings);
    /// The unit the overlap is given in, the log's depth unit ("m").
    void SetDepthUnit(const QString& unit);
    /// The settings shown, over base for the fields the panel lacks; false
    /// with the cause when the typed ratio does not read.
    bool Read(const PrintSettings& base, PrintSettings& settings, QString& error) const;
    /// Called whenever a field changes.
    void OnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    QComboBox* RatioBox() const { return m_ratio; }
    QComboBox* PaperBox() const { return m_paper; }
    QComboBox* OrientationBox() const { return m_orientation; }
    QComboBox* HeadingBox() const { return m_heading; }
    QSpinBox* DpiBox() const { return m_dpi; }
    QDoubleSpinBox* OverlapBox() const { return m_overlap; }

private:
    void Changed();

    QComboBox* m_ratio = nullptr;
    QComboBox* m_paper = nullptr;
    QComboBox* m_orientation = nullptr;
    /// The user picked an orientation: one too narrow for the plot is then
    /// kept and warned of rather than turned.
    bool m_orientationPicked = false;
    QComboBox* m_heading = nullptr;
    QSpinBox* m_dpi = nullptr;
    QDoubleSpinBox* m_overlap = nullptr;
    std::function<void()> m_changed;
};

/// Asks for the settings of an export to path, its extension telling which
/// fields apply (paper only for PDF, resolution only for PNG), starting from
/// base; false when the user cancels. depthUnit names the unit of the
/// overlap of a PDF's pages.
bool AskExportSettings(QWidget* parent, const QString& path, const PrintSettings& base,
                       PrintSettings& settings, const QString& depthUnit = QString());
