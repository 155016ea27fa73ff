#pragma once
/// @file WindowFixture.h
/// A main window of the program with the plug-in loaded and a small well,
/// HERON-2, written to a folder of the test's own: what the window's tests
/// start from.

#include "tests/app/TestSupport.h"

#include "app/window/MainWindow.h"

#include "plot/CxLogDrawMgr.h"
#include "view/CVornView.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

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

    CxLogDrawMgr* Plot() { return TracksOf(window.View()); }

    /// A change to the plot as the view's commands make one.
    void Retitle(const char* title)
    {
        CxLogDrawMgr* plot = Plot();
        window.View()->EditPlot("Title", [&] {
            plot->SetTitle(title);
            return true;
        });
    }

    /// Answers the next message box with the button of that role.
    void AnswerNextBox(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, &window, [button] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible()) {
                    box->button(button)->click();
                    return;
                }
            }
        });
    }

    QTemporaryDir dir;
    QString heron;
    MainWindow window{LoadedPlotFiles()};
};
