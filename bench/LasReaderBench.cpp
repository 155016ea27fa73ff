// Load times of LAS files: a 200,000-row log on one core, a 2,000,000-row
// log on one and on two threads, and (with --peak FILE, run in a fresh
// process) the peak memory of one load. compare_numpy.py times
// numpy.loadtxt on the same log.

#include "host/welllog/CWellLog.h"
#include "host/welllog/las/LasReader.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

constexpr int kCurves = 13; // the index and 12 value curves

/// A LAS 2.0 log of `rows` rows as field software writes one: fixed-width
/// columns, four decimals, a few missing samples.
std::string GenerateLog(int rows)
{
    std::string out = "~VERSION INFORMATION\n VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                      " WRAP.   NO  : ONE LINE PER DEPTH STEP\n~WELL INFORMATION\n"
                      " STRT.M  1000.0000 : START DEPTH\n";
    char line[256];
    std::snprintf(line, sizeof line, " STOP.M  %.4f : STOP DEPTH\n", 1000.0 + (rows - 1) * 0.1);
    out += line;
    out += " STEP.M  0.1000 : STEP\n NULL.   -999.25 : NULL VALUE\n WELL.   BENCH-1 : WELL\n"
           "~CURVE INFORMATION\n DEPT.M : DEPTH\n";
    for (int c = 1; c < kCurves; ++c)
        out += " C" + std::to_string(c) + ".UNIT : curve " + std::to_string(c) + "\n";
    out += "~A\n";
    out.reserve(out.size() + static_cast<size_t>(rows) * 110);
    for (int r = 0; r < rows; ++r) {
        int n = std::snprintf(line, sizeof line, "%9.4f", 1000.0 + r * 0.1);
        for (int c = 1; c < kCurves; ++c) {
            const double v = (r % 997 == c) ? -999.25 : 50.0 + 40.0 * std::sin(r * 0.001 * c + c);
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %8.4f", v);
        }
        line[n++] = '\n';
        out.append(line, static_cast<size_t>(n));
    }
    return out;
}

/// The generated log of `rows` rows, written once per run.
const std::string& LogFile(int rows)
{
    static std::string paths[2];
    std::string& path = paths[rows > 1000000 ? 1 : 0];
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() /
                ("telvan_bench_" + std::to_string(rows) + "_" + std::to_string(::getpid()) + ".las"))
                   .string();
        std::ofstream(path, std::ios::binary) << GenerateLog(rows);
    }
    return path;
}

void ReadFile(benchmark::State& state, int rows, int threads)
{
    const std::string& path = LogFile(rows);
    LasReadOptions options;
    options.threads = threads;
    for (auto _ : state) {
        LasResult r = LasReader::ReadFile(path, options);
        if (!r.ok || r.data.rowCount != rows) state.SkipWithError(r.error.Format().c_str());
        benchmark::DoNotOptimize(r.data.table.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.counters["rows"] = rows;
}

void BM_Read200k(benchmark::State& state)
{
    ReadFile(state, 200000, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Read200k)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadData200k(benchmark::State& state)
{
    const std::string& path = LogFile(200000);
    LasReadOptions options;
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CWellLog log;
        log.SetSourcePath(path.c_str());
        if (!log.LoadData(options)) state.SkipWithError(log.GetLastError().Format().c_str());
        benchmark::DoNotOptimize(log.GetRowCount() > 0 ? log.GetRow(0) : nullptr);
    }
}
BENCHMARK(BM_LoadData200k)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Read2M(benchmark::State& state)
{
    ReadFile(state, 2000000, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Read2M)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same log read a window of 32 MB at a time, as a file of more than
// 256 MB is with the default window.
void BM_Read2MInWindows(benchmark::State& state)
{
    const std::string& path = LogFile(2000000);
    LasReadOptions options;
    options.threads = static_cast<int>(state.range(0));
    options.windowBytes = 32u << 20;
    for (auto _ : state) {
        LasResult r = LasReader::ReadFile(path, options);
        if (!r.ok || r.data.rowCount != 2000000) state.SkipWithError(r.error.Format().c_str());
        benchmark::DoNotOptimize(r.data.table.data());
    }
}
BENCHMARK(BM_Read2MInWindows)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A line of /proc/self/status in KiB: VmRSS now, VmHWM its peak so far.
/// (ru_maxrss would not do: it carries the parent's peak across exec.)
long StatusKiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return 0;
}

/// --peak FILE: one load in this fresh process; prints the file size, the
/// row table's size and how far the peak resident memory rose.
int Peak(const char* path, bool viaWellLog)
{
    const long before = StatusKiB("VmRSS:");
    size_t table = 0;
    bool ok = false;
    if (viaWellLog) {
        CWellLog log;
        log.SetSourcePath(path);
        ok = log.LoadData();
        table = static_cast<size_t>(log.GetRowCount()) * static_cast<size_t>(log.GetColumnCount() + 3) * 4;
    } else {
        const LasResult r = LasReader::ReadFile(path);
        ok = r.ok;
        table = r.data.table.size() * sizeof(float);
    }
    const long after = StatusKiB("VmHWM:");
    const double mib = 1024.0 * 1024.0;
    const double file = static_cast<double>(std::filesystem::file_size(path)) / mib;
    const double rise = static_cast<double>(after - before) * 1024.0 / mib;
    const double tableMiB = static_cast<double>(table) / mib;
    // A file larger than four windows is read a window at a time: the load
    // holds the table, the header's first megabyte and two windows (one
    // parsed, the next read meanwhile); a smaller one is held whole.
    constexpr double kWindowMiB = 64;
    const double bound = file > 4 * kWindowMiB ? 1.2 * tableMiB + 2 * kWindowMiB + 1 : file + 1.2 * tableMiB;
    std::printf("%s ok=%d file=%.1f MiB table=%.1f MiB peak rise=%.1f MiB bound=%.1f MiB\n",
                viaWellLog ? "CWellLog::LoadData " : "LasReader::ReadFile", ok ? 1 : 0, file, tableMiB, rise,
                bound);
    return ok ? 0 : 1;
}

void RunPeak(const std::string& path, const char* how)
{
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), const_cast<char*>(how), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && (std::strcmp(argv[1], "--peak") == 0 || std::strcmp(argv[1], "--peak-log") == 0))
        return Peak(argv[2], std::strcmp(argv[1], "--peak-log") == 0);
    // --write FILE ROWS: the generated log, for timing other readers on it.
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        std::ofstream(argv[2], std::ios::binary) << GenerateLog(std::atoi(argv[3]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Peak memory of one load of each log, each in a fresh process.
    for (int rows : {200000, 2000000}) {
        RunPeak(LogFile(rows), "--peak");
        RunPeak(LogFile(rows), "--peak-log");
    }
    for (int rows : {200000, 2000000})
        std::filesystem::remove(LogFile(rows));
    return 0;
}
