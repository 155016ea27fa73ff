#pragma once
// What both fuzzers check of every input: reading ends in a plot (of tracks
// or a curve set, by the stored class) or in CArchiveException, never in
// another exception, a crash, a hang or a huge allocation; a plot that was
// read writes and reads back in both forms, and is laid out and drawn, on a
// small log, as the view would show it. Then the program takes the same
// bytes as `telvan render --template` does, on a small well: it opens a plot
// view through the plug-in and puts it out as a PNG (by bands), a PNG on
// paper with a ratio and the heading, an SVG and a PDF (each recorded and
// written in pieces), and once more laid out automatically.

#include "persist/PlotFile.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"

#include "host/archive/CArchiveException.h"
#include "host/welllog/CWellLog.h"

#include "app/open/PluginLoader.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/render/RenderJob.h"
#include "view/CVornView.h"

#include "tests/fuzz/DrawAsView.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

/// Tracks of a plot, members of a curve set.
inline int FuzzMemberCount(CVDFile& plot)
{
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(&plot)) return set->GetCurveCount();
    return dynamic_cast<CxLogDrawMgr&>(plot).GetTrackCount();
}

/// A log of the curves the seeds name, a few rows over the seeds' depths.
inline WellLogData FuzzLog()
{
    WellLogData d;
    d.header.indexMnemonic = "DEPT";
    for (const char* name : {"GR", "SP", "CALI", "RHOB", "NPHI", "ILD", "DT"})
        d.columns.push_back({name, "", ""});
    for (int row = 0; row < 8; ++row) {
        // time, depth, the unused slot, then the values
        d.table.push_back(0.0f);
        d.table.push_back(1000.0f + 50.0f * static_cast<float>(row));
        d.table.push_back(0.0f);
        for (size_t c = 0; c < d.columns.size(); ++c)
            d.table.push_back(static_cast<float>((row * 37 + static_cast<int>(c) * 11) % 100));
    }
    d.rowCount = 8;
    d.header.start = 1000;
    d.header.stop = 1350;
    return d;
}

/// The same well as a LAS file, for the program to read.
inline const char* FuzzLas()
{
    return "~VERSION INFORMATION\n"
           " VERS. 2.0 :\n"
           " WRAP. NO :\n"
           "~WELL INFORMATION\n"
           " STRT.M 1000 :\n"
           " STOP.M 1350 :\n"
           " STEP.M 50 :\n"
           " NULL. -999.25 :\n"
           " WELL. FUZZ-1 :\n"
           "~CURVE INFORMATION\n"
           " DEPT.M :\n GR.GAPI :\n SP.MV :\n CALI.IN :\n RHOB.G/C3 :\n NPHI.V/V :\n ILD.OHMM :\n DT.US/F :\n"
           "~A\n"
           "1000 0 11 22 33 44 55 66\n"
           "1050 37 48 59 70 81 92 3\n"
           "1100 74 85 96 7 18 29 40\n"
           "1150 11 22 33 44 55 66 77\n"
           "1200 48 59 70 81 92 3 14\n"
           "1250 85 96 7 18 29 40 51\n"
           "1300 22 33 44 55 66 77 88\n"
           "1350 59 70 81 92 3 14 25\n";
}

/// What the program's outputs need for the whole run: the application, the
/// plug-in as the program loads it, the well, and a file for the bytes.
struct ProgramUnderFuzz {
    std::unique_ptr<QApplication> app;
    PluginLoader plugin;
    std::unique_ptr<WellDocument> well;
    QString plotPath;
};

/// Made on the first input; aborts when the program cannot start, which is
/// no finding of the input's.
inline ProgramUnderFuzz& Program()
{
    static ProgramUnderFuzz* program = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* p = new ProgramUnderFuzz;
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        p->app = std::make_unique<QApplication>(argc, argv);
        const QString dir = QDir::tempPath() + QStringLiteral("/telvan-fuzz-") +
                            QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(dir);
        const QString las = dir + QStringLiteral("/FUZZ-1.las");
        QFile file(las);
        if (!file.open(QIODevice::WriteOnly) || file.write(FuzzLas()) < 0) std::abort();
        file.close();
        QString error;
        p->well = WellDocument::Load(las, error);
        if (!p->well ||
            !p->plugin.Load(PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath()), error)) {
            std::fprintf(stderr, "fuzz: the program cannot start: %s\n", qPrintable(error));
            std::abort();
        }
        p->plotPath = dir + QStringLiteral("/plot");
        // the folder goes with the run, which libFuzzer ends by exit()
        static std::string folder = dir.toStdString();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return p;
    }();
    return *program;
}

