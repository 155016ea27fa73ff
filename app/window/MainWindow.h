#pragma once
/// @file MainWindow.h

#include "app/open/PlotFiles.h"
#include "app/open/ViewOpener.h"
#include "app/options/Options.h"
#include "app/options/PrintSettings.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <memory>
#include <utility>
#include <vector>

class CVornView;
class QAction;
class QMenu;
class QCloseEvent;
class QDockWidget;
class QPlainTextEdit;
class QPrinter;
class QToolBar;
class QToolButton;
class LogHeaderPanel;
class TextSizeMenu;
class WellDocument;
struct OpenTarget;
struct PaperChoice;

/// The desktop window: one plot view on one document, with the File, View
/// and Help menus. The zoom items are the host's commands and reach the
/// view through its command routing.
class MainWindow : public QMainWindow {
    // its texts are translated under its own name, not QMainWindow's
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    /// A window whose views read plot files through files.
    explicit MainWindow(PlotFiles files);
    ~MainWindow() override;

    /// Opens a file in this window, replacing the document and the view: a
    /// log, or a saved plot with the log it remembers (when that is missing,
    /// the plot's layout alone, with the message that says so, which
    /// ShowWarnings shows too); false with a message naming the file when it
    /// cannot be shown, in which case the window keeps what it had.
    bool OpenFile(const QString& path, const Options& options, QString& error);
    /// Shows a document already read, as OpenFile does.
    bool ShowDocument(std::unique_ptr<WellDocument> document, const Options& options, QString& error);

    CVornView* View() const { return m_view; }
    /// What the last successful opening noted.
    const OpenNotes& Notes() const { return m_notes; }
    /// Shows the warnings of the last opening in a message box, if any, or
    /// why the last opening failed (ReportOpenFailure).
    void ShowWarnings();

    // Messages (MainWindowMessages.cpp).
    enum class MessageKind { Note, Warning, Error };
    /// Keeps a message of the session in the messages panel, with its time,
    /// and shows its short form in the status bar; a warning or an error
    /// opens the panel.
    void Tell(MessageKind kind, const QString& text) { Tell(kind, QStringList{text}); }
    /// Several messages at once: the status bar shows the first and how
    /// many follow.
    void Tell(MessageKind kind, const QStringList& texts);
    /// Says in the window why a file could not be shown: in the panel, and
    /// in a message box at the next ShowWarnings.
    void ReportOpenFailure(const QString& error);
    /// Every message kept, each in full as the panel shows it (without the
    /// time).
    QStringList MessageTexts() const;
    /// The status bar's short form of the latest messages.
    QString MessageLine() const;
    bool MessagesShown() const;
    /// The status bar's form of a message: whole when short, else cut at a
    /// word with an ellipsis.
    static QString ShortForm(const QString& text);
    /// The options File › Open reads path with: those the shown document was
    /// opened with (template, layout, scale, zoom), without its depth window,
    /// which belongs to that log.
    Options OptionsForAnotherFile(const QString& path) const;
    /// Writes the plot shown to path as the render command would, in the
    /// format its extension names; false with a message naming path, which
    /// keeps what it held.
    bool ExportTo(const QString& path, QString& error) { return ExportTo(path, PrintSettings(), error); }
    /// The same with the ratio, paper and heading of settings, as the
    /// render command's options give them.
    bool ExportTo(const QString& path, const PrintSettings& settings, QString& error);
    /// Prints the plot shown on the printer, page after page down the log,
    /// at the ratio and with the heading chosen last (PrintChoices); false
    /// with the cause.
    bool PrintOn(QPrinter& printer, QString& error) { return PrintOn(printer, m_printChoices, error); }
    bool PrintOn(QPrinter& printer, const PrintSettings& settings, QString& error);
    /// What the print dialog and the preview start from, and keep.
    const PrintSettings& PrintChoices() const { return m_printChoices; }
    void SetPrintChoices(const PrintSettings& settings) { m_printChoices = settings; }
    /// View › Depth Scale: the plot's depth scale becomes 1:n at actual
    /// size, and printing takes that ratio; false with the cause (no plot,
    /// a plot drawn by time).
    bool SetDepthRatio(double n, QString& error);
    /// The ratio N the plot's scale gives at actual size; 0 without a plot.
    double DepthRatio() const;
    /// View › Automatic Layout: replaces the tracks of the plot shown with
    /// those built from its log's curves; false with the cause.
    bool LayOutAutomatically(QString& error);
    /// The size that shows the whole plot, within the screen.
    QSize FittingSize() const;
    /// View › Curve Units (MainWindowUnits.cpp): whether curve headers show
    /// their column's unit, in the view shown and in those opened next.
    void ShowCurveUnits(bool on);

