#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program's windows and renders need an application object. Test
// discovery runs this binary without the test environment, so the offscreen
// platform is chosen here too.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // the window keeps its recent files in the user's settings: the tests,
    // and the programs they start, keep theirs in a folder of their own
    const QTemporaryDir settings;
    if (settings.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
