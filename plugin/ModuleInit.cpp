// Module start-up of the plug-in and its exported entry points. Loading the
// library builds the class records: the plot classes' own (in the plot
// objects) and the view's below, so the host finds "CTelvanView" by name;
// unloading destroys them, which takes them out of the registries again.

#include "view/ModuleApi.h"

#include "CTelvanView.h"
#include "view/CVornViewClass.h"

#include "persist/PlotFile.h"
#include "persist/PlotLogFile.h"
#include "persist/PlotTree.h"
#include "plot/AutoLayout.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/PlotFitting.h"
#include "plot/TemplateBinding.h"
#include "plugin/dialogs/DialogPropertyEditor.h"
#include "plugin/res/ModuleStrings.h"

#include <exception>
#include <fstream>
#include <memory>
#include <string>

namespace {

const CVornViewClass s_telvanViewClass("CTelvanView", "CVornView", 0xFFFF, &CTelvanView::CreateObject);

bool Fail(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
    return false;
}

// The host is not ours: nothing may unwind through the C entry points.
template <class Body> bool Guarded(const char* path, std::string* error, Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        return Fail(error, e.what());
    } catch (...) {
        return Fail(error, std::string(path ? path : "plot file") + ": unexpected failure");
    }
}

} // namespace

const CVornViewClass& CTelvanView::ClassRecord()
{
    return s_telvanViewClass;
}

extern "C" int TelvanModuleInit()
{
    // Without the translation the strings stay Chinese, which is still a
    // working module. Starting again follows the language the environment
    // asks for now.
    if (UseEnglishStrings())
        InstallModuleTranslator();
    else
        RemoveModuleTranslator();
    // the plot classes open their properties dialogs through this editor
    InstallDialogPropertyEditor();
    return 1;
}

extern "C" bool TelvanLoadPlotInto(CVDFile* plot, const char* path, std::string* error)
{
    if (!path || !*path) return Fail(error, "no plot file given");
    return Guarded(path, error, [&] {
        if (auto* set = dynamic_cast<CxLogDrawMgr2*>(plot)) return LoadPlotFileKeepingLog(path, *set, error);
        auto* mgr = dynamic_cast<CxLogDrawMgr*>(plot);
        if (!mgr) {
            const char* kind = plot && plot->GetClass() ? plot->GetClass()->GetName() : "missing node";
            return Fail(error, std::string(path) + ": the plot is a " + kind + ", not a CxLogDrawMgr");
        }
        // a template's depth window is that of the well it was made on
        const float start = mgr->m_fStartPlotDepth;
        const float end = mgr->m_fEndPlotDepth;
        const float scale = mgr->m_fScale;
        if (!LoadPlotFileKeepingLog(path, *mgr, error)) return false;
        if (mgr->m_pLog) {
            // a time log stays drawn by time at its own scale, whatever log
            // the template was made on
            if (MatchPlotToIndex(*mgr)) mgr->m_fScale = scale;
            mgr->m_fStartPlotDepth = start;
            mgr->m_fEndPlotDepth = end;
        }
        mgr->PositObjs();
        return true;
    });
}

extern "C" bool TelvanLoadPlotIntoView(CVornView* view, const char* path, std::string* error)
{
    if (!path || !*path) return Fail(error, "no plot file given");
    return Guarded(path, error, [&] {
        auto* telvan = dynamic_cast<CTelvanView*>(view);
        if (!telvan) return Fail(error, std::string(path) + ": the view is not a plot view of this module");
        return telvan->LoadPlotFile(path, error);
    });
}

extern "C" bool TelvanFitPlotToLog(CVDFile* plot, int parts, std::string* remark, std::string* error)
{
    return Guarded(nullptr, error, [&] {
        // a curve set places its members itself: there is nothing to fit
        if (dynamic_cast<CxLogDrawMgr2*>(plot)) return true;
        auto* mgr = dynamic_cast<CxLogDrawMgr*>(plot);
        if (!mgr) return Fail(error, "the plot is not a CxLogDrawMgr");
        std::string said;
        if (parts & TelvanFitCurves) said = BindCurvesToLog(*mgr).Remark();
        if (parts & TelvanChooseGrids) {
            ChooseDepthGrids(*mgr);
        } else if (parts & TelvanFitGrids) {
            std::string grids;
            if (FitDepthGrids(*mgr, &grids)) said += (said.empty() ? "" : "; ") + grids;
        }
        if (remark) *remark = said;
        mgr->PositObjs();
        return true;
    });
}

extern "C" bool TelvanBindPlotToLog(CVDFile* plot, TelvanBinding* binding, std::string* remark,
                                    std::string* error)
{
    if (binding) *binding = TelvanBinding();
    if (remark) remark->clear();
    return Guarded(nullptr, error, [&] {
        if (dynamic_cast<CxLogDrawMgr2*>(plot)) return true;
        auto* mgr = dynamic_cast<CxLogDrawMgr*>(plot);
        if (!mgr) return Fail(error, "the plot is not a CxLogDrawMgr");
        const BindingReport report = BindCurvesToLog(*mgr);
        if (binding) *binding = TelvanBinding{report.curves, report.found, report.withSamples};
        if (remark) *remark = report.Remark();
        mgr->PositObjs();
        return true;
    });
}

extern "C" bool TelvanAutoLayout(CVDFile* plot, std::string* error)
{
    return TelvanAutoLayoutOf(plot, TelvanLayoutMain, error);
}

