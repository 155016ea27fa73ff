// The window's keys as a person presses them: the built program on an X
// server of the test's own (Xvfb), driven with xdotool. Ctrl+G opens Depth
// Range, the range typed becomes an undo step that marks the title, and
// Ctrl+L, Whole Log, brings the opened plot back. Skipped only where no X
// server can be started or xdotool is missing.
#include "tests/app/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// An Xvfb of its own, on the display it chose itself, gone with the object.
class OwnDisplay {
public:
    OwnDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        // -displayfd: Xvfb takes a free display and says which once it listens
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QElapsedTimer clock;
        clock.start();
        QByteArray said;
        while (clock.elapsed() < 10000 && !said.contains('\n') && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(200);
            said += m_server.readAllStandardOutput();
        }
        if (said.contains('\n')) m_display = QLatin1Char(':') + QString::fromLatin1(said.trimmed());
    }
    ~OwnDisplay()
    {
        if (m_server.state() == QProcess::NotRunning) return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) m_server.kill();
        m_server.waitForFinished();
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    /// ":N", or empty when no server could be started.
    const QString& Name() const { return m_display; }

    /// The environment of a program shown on this display, in English.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // The X keyboard library copies a counted, unterminated name with
        // strndup, which the sanitizer's strict string check takes for an
        // overflow; the program under test is still checked in every other way.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        return env;
    }

private:
    QProcess m_server;
    QString m_display;
};

class RealDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (m_xdotool.isEmpty()) GTEST_SKIP() << "no xdotool";
        if (display.Name().isEmpty()) GTEST_SKIP() << "no X server could be started";
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        if (program.state() == QProcess::NotRunning) return;
        // killed: closing would ask whether to save
        program.kill();
        program.waitForFinished();
    }

    /// xdotool's output, trimmed; empty when it fails.
    QString Xdotool(const QStringList& args)
    {
        QProcess run;
        run.setProcessEnvironment(display.Environment());
        run.start(m_xdotool, args);
        if (!run.waitForFinished(10000) || run.exitCode() != 0) return {};
        return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
    }

    /// Waits for done, up to a minute (a sanitized build on a busy machine
    /// can take many seconds to show a window); false when it never was.
    static bool Eventually(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (done()) return true;
            QThread::msleep(50);
        }
        return done();
    }

    /// The first window whose name matches, waiting for it to be mapped.
    QString WindowNamed(const QString& name)
    {
        QString id;
        Eventually([&] {
            id = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          name})
                     .section(QLatin1Char('\n'), 0, 0);
            return !id.isEmpty();
        });
        return id;
    }

    QString NameOf(const QString& window) { return Xdotool({QStringLiteral("getwindowname"), window}); }

    /// Presses keys (xdotool's names) in the window that has the focus.
    void Press(const QString& keys)
    {
        Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
    }
    void Type(const QString& text) { Xdotool({QStringLiteral("type"), text}); }

    OwnDisplay display;
    QTemporaryDir dir;
    QProcess program;

private:
    QString m_xdotool;
};

} // namespace

TEST_F(RealDisplayTest, CtrlGSetsTheDepthRangeAndCtrlLShowsTheWholeLogAgain)
{
    const QString heron = dir.filePath(QStringLiteral("heron.las"));
    ASSERT_TRUE(WriteFile(heron, SmallLas("HERON-2")));
    program.setProcessEnvironment(display.Environment());
    program.start(ProgramPath(), {QStringLiteral("view"), heron});
    ASSERT_TRUE(program.waitForStarted());

    const QString window = WindowNamed(QStringLiteral("^HERON-2"));
    ASSERT_FALSE(window.isEmpty()) << "the window never showed; the program said: "
                                   << program.readAllStandardError().toStdString();
    const QString opened = NameOf(window);
    EXPECT_FALSE(opened.contains(QLatin1Char('*'))) << opened.toStdString();
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});

    Press(QStringLiteral("ctrl+g"));
    const QString dialog = WindowNamed(QStringLiteral("^Depth Range$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Ctrl+G opens Depth Range";
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    // the start is selected when the dialog opens; the end is selected here
    Type(QStringLiteral("1000.5"));
    Press(QStringLiteral("Tab"));
    Press(QStringLiteral("ctrl+a"));
    Type(QStringLiteral("1001.5"));
    Press(QStringLiteral("Return"));
    EXPECT_TRUE(Eventually([&] { return NameOf(window).contains(QLatin1Char('*')); }))
        << "the range is an edit of the plot: " << NameOf(window).toStdString();

    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    Press(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(Eventually([&] { return NameOf(window) == opened; }))
        << "undone, the plot is the one opened: " << NameOf(window).toStdString();
    Press(QStringLiteral("ctrl+shift+z"));
    ASSERT_TRUE(Eventually([&] { return NameOf(window).contains(QLatin1Char('*')); }));
    // the whole log is the window the plot was opened with: nothing left to save
    Press(QStringLiteral("ctrl+l"));
    EXPECT_TRUE(Eventually([&] { return NameOf(window) == opened; })) << NameOf(window).toStdString();
    EXPECT_EQ(program.state(), QProcess::Running) << "no key closed the window";
}
