// The window in the user's language: English under every locale but a
// Chinese one (the C locale of servers and containers, no locale, French),
// Chinese throughout under a Chinese one: the program's menus and panels,
// the plug-in's texts, the heading's labels and the documents' titles.

#include "tests/app/TestSupport.h"

#include "app/open/ViewOpener.h"
#include "app/paper/LogHeading.h"
#include "app/window/MainWindow.h"
#include "app/window/PrintOptionsPanel.h"
#include "app/window/ProgramTranslations.h"

#include "host/welllog/WellLogData.h"
#include "plugin/res/ModuleMenu.h"
#include "plugin/res/ModuleStrings.h"
#include "view/CVornView.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

extern "C" int TelvanModuleInit();

namespace {

bool HasCjk(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// the texts of the menu bar's menus and of every item in them, submenus too
void CollectMenuTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        // File › Open Recent's entries are file names, not the program's words
        const auto* menu = qobject_cast<const QMenu*>(a->parent());
        const bool file =
            menu && menu->objectName() == QLatin1String("recent") && !a->data().toString().isEmpty();
        if (!file) texts << a->text();
        if (QMenu* sub = a->menu()) CollectMenuTexts(sub->actions(), texts);
    }
}

QStringList MenuTexts(MainWindow& window)
{
    QStringList texts;
    CollectMenuTexts(window.menuBar()->actions(), texts);
    return texts;
}

/// Runs a test under a locale given by the environment's variables, and
/// starts the plug-in's and the program's languages again for it, as a
/// start of the program in that environment would; all is put back after.
class WindowLanguage : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
        for (int i = 0; i < 4; ++i) {
            const char* v = std::getenv(kNames[i]);
            m_had[i] = v != nullptr;
            m_kept[i] = v ? v : "";
        }
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        for (int i = 0; i < 4; ++i) {
            if (m_had[i])
                setenv(kNames[i], m_kept[i].c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        TelvanModuleInit();
        InstallProgramTranslations();
    }
    /// LC_ALL and LANG as given (null: unset), the others unset.
    void UseLocale(const char* lcAll, const char* lang)
    {
        unsetenv("LANGUAGE");
        unsetenv("LC_MESSAGES");
        if (lcAll)
            setenv("LC_ALL", lcAll, 1);
        else
            unsetenv("LC_ALL");
        if (lang)
            setenv("LANG", lang, 1);
        else
            unsetenv("LANG");
        ASSERT_EQ(TelvanModuleInit(), 1);
        InstallProgramTranslations();
    }
    std::string Locale() const
    {
        auto shown = [](const char* name) {
            const char* v = std::getenv(name);
            return v ? std::string(v) : std::string("unset");
        };
        return "LC_ALL=" + shown("LC_ALL") + " LANG=" + shown("LANG");
    }
    /// The SVG of the bundled well written by the window, as text.
    QString ExportedSvg(MainWindow& window)
    {
        const QString path = m_dir.filePath(QStringLiteral("well.svg"));
        QString error;
        EXPECT_TRUE(window.ExportTo(path, error)) << error.toStdString();
        return QString::fromUtf8(ReadFile(path));
    }
    static QString SvgTitle(const QString& svg)
    {
        const auto m = QRegularExpression(QStringLiteral("<title>(.*?)</title>")).match(svg);
        return m.hasMatch() ? m.captured(1) : QString();
    }

    QTemporaryDir m_dir;

private:
    bool m_had[4] = {};
    std::string m_kept[4];
};

TEST_F(WindowLanguage, EveryLocaleButChineseIsEnglish)
{
    const struct {
        const char* lcAll;
        const char* lang;
    } locales[] = {
        {nullptr, "C.UTF-8"},     {nullptr, nullptr},         {nullptr, "fr_FR.UTF-8"},
        {nullptr, "en_US.UTF-8"}, {"C.UTF-8", "zh_CN.UTF-8"},
    };
    for (const auto& l : locales) {
        UseLocale(l.lcAll, l.lang);
        SCOPED_TRACE(Locale());
        MainWindow window{LoadedPlotFiles()};
        QString error;
        ASSERT_TRUE(window.OpenFile(ExamplePath(), Options(), error)) << error.toStdString();
        EXPECT_FALSE(HasCjk(window.windowTitle())) << window.windowTitle().toStdString();
        EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("KESTREL-1")))
            << window.windowTitle().toStdString();
        for (const QString& text : MenuTexts(window))
            EXPECT_FALSE(HasCjk(text)) << text.toStdString();
        for (const ModuleMenuItem& item : LoadModuleMenu(IDR_WELLLOG_MENU))
            EXPECT_FALSE(HasCjk(QString::fromUtf8(item.text.c_str()))) << item.text.c_str();
        EXPECT_EQ(LoadModuleString(IDS_READOUT_DEPTH), "Depth");
        EXPECT_TRUE(UseEnglishStrings()) << "the properties dialogs' language";
        const QString title = SvgTitle(ExportedSvg(window));
        EXPECT_FALSE(title.isEmpty());
        EXPECT_FALSE(HasCjk(title)) << title.toStdString();
        WellLogHeader header;
        header.company = "ACME";
        const HeadingContent heading = HeadingOf(header);
        ASSERT_FALSE(heading.rows.empty());
        EXPECT_EQ(heading.rows.front().label, "Company");
    }
}

