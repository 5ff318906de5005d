#include "controls/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/SystemLanguages.h"
#include "qttext/QtText.h"
#include "text/Strings.h"

namespace {

// The one translator of Qt's texts the program has installed; owned by the application.
QPointer<QTranslator> installed;

}  // namespace

QLocale LocaleOfLanguage(const std::string& abbreviation) {
    for (const TSystemLanguage& language : SystemLanguages()) {
        if (SameText(language.Abbreviation, abbreviation)) {
            return QLocale(QText(language.PosixLocale));
        }
    }
    return QLocale::c();
}

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslations(const std::string& abbreviation) {
    if (!installed.isNull()) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Looks for qtbase_ru_RU.qm, then qtbase_ru.qm, as the locale's language list gives them.
    if (!translator->load(LocaleOfLanguage(abbreviation), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QtTranslationsFolder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