    // Editing (MainWindowEditing.cpp).
    /// Writes the plot shown to path, XML for a .xml name and binary
    /// otherwise; the plot then counts as saved. False with the cause,
    /// and path keeps what it held.
    bool SavePlotAs(const QString& path, QString& error);
    /// Applies a template (or plot file) to the plot shown as --template
    /// does, as one step that can be undone. False with the cause, and the
    /// plot as it was.
    bool ApplyTemplateFile(const QString& path, QString& error);
    /// When the plot has changes, asks whether to save them first; false
    /// when the user cancels (or the save fails).
    bool MaybeSave();
    /// View › Depth Range: shows the depth (or time) window start to end, as
    /// --start and --end do, as one step that can be undone; false with the
    /// cause.
    bool SetDepthRange(double start, double end, QString& error);
    // The document (MainWindowDocument.cpp).
    /// File › Save: writes the plot to the plot file last saved or opened as
    /// a plot, or asks for one as Save Plot As does; false when nothing was
    /// saved.
    bool Save();
    /// The plot file File › Save writes; empty while the plot has none.
    const QString& PlotFile() const { return m_plotFile; }
    /// Makes path the plot file of the plot shown (a saved plot opened by its
    /// log), which the title names.
    void SetPlotFile(const QString& path);

    /// The text of the readout panel, and whether it is shown.
    QString ReadoutText() const;
    bool ReadoutShown() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct CommandAction {
        QAction* action;
        unsigned id;
    };

    void BuildMenus();
    void DropView();
    void AskForFile();
    void AskForExport();
    void AskForPrint();
    void AskForPreview();
    /// The printer set to the paper and orientation of the print choices,
    /// turned or larger where the plot's lettering would not read (the
    /// printer's own paper when the choices have none); what was chosen.
    PaperChoice PreparePrinter(QPrinter& printer) const;
    /// After printing: the remark on the paper chosen, or, on a paper the
    /// user picked instead, a warning when its lettering is too small.
    void TellPrintPaper(const QPrinter& printer, const PaperChoice& chosen);
    /// The depth unit of the log shown, as the print choices give the
    /// overlap in it ("m"); empty without one.
    QString DepthUnitShown() const;
    void BuildDepthScaleMenu(QMenu* view);
    void UpdateDepthScaleMenu();
    void AskForCustomRatio();
    void ChooseRatio(double n);
    void SendCommand(unsigned id);
    void UpdateCommandStates();
    void ShowAbout();

    // Editing (MainWindowEditing.cpp).
    void AddFileEditingItems(QMenu* file, QAction* before);
    void BuildEditMenu();
    void AddViewEditingItems(QMenu* view);
    /// Hooks the view's status line, readout panel, state and errors into
    /// the window.
    void ConnectView();
    void UpdateTitle();
    void ShowReadout(const QString& text);
    bool AskForSavePlot();
    void AskForTemplate();
    void BuildMessages(QMenu* view);
    void AddCurveUnitsItem(QMenu* view);
    // The document (MainWindowDocument.cpp).
    void AddDocumentItems(QMenu* file, QAction* before);
    bool OpenLogOrPlot(const QString& path, const Options& options, QString& error);
    /// A saved plot whose log is not to be had: its layout, without data,
    /// and the message that says which log and what to do.
    bool ShowLayoutAlone(const OpenTarget& target, QString& error);
    void BuildRecentMenu();
    void OpenRecent(const QString& path);
    void ShowMessages();
    QAction* AddCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys, unsigned id);
    void AskForDepthRange();
    /// The common commands in a tool bar, toggled in view (MainWindowToolbar.cpp).
    void BuildToolbar(QMenu* view);
    void LoadToolbarIcons();
    void BuildLogHeader(QMenu* view);

    PlotFiles m_files;
    OpenNotes m_notes;
    Options m_options; ///< those the shown document was opened with
    std::unique_ptr<WellDocument> m_document;
    CVornView* m_view = nullptr; ///< the central widget; Qt owns it
    std::vector<CommandAction> m_commands;
    QAction* m_export = nullptr;
    QAction* m_print = nullptr;
    QAction* m_autoLayout = nullptr;
    std::unique_ptr<TextSizeMenu> m_textSize; ///< View › Text Size, for every view shown
    QAction* m_preview = nullptr;
    QAction* m_curveUnits = nullptr;
    PrintSettings m_printChoices; ///< the ratio, paper and heading chosen last
    QMenu* m_depthScale = nullptr;
    std::vector<std::pair<QAction*, double>> m_ratioActions;
    QAction* m_savePlot = nullptr;
    /// The tool bar's actions and their theme icons, until they are looked up.
    std::vector<std::pair<QAction*, QString>> m_toolbarIcons;
    QAction* m_save = nullptr;
    QMenu* m_recent = nullptr;
    QString m_plotFile;  ///< where File › Save writes; empty when nowhere yet
    QString m_layoutLog; ///< the missing log of a layout shown alone
    QAction* m_applyTemplate = nullptr;
    QAction* m_freeze = nullptr;
    QAction* m_open = nullptr;
    QAction* m_wholeLog = nullptr;
    QAction* m_depthRange = nullptr;
    QToolBar* m_toolbar = nullptr;
    LogHeaderPanel* m_logHeader = nullptr; ///< the log's header and parameters, a dock
    QDockWidget* m_readoutDock = nullptr;
    QPlainTextEdit* m_readout = nullptr;
    struct Message {
        QString time;
        MessageKind kind;
        QString text;
    };
    std::vector<Message> m_messages;
    QDockWidget* m_messagesDock = nullptr;
    QPlainTextEdit* m_messagesText = nullptr;
    QToolButton* m_messageLine = nullptr; ///< the status bar's short form
    QString m_openFailure;                ///< for the box ShowWarnings gives
};