TEST_F(WindowLanguage, ChineseLocaleIsChineseThroughout)
{
    const struct {
        const char* lcAll;
        const char* lang;
    } locales[] = {
        {nullptr, "zh_CN.UTF-8"},
        {nullptr, "zh_TW.UTF-8"},
        {"zh_CN.UTF-8", "C.UTF-8"},
    };
    for (const auto& l : locales) {
        UseLocale(l.lcAll, l.lang);
        SCOPED_TRACE(Locale());
        MainWindow window{LoadedPlotFiles()};
        QString error;
        ASSERT_TRUE(window.OpenFile(ExamplePath(), Options(), error)) << error.toStdString();
        EXPECT_TRUE(HasCjk(window.windowTitle())) << window.windowTitle().toStdString();

        QStringList menus;
        for (QAction* a : window.menuBar()->actions())
            menus << a->text();
        EXPECT_EQ(menus.join(QLatin1Char(' ')), QStringLiteral("文件(&F) 编辑(&E) 视图(&V) 帮助(&H)"));
        // every item is Chinese but a ratio ("1:200"); the program's own
        // name and the items' mnemonics are no English words
        const QRegularExpression english(QStringLiteral("[A-Za-z]"));
        const QRegularExpression ratio(QStringLiteral("^1:[0-9]+$"));
        for (const QString& text : MenuTexts(window)) {
            if (ratio.match(text).hasMatch()) continue;
            QString words = text;
            words.remove(QStringLiteral("telvan")).remove(QRegularExpression(QStringLiteral("\\(&[A-Z]\\)")));
            EXPECT_FALSE(words.contains(english)) << text.toStdString();
            EXPECT_TRUE(HasCjk(text)) << text.toStdString();
        }

        // the option bars of the export and the print preview
        PrintOptionsPanel panel(PrintOptionsPanel::Ratio | PrintOptionsPanel::PaperSize |
                                    PrintOptionsPanel::Orientation | PrintOptionsPanel::Heading |
                                    PrintOptionsPanel::Dpi,
                                true);
        for (const QLabel* label : panel.findChildren<QLabel*>())
            EXPECT_TRUE(HasCjk(label->text())) << label->text().toStdString();
        for (const QComboBox* box : {panel.OrientationBox(), panel.HeadingBox()})
            for (int i = 0; i < box->count(); ++i)
                EXPECT_TRUE(HasCjk(box->itemText(i))) << box->itemText(i).toStdString();
        EXPECT_TRUE(HasCjk(panel.RatioBox()->itemText(0))) << "the plot's own scale";

        WellLogHeader header;
        header.company = "ACME";
        header.serviceCompany = "Logging Co";
        header.date = "2024-01-01";
        for (const HeadingRow& row : HeadingOf(header).rows)
            EXPECT_TRUE(HasCjk(QString::fromStdString(row.label))) << row.label;

        EXPECT_EQ(LoadModuleString(IDS_READOUT_DEPTH), "深度");
        EXPECT_FALSE(UseEnglishStrings());
        // Qt's own dialogs, where the system has their translation
        const QString qtbase =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
            (std::string(Locale()).find("zh_TW") != std::string::npos ? QStringLiteral("/qtbase_zh_TW.qm")
                                                                      : QStringLiteral("/qtbase_zh_CN.qm"));
        if (QFileInfo::exists(qtbase)) {
            const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
            EXPECT_TRUE(HasCjk(cancel)) << cancel.toStdString();
        }
        const QString title = SvgTitle(ExportedSvg(window));
        EXPECT_TRUE(HasCjk(title)) << title.toStdString();
    }
}

} // namespace
