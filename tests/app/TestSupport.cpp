#include "TestSupport.h"

#include "app/PluginLoader.h"

#include <QDir>
#include <QFile>

// The test helper sets these; the trees this binary was built for stand in
// when it is run by hand.
QString BinaryDir()
{
    return qEnvironmentVariable("TELVAN_BINARY_DIR", QStringLiteral(TELVAN_TEST_BINARY_DIR));
}

QString SourceDir()
{
    return qEnvironmentVariable("TELVAN_SOURCE_DIR", QStringLiteral(TELVAN_TEST_SOURCE_DIR));
}

QString ProgramPath()
{
    return BinaryDir() + QStringLiteral("/bin/telvan");
}

QString ExamplePath()
{
    return SourceDir() + QStringLiteral("/examples/KESTREL-1.las");
}

QByteArray SmallLas(const char* well)
{
    return QByteArray("~Version Information\n"
                      " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                      " WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
                      "~Well Information\n"
                      " STRT.M             1000.0 : START DEPTH\n"
                      " STOP.M             1002.0 : STOP DEPTH\n"
                      " STEP.M                0.5 : STEP\n"
                      " NULL.             -999.25 : NULL VALUE\n"
                      " WELL.    ") +
           well +
           QByteArray(" : WELL\n"
                      "~Curve Information\n"
                      " DEPT.M                    : DEPTH\n"
                      " GR  .GAPI                 : GAMMA RAY\n"
                      "~ASCII\n"
                      " 1000.0  50.0\n"
                      " 1000.5  55.0\n"
                      " 1001.0  60.0\n"
                      " 1001.5  65.0\n"
                      " 1002.0  70.0\n");
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool EnsurePluginLoaded(QString& error)
{
    static PluginLoader loader;
    static QString cause;
    static const bool loaded =
        loader.Load(PluginLoader::CandidatePaths(BinaryDir() + QStringLiteral("/bin")), cause);
    error = cause;
    return loaded;
}