extern "C" bool TelvanAutoLayoutOf(CVDFile* plot, int extent, std::string* error)
{
    if (extent != TelvanLayoutMain && extent != TelvanLayoutFull)
        return Fail(error, "no layout extent " + std::to_string(extent));
    return Guarded(nullptr, error, [&] {
        std::string cause;
        const LayoutExtent e = extent == TelvanLayoutFull ? LayoutExtent::Full : LayoutExtent::Main;
        if (!BuildAutoLayout(plot, cause, e)) return Fail(error, cause);
        return true;
    });
}

extern "C" bool TelvanConvertPlotFile(const char* in, const char* out, int form, std::string* error)
{
    if (!in || !*in || !out || !*out) return Fail(error, "no plot file given");
    if (form != TelvanPlotOtherForm && form != TelvanPlotBinary && form != TelvanPlotXml)
        return Fail(error, std::string(out) + ": no stored form " + std::to_string(form));
    return Guarded(in, error, [&] {
        // read here rather than through LoadPlotFile: the other form is
        // chosen from the one read
        const std::string bytes = ReadPlotFileBytes(in);
        const PlotFileFormat read = DetectPlotFormat(bytes);
        // a plot of tracks or a curve set, as the file says
        const std::unique_ptr<CVDFile> plot = ReadAnyPlot(bytes, read, in);
        MoveStoredLogFile(*plot, in, out);
        PlotFileFormat write = form == TelvanPlotXml ? PlotFileFormat::Xml : PlotFileFormat::Binary;
        if (form == TelvanPlotOtherForm)
            write = read == PlotFileFormat::Xml ? PlotFileFormat::Binary : PlotFileFormat::Xml;
        return SaveAnyPlotFile(*plot, out, write, error);
    });
}

extern "C" bool TelvanConvertPlotToBytes(const char* in, int form, std::string* bytes, std::string* error)
{
    if (!in || !*in) return Fail(error, "no plot file given");
    if (form != TelvanPlotBinary && form != TelvanPlotXml)
        return Fail(error, std::string(in) + ": no stored form " + std::to_string(form));
    return Guarded(in, error, [&] {
        const std::string read = ReadPlotFileBytes(in);
        const std::unique_ptr<CVDFile> plot = ReadAnyPlot(read, DetectPlotFormat(read), in);
        std::string written = WriteAnyPlot(
            *plot, form == TelvanPlotXml ? PlotFileFormat::Xml : PlotFileFormat::Binary, "standard output");
        if (bytes) *bytes = std::move(written);
        return true;
    });
}

extern "C" bool TelvanDescribePlotFile(const char* path, std::string* text, std::string* error)
{
    if (!path || !*path) return Fail(error, "no plot file given");
    return Guarded(path, error, [&] {
        const std::unique_ptr<CVDFile> plot = LoadAnyPlotFile(path, error);
        if (!plot) return false;
        if (text) *text = DescribePlotTree(*plot);
        return true;
    });
}

extern "C" const char* TelvanDefaultTemplatePath()
{
    try {
        static const std::string path = CTelvanView::DefaultTemplatePath().str();
        return path.c_str();
    } catch (...) {
        return "";
    }
}

extern "C" bool TelvanSavePlotFile(CVDFile* plot, const char* path, int form, std::string* error)
{
    if (!path || !*path) return Fail(error, "no plot file given");
    if (form != TelvanPlotBinary && form != TelvanPlotXml)
        return Fail(error, std::string(path) + ": no stored form " + std::to_string(form));
    return Guarded(path, error, [&] {
        auto* mgr = dynamic_cast<CxLogDrawMgr*>(plot);
        if (!mgr) return Fail(error, std::string(path) + ": there is no plot to save");
        return SavePlotFile(*mgr, path, form == TelvanPlotXml ? PlotFileFormat::Xml : PlotFileFormat::Binary,
                            error);
    });
}

extern "C" bool TelvanSavePlotWithLog(CVDFile* plot, const char* path, int form, const char* logFile,
                                      std::string* error)
{
    if (!path || !*path) return Fail(error, "no plot file given");
    if (form != TelvanPlotBinary && form != TelvanPlotXml)
        return Fail(error, std::string(path) + ": no stored form " + std::to_string(form));
    return Guarded(path, error, [&] {
        CString* stored = plot ? StoredLogFileOf(*plot) : nullptr;
        if (!stored) return Fail(error, std::string(path) + ": there is no plot to save");
        // set only for the write: saving does not change the plot shown
        struct Restore {
            CString& field;
            CString kept;
            ~Restore() { field = kept; }
        } restore{*stored, *stored};
        *stored = LogFileAsStored(path, logFile ? logFile : "").c_str();
        // either manager: a curve set is saved as it is shown
        return SaveAnyPlotFile(*plot, path,
                               form == TelvanPlotXml ? PlotFileFormat::Xml : PlotFileFormat::Binary, error);
    });
}

extern "C" bool TelvanPlotFileLog(const char* path, int* isPlot, std::string* logFile, std::string* error)
{
    if (isPlot) *isPlot = 0;
    if (logFile) logFile->clear();
    if (!path || !*path) return Fail(error, "no plot file given");
    return Guarded(path, error, [&] {
        // the head tells, so that a long log is not read twice; a file that
        // cannot be opened is left to the log reader to say why
        std::ifstream file(path, std::ios::binary);
        char head[64] = {};
        file.read(head, sizeof head);
        if (!file && file.gcount() == 0) return true;
        if (!LooksLikePlotFile(std::string_view(head, static_cast<size_t>(file.gcount())))) return true;
        if (isPlot) *isPlot = 1;
        const std::string bytes = ReadPlotFileBytes(path);
        const std::string stored = StoredLogFile(bytes, DetectPlotFormat(bytes));
        if (logFile) *logFile = ResolveStoredLogFile(path, stored);
        return true;
    });
}
