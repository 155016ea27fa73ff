#include "ProgramTranslations.h"

#include "view/HostLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// compiled from translations/ and carried in the program, so that it needs
// no files beside it
constexpr const char* kProgramTranslation = ":/telvan/i18n/telvan_zh_CN.qm";

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& Translators()
{
    static Installed installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

bool InstallProgramTranslations()
{
    Installed& t = Translators();
    if (!QCoreApplication::instance()) return HostUsesEnglish();
    if (HostUsesEnglish()) {
        Remove(t.program);
        Remove(t.qt);
        return true;
    }
    if (!t.program) {
        auto program = std::make_unique<QTranslator>();
        if (program->load(QString::fromLatin1(kProgramTranslation)) &&
            QCoreApplication::installTranslator(program.get()))
            t.program = std::move(program);
    }
    // Qt's own Chinese for its dialogs where the system has it (Debian's
    // qt6-translations-l10n); without it they stay in English
    Remove(t.qt);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(HostMessagesLocale()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        t.qt = std::move(qt);
    return t.program != nullptr;
}
