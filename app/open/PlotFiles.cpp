/*
 * Wraps the plug-in's C-style entry points in Qt types. The constructor looks each one up once,
 * and a method then checks its pointer, converts paths to the file system's encoding, calls
 * through and turns the plug-in's std::string cause into error. Most operations fail when their
 * entry point is missing, but fitting, binding, saving with a log and telling plots from logs fall
 * back to something simpler. The plug-in writes into std::string objects made here, so both sides
 * have to share one C++ library ABI.
 */
#include "PlotFiles.h"

#include <QFile>
#include <QLibrary>

#include <string>

namespace {

// Gives null for a symbol the library lacks, which is how the methods later know an entry point is
// missing. Fn has to match the plug-in's real signature, since the cast checks nothing.
template <class Fn> Fn Resolve(QLibrary& library, const char* symbol)
{
    return reinterpret_cast<Fn>(library.resolve(symbol));
}

// The plug-in takes paths as char pointers. The returned array has to outlive the pointer taken
// from it: a temporary inside the call's own expression does, a pointer saved for a later
// statement would dangle.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

// Missing symbols are not reported here, so an older plug-in still serves the calls it has. The
// pointers hold only while the library stays loaded.
PlotFiles::PlotFiles(QLibrary& library)
    : m_plugin(library.fileName()),
      m_loadInto(Resolve<TelvanLoadPlotIntoFn>(library, kTelvanLoadPlotIntoSymbol)),
      m_loadIntoView(Resolve<TelvanLoadPlotIntoViewFn>(library, kTelvanLoadPlotIntoViewSymbol)),
      m_convert(Resolve<TelvanConvertPlotFileFn>(library, kTelvanConvertPlotFileSymbol)),
      m_convertToBytes(Resolve<TelvanConvertPlotToBytesFn>(library, kTelvanConvertPlotToBytesSymbol)),
      m_describe(Resolve<TelvanDescribePlotFileFn>(library, kTelvanDescribePlotFileSymbol)),
      m_defaultTemplatePath(Resolve<TelvanDefaultTemplatePathFn>(library, kTelvanDefaultTemplatePathSymbol)),
      m_savePlot(Resolve<TelvanSavePlotFileFn>(library, kTelvanSavePlotFileSymbol)),
      m_savePlotWithLog(Resolve<TelvanSavePlotWithLogFn>(library, kTelvanSavePlotWithLogSymbol)),
      m_plotLog(Resolve<TelvanPlotFileLogFn>(library, kTelvanPlotFileLogSymbol)),
      m_fitToLog(Resolve<TelvanFitPlotToLogFn>(library, kTelvanFitPlotToLogSymbol)),
      m_autoLayout(Resolve<TelvanAutoLayoutFn>(library, kTelvanAutoLayoutSymbol)),
      m_bindToLog(Resolve<TelvanBindPlotToLogFn>(library, kTelvanBindPlotToLogSymbol)),
      m_autoLayoutOf(Resolve<TelvanAutoLayoutOfFn>(library, kTelvanAutoLayoutOfSymbol))
{
}

// Guards a call through a resolved pointer. An empty m_plugin tells the default-constructed
// object, with no plug-in at all, from a plug-in that lacks this one symbol, and the message
// differs accordingly.
bool PlotFiles::Have(const void* entry, const char* symbol, QString& error) const
{
    if (entry) return true;
    if (m_plugin.isEmpty())
        error = QStringLiteral("no plot plug-in is loaded to read plot files");
    else
        error = QString("%1: the plot plug-in has no %2; it is older than this program")
                    .arg(m_plugin, QLatin1String(symbol));
    return false;
}

bool PlotFiles::LoadInto(CVDFile* plot, const QString& path, QString& error) const
{
    if (!Have(reinterpret_cast<const void*>(m_loadInto), kTelvanLoadPlotIntoSymbol, error)) return false;
    std::string cause;
    // error is written only on failure, so a caller must go by the result and not by whether error
    // is empty.
    if (m_loadInto(plot, Native(path).constData(), &cause)) return true;
    error = QString::fromStdString(cause);
    return false;
}

bool PlotFiles::LoadIntoView(CVornView& view, const QString& path, QString& error) const
{
    if (!Have(reinterpret_cast<const void*>(m_loadIntoView), kTelvanLoadPlotIntoViewSymbol, error))
        return false;
    std::string cause;
    if (m_loadIntoView(&view, Native(path).constData(), &cause)) return true;
    error = QString::fromStdString(cause);
    return false;
}

bool PlotFiles::Convert(const QString& in, const QString& out, PlotForm form, QString& error) const
{
    if (!Have(reinterpret_cast<const void*>(m_convert), kTelvanConvertPlotFileSymbol, error)) return false;
    // Other is passed on as a value of its own, whereas ConvertToBytes and SavePlot turn whatever
    // is not Xml into binary.
    const int stored = form == PlotForm::Xml      ? TelvanPlotXml
                       : form == PlotForm::Binary ? TelvanPlotBinary
                                                  : TelvanPlotOtherForm;
    std::string cause;
    if (m_convert(Native(in).constData(), Native(out).constData(), stored, &cause)) return true;
    error = QString::fromStdString(cause);
    return false;
}

bool PlotFiles::ConvertToBytes(const QString& in, PlotForm form, QByteArray& bytes, QString& error) const
{
    if (!Have(reinterpret_cast<const void*>(m_convertToBytes), kTelvanConvertPlotToBytesSymbol, error))
        return false;
    const int stored = form == PlotForm::Xml ? TelvanPlotXml : TelvanPlotBinary;
    std::string written;
    std::string cause;
    if (!m_convertToBytes(Native(in).constData(), stored, &written, &cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    // Built with an explicit size because the binary form may hold zero bytes, at which a plain C
    // string would end. The array copies the data, so it outlives written.
    bytes = QByteArray(written.data(), static_cast<qsizetype>(written.size()));
    return true;
}

bool PlotFiles::Describe(const QString& path, QString& text, QString& error) const
{
    if (!Have(reinterpret_cast<const void*>(m_describe), kTelvanDescribePlotFileSymbol, error)) return false;
    std::string tree;
    std::string cause;
    if (!m_describe(Native(path).constData(), &tree, &cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    text = QString::fromStdString(tree);
    return true;
}

bool PlotFiles::FitToLog(CVDFile* plot, int parts, QString& remark, QString& error) const
{
    remark.clear();
    // A missing entry point counts as success with an empty remark, so the plot can still be shown
    // unfitted.
    if (!m_fitToLog) return true;
    std::string said;
    std::string cause;
    if (!m_fitToLog(plot, parts, &said, &cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    remark = QString::fromStdString(said);
    return true;
}

bool PlotFiles::BindToLog(CVDFile* plot, TelvanBinding& binding, QString& remark, QString& error) const
{
    // Reset before the fallback as well, so a plug-in that cannot bind leaves a fresh binding and
    // not the counts of an earlier plot.
    binding = TelvanBinding();
    if (!m_bindToLog) return FitToLog(plot, TelvanFitCurves, remark, error);
    remark.clear();
    std::string said;
    std::string cause;
    if (!m_bindToLog(plot, &binding, &said, &cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    remark = QString::fromStdString(said);
    return true;
}

bool PlotFiles::AutoLayout(CVDFile* plot, QString& error, bool full) const
{
    std::string cause;
    // The full layout has its own entry point. A plug-in with only the plain one still serves full
    // == false, and asking it for full fails instead of quietly giving the smaller layout.
    if (full) {
        if (!Have(reinterpret_cast<const void*>(m_autoLayoutOf), kTelvanAutoLayoutOfSymbol, error))
            return false;
        if (m_autoLayoutOf(plot, TelvanLayoutFull, &cause)) return true;
        error = QString::fromStdString(cause);
        return false;
    }
    if (!Have(reinterpret_cast<const void*>(m_autoLayout), kTelvanAutoLayoutSymbol, error)) return false;
    if (!m_autoLayout(plot, &cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    return true;
}

QString PlotFiles::DefaultTemplatePath() const
{
    // Both a missing entry point and a null answer give an empty string; there is no error to
    // report through.
    const char* path = m_defaultTemplatePath ? m_defaultTemplatePath() : nullptr;
    return path ? QFile::decodeName(path) : QString();
}

bool PlotFiles::SavePlot(CVDFile* plot, const QString& path, PlotForm form, QString& error) const
{
    if (!Have(reinterpret_cast<const void*>(m_savePlot), kTelvanSavePlotFileSymbol, error)) return false;
    std::string cause;
    const int stored = form == PlotForm::Xml ? TelvanPlotXml : TelvanPlotBinary;
    if (m_savePlot(plot, Native(path).constData(), stored, &cause)) return true;
    error = QString::fromStdString(cause);
    return false;
}

bool PlotFiles::SavePlot(CVDFile* plot, const QString& path, PlotForm form, const QString& logFile,
                         QString& error) const
{
    // Falls back to the overload without a log, which reports its own missing entry point. The
    // save then succeeds without any sign that the log was not remembered.
    if (!m_savePlotWithLog || logFile.isEmpty()) return SavePlot(plot, path, form, error);
    std::string cause;
    const int stored = form == PlotForm::Xml ? TelvanPlotXml : TelvanPlotBinary;
    if (m_savePlotWithLog(plot, Native(path).constData(), stored, Native(logFile).constData(), &cause))
        return true;
    error = QString::fromStdString(cause);
    return false;
}

bool PlotFiles::PlotLog(const QString& path, bool& isPlot, QString& logFile, QString& error) const
{
    // The outputs are set before the early return below, so that path answers "a log" and names no
    // file.
    isPlot = false;
    logFile.clear();
    // a plug-in that cannot tell takes every file for a log, as before
    if (!m_plotLog) return true;
    int plot = 0;
    std::string log;
    std::string cause;
    if (!m_plotLog(Native(path).constData(), &plot, &log, &cause)) {
        error = QString::fromStdString(cause);
        return false;
    }
    isPlot = plot != 0;
    // The name comes back in the file system's encoding, so it is decoded as the reverse of Native
    // and not read as UTF-8 like the messages.
    logFile = QFile::decodeName(QByteArray::fromStdString(log));
    return true;
}
