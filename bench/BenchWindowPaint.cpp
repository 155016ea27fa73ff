// The window's first paint and its repaints after Page Down, on a real X
// server, as a person opening a log sees them. Run by hand, not by the
// tests (bench/window_paint.sh runs two builds side by side):
//
//   TELVAN_BENCH_T0=$(date +%s%N) build/bin/telvan_bench_window LOG.las [PAGES]
//
// The first paint is timed from TELVAN_BENCH_T0 (nanoseconds of the wall
// clock, taken by the caller just before it starts the program, so that
// loading the libraries counts) or else from main, to the end of the
// view's first paint; each Page Down from the key to the end of the paint
// it asks for. The window opens the log as `telvan view LOG.las` does.
#include "app/open/PluginLoader.h"
#include "app/open/WellDocument.h"
#include "app/options/Options.h"
#include "app/window/MainWindow.h"

#include "view/CVornView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

/// The application, timing the paints of one widget.
class TimingApp : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!watched || receiver != watched || event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const bool handled = QApplication::notify(receiver, event);
        ++paints;
        lastPaintEnd = clock.nsecsElapsed();
        return handled;
    }
    QObject* watched = nullptr;
    int paints = 0;
    qint64 lastPaintEnd = 0;
    QElapsedTimer clock;
};

double Now()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

/// Runs the events until the widget has been painted once more, or a
/// while has passed; false then.
bool WaitForPaint(TimingApp& app, int before)
{
    QElapsedTimer waited;
    waited.start();
    while (app.paints == before) {
        if (waited.elapsed() > 20000) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    const double start = Now();
    const char* t0 = std::getenv("TELVAN_BENCH_T0");
    const double origin = t0 && *t0 ? std::strtod(t0, nullptr) / 1e9 : start;
    TimingApp app(argc, argv);
    app.clock.start();
    const double clockAt = Now();
    if (argc < 2) {
        std::fprintf(stderr, "usage: telvan_bench_window LOG.las [PAGES]\n");
        return 2;
    }
    const int pages = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    PluginLoader plugin;
    QString error;
    if (!plugin.Load(PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath()), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Options options;
    options.command = Command::View;
    options.input = QString::fromLocal8Bit(argv[1]);
    auto document = WellDocument::Load(options.input, error);
    if (!document) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    MainWindow window(plugin.Files());
    if (!window.ShowDocument(std::move(document), options, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    CVornView* view = window.View();
    app.watched = view->viewport();
    window.resize(window.FittingSize());
    window.show();
    if (!WaitForPaint(app, 0)) {
        std::fprintf(stderr, "the view was never painted\n");
        return 1;
    }
    const double first = clockAt + app.lastPaintEnd / 1e9 - origin;
    std::printf("first paint: %.3f s\n", first);
    // the window settles (a second paint for the scroll bars, say) before
    // the keys are timed
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    std::vector<double> times;
    for (int i = 0; i < pages; ++i) {
        // the foot of the log: no page further down to paint
        if (view->verticalScrollBar()->value() >= view->verticalScrollBar()->maximum()) break;
        const int before = app.paints;
        const qint64 sent = app.clock.nsecsElapsed();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
        if (!WaitForPaint(app, before)) {
            std::fprintf(stderr, "page %d was never painted\n", i + 1);
            return 1;
        }
        times.push_back((app.lastPaintEnd - sent) / 1e9);
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 50)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (times.empty()) {
        std::printf("page down: the log fits the window\n");
        return 0;
    }
    std::printf("page down:");
    for (const double t : times)
        std::printf(" %.3f", t);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("  (median %.3f s)\n", sorted[sorted.size() / 2]);
    return 0;
}
