#pragma once
/// @file WindowFixture.h
/// A main window of the program with the plug-in loaded and a small well,
/// HERON-2, written to a folder of the test's own: what the window's tests
/// start from.

#include "tests/app/TestSupport.h"

#include "app/window/MainWindow.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class WindowOfAWell : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
        ASSERT_TRUE(dir.isValid());
        heron = dir.filePath(QStringLiteral("heron.las"));
        ASSERT_TRUE(WriteFile(heron, SmallLas("HERON-2")));
    }

    QTemporaryDir dir;
    QString heron;
    MainWindow window{LoadedPlotFiles()};
};