/// The view the program would render with the bytes as its template, or
/// null when it refuses them (as the program then says why and stops).
inline std::unique_ptr<CVornView> ProgramView(Layout layout)
{
    ProgramUnderFuzz& p = Program();
    Options options;
    options.command = Command::Render;
    options.input = p.well->Path();
    options.templatePath = p.plotPath;
    options.layout = layout;
    OpenNotes notes;
    QString error;
    std::unique_ptr<CVornView> view = OpenPlotView(*p.well, p.plugin.Files(), notes, error);
    if (!view || !ApplyViewOptions(*view, options, p.plugin.Files(), notes, error)) {
        if (std::getenv("TELVAN_FUZZ_VERBOSE"))
            std::fprintf(stderr, "fuzz: refused: %s\n", qPrintable(error));
        return nullptr;
    }
    // a plot of a few million pixels reaches every path; a larger one only
    // takes longer (the program's own limits are tested on their own)
    const CSize total = view->GetTotalSize();
    if (static_cast<long long>(total.cx) * total.cy > 4'000'000) return nullptr;
    return view;
}

/// One output; with TELVAN_FUZZ_VERBOSE set, what came of it, so that an
/// input can be followed through the program.
inline void Put(CVornView& view, OutputFormat format, const PrintSettings& settings = {})
{
    RenderJob job(view, format, settings);
    QByteArray bytes;
    QString error;
    const bool made = job.Render(bytes, error);
    if (std::getenv("TELVAN_FUZZ_VERBOSE"))
        std::fprintf(stderr, "fuzz: output %d: %s\n", static_cast<int>(format),
                     made ? qPrintable(QString::number(bytes.size()) + " bytes") : qPrintable(error));
}

/// The program's outputs of the bytes as a template.
inline void RunProgramOutputs(const std::uint8_t* data, std::size_t size)
{
    ProgramUnderFuzz& p = Program();
    {
        QFile file(p.plotPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            std::abort();
    }
    if (std::unique_ptr<CVornView> view = ProgramView(Layout::None)) {
        Put(*view, OutputFormat::Png);
        PrintSettings paper;
        paper.ratio = 500;
        paper.heading = HeadingChoice::Full;
        paper.dpi = 48;
        Put(*view, OutputFormat::Png, paper);
        Put(*view, OutputFormat::Svg);
        Put(*view, OutputFormat::Pdf);
    }
    if (std::unique_ptr<CVornView> view = ProgramView(Layout::Auto)) Put(*view, OutputFormat::Svg);
}

inline int CheckPlotReader(const std::uint8_t* data, std::size_t size, PlotFileFormat format)
{
    std::unique_ptr<CVDFile> plot;
    try {
        plot = ReadAnyPlot(std::string_view(reinterpret_cast<const char*>(data), size), format, "fuzz");
    } catch (const CArchiveException&) {
        return 0;
    }
    for (PlotFileFormat again : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        std::unique_ptr<CVDFile> copy = ReadAnyPlot(WriteAnyPlot(*plot, again), again, "again");
        if (copy->GetClass() != plot->GetClass() || FuzzMemberCount(*copy) != FuzzMemberCount(*plot))
            std::abort();
    }
    // the stored depth window and scale are kept, as a template read into a
    // view without a log keeps them
    CWellLog log;
    log.SetTable(FuzzLog());
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(plot.get())) {
        set->Attach(&log);
        DrawAsView(*set);
    } else {
        auto& tracks = dynamic_cast<CxLogDrawMgr&>(*plot);
        tracks.Attach(&log);
        DrawAsView(tracks);
    }
    // only what reads reaches the program's outputs; what does not is
    // refused by the same reader before them
    RunProgramOutputs(data, size);
    return 0;
}
