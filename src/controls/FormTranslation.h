#pragma once

#include <QMetaProperty>
#include <optional>
#include <stdexcept>
#include <string>

#include "localization/TLocalizator.h"

class QObject;
class QWidget;

// Applying language files to forms. A form's components are its descendants with an object name;
// their properties are the Qt properties they publish (see src/controls/).

// A language-file item addressed a component of the wrong class.
class EInvalidCast : public std::runtime_error {
public:
    EInvalidCast();
};

// The property of this exact name (case matters), inherited ones included; the last of that name
// when a subclass repeats it.
std::optional<QMetaProperty> FindPublishedProperty(const QObject& component,
                                                   const std::string& name);

// Sets a string property from UTF-8 text. A missing property, or one of another type, is left
// alone without an error.
void SetStringProperty(QObject& component, const std::string& name, const std::string& text);

// Writes "<folder>/<class name>.txt": the lines of a language-file section for the form with its
// caption and the non-empty Caption of each named component, for a translator to fill in. Never
// fails; a file that cannot be written is simply not written.
void DumpFormTemplate(const QWidget& form, const std::string& folder);

// Tells the user about a fault of a language file, once per file in the localizator's life: through
// its OnFault when set, else in the program's error box, captioned with the product title.
void ReportLanguageFault(const TLocalizator& localizator, const std::string& fileName,
                         const std::string& message);

// Applies the section for the form's class; without one, writes the form's template to the
// localizator's TemplateFolder instead. Items naming no component are skipped. An item that does
// not fit its component (one of another class: EInvalidCast; a column or panel that does not
// exist: EListError) leaves that component as it is and is reported with ReportLanguageFault,
// naming the file, the section and the line; the items after it still apply. Never raises for a
// line of the file.
void TranslateForm(const TLocalizator& localizator, QWidget& form);
