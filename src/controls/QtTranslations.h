#pragma once

#include <QLocale>
#include <QString>
#include <string>

// Qt's own texts (the buttons and titles of its standard dialogs and boxes, the context menus of
// text boxes) in the program's language, from the translations that come with Qt.

// The locale of a language abbreviation of SystemLanguages() ("RUS" gives ru_RU), compared
// without regard to case; the C locale for an abbreviation not there.
QLocale LocaleOfLanguage(const std::string& abbreviation);

// Makes Qt speak the language: installs its "qtbase" translation for the language's locale from
// Qt's translations folder (QLibraryInfo::TranslationsPath), in place of the one installed
// before. False, with none installed, when Qt has no translation for it (English needs none).
bool InstallQtTranslations(const std::string& abbreviation);

// The folder Qt's translations are read from.
QString QtTranslationsFolder();
