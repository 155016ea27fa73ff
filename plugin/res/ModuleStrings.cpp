/*
 * Serves the module's strings by id and manages the translator that turns them into English.
 * Lookups go through the application's installed translators at each call, so
 * InstallModuleTranslator affects later loads but not strings already handed out. Without a
 * matching translation the Chinese source text is returned.
 */
#include "ModuleStrings.h"

#include "view/HostLanguage.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <memory>

namespace {

// The context under which the translation file files the module's strings.
constexpr const char* kContext = "TelvanModule";
constexpr const char* kTranslation = ":/telvan_welllog/i18n/telvan_en.qm";

struct ModuleString {
    unsigned id;
    const char* text;
};

constexpr ModuleString kStrings[] = {
    {IDS_WELLLOG, QT_TRANSLATE_NOOP("TelvanModule", "测井曲线")},
    // the Chinese name runs the well's name and the label together
    {IDS_VIEWNAME, QT_TRANSLATE_NOOP("TelvanModule", "%1%2")},
    {IDS_READOUT_DEPTH, QT_TRANSLATE_NOOP("TelvanModule", "深度")},
    {IDS_READOUT_TIME, QT_TRANSLATE_NOOP("TelvanModule", "时间")},
};

QString Translated(unsigned id)
{
    for (const ModuleString& s : kStrings) {
        if (s.id == id) return QCoreApplication::translate(kContext, s.text);
    }
    return {};
}

CString ToCString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return CString(utf8.constData(), static_cast<int>(utf8.size()));
}

// One translator for the process, shared by install and remove; non-null means it is installed.
std::unique_ptr<QTranslator>& Translator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

CString LoadModuleString(unsigned id)
{
    return ToCString(Translated(id));
}

CString FormatModuleString(unsigned id, const char* arg1, const char* arg2)
{
    // The two-argument arg replaces both places in one pass, so a first argument such as "A%2"
    // keeps its "%2" instead of having the second put into it.
    return ToCString(
        Translated(id).arg(QString::fromUtf8(arg1 ? arg1 : ""), QString::fromUtf8(arg2 ? arg2 : "")));
}

bool UseEnglishStrings()
{
    // one rule for the module's strings and the host's controls
    return HostUsesEnglish();
}

bool InstallModuleTranslator()
{
    auto& translator = Translator();
    if (translator) return true;
    if (!QCoreApplication::instance()) return false;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QString::fromLatin1(kTranslation))) return false;
    // The application does not take ownership, so the translator is stored below once installed;
    // on failure the local pointer frees it and a later call can try again.
    if (!QCoreApplication::installTranslator(loaded.get())) return false;
    translator = std::move(loaded);
    return true;
}

void RemoveModuleTranslator()
{
    auto& translator = Translator();
    if (!translator) return;
    // Taken out of the application before it is freed; with no application left, it is just freed.
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}
