#include "controls/FormTranslation.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

#include "controls/TComboBox.h"
#include "controls/TListView.h"
#include "controls/TStatusBar.h"
#include "controls/TTabControl.h"
#include "filesystem/FileUtils.h"
#include "platform/FileContents.h"
#include "platform/Product.h"
#include "qttext/QtText.h"
#include "shell/DesktopLinks.h"
#include "text/Strings.h"

namespace {

// The named descendants of the form, each before its own children. An unnamed one has no line in a
// template: ".Caption=" would read back as the form's own caption.
std::vector<std::pair<std::string, QObject*>> NamedComponents(const QWidget& form) {
    std::vector<std::pair<std::string, QObject*>> components;
    for (QObject* child : form.findChildren<QObject*>()) {
        if (!child->objectName().isEmpty()) {
            components.emplace_back(StdText(child->objectName()), child);
        }
    }
    return components;
}

// Looked up afresh for every item, since an item may rename a component.
QObject* FindComponent(const QWidget& form, const std::string& name) {
    for (QObject* child : form.findChildren<QObject*>()) {
        if (SameText(StdText(child->objectName()), name)) {
            return child;
        }
    }
    return nullptr;
}

template <typename T>
T& CastTo(QObject& component) {
    T* cast = qobject_cast<T*>(&component);
    if (cast == nullptr) {
        throw EInvalidCast();
    }
    return *cast;
}

// Combo items and tabs: every piece before a "," counts, even when empty; a "," at the end adds
// nothing.
QStringList CommaSeparated(const std::string& value) {
    std::vector<std::string> pieces;
    SplitString(value, ",", pieces, true);
    QStringList list;
    for (const std::string& piece : pieces) {
        list.append(QText(piece));
    }
    return list;
}

void ApplyItem(const TFormLocalizationItem& item, QObject& target) {
    switch (item.Kind) {
        case lkProperty:
            SetStringProperty(target, item.PropertyName, item.Value);
            break;
        case lkListColumn:
            CastTo<TListView>(target).SetColumnCaption(item.Index, QText(item.Value));
            break;
        case lkStatusPanel:
            CastTo<TStatusBar>(target).SetPanelText(item.Index, QText(item.Value));
            break;
        case lkComboItems: {
            TComboBox& comboBox = CastTo<TComboBox>(target);
            comboBox.clear();
            comboBox.addItems(CommaSeparated(item.Value));
            break;
        }
        case lkTabs:
            CastTo<TTabControl>(target).SetTabs(CommaSeparated(item.Value));
            break;
    }
}

// A template line must stay one line: a caption's line breaks are written as "#13#10", also the
// bare "\n" that captions set in Qt carry.
std::string EscapeLineBreaks(std::string text) {
    ReplaceString(text, "\r\n", "#13#10", rpReplaceAll | rpIgnoreCase);
    ReplaceString(text, "\n", "#13#10", rpReplaceAll);
    return text;
}

}  // namespace

EInvalidCast::EInvalidCast() : std::runtime_error("Invalid class typecast") {}

std::optional<QMetaProperty> FindPublishedProperty(const QObject& component,
                                                   const std::string& name) {
    const QMetaObject* meta = component.metaObject();
    std::optional<QMetaProperty> found;
    // propertyCount() includes the properties of every base class, the base classes' first.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (name == property.name()) {
            found = property;
        }
    }
    return found;
}

void SetStringProperty(QObject& component, const std::string& name, const std::string& text) {
    const std::optional<QMetaProperty> property = FindPublishedProperty(component, name);
    if (property && property->metaType().id() == QMetaType::QString) {
        property->write(&component, QText(text));
    }
}

void DumpFormTemplate(const QWidget& form, const std::string& folder) {
    try {
        const std::string className = form.metaObject()->className();
        // A window title holds no line breaks, so the form's caption goes out as it is.
        std::string contents = "[" + className + "]\r\n";
        contents += "Caption=" + StdText(form.windowTitle()) + "\r\n";
        for (const auto& [name, component] : NamedComponents(form)) {
            try {
                const std::optional<QMetaProperty> caption =
                    FindPublishedProperty(*component, "Caption");
                if (!caption || caption->metaType().id() != QMetaType::QString) {
                    continue;
                }
                const std::string text = StdText(caption->read(component).toString());
                if (!text.empty()) {
                    contents += name + ".Caption=" + EscapeLineBreaks(text) + "\r\n";
                }
            } catch (...) {
                // One component that cannot be read costs only its own line.
            }
        }
        platform::ReplaceFileContents(AddBackslash(folder) + className + ".txt", contents);
    } catch (...) {
        // A template is a convenience for translators; failing to write one must not stop the
        // form from opening.
    }
}

void ReportLanguageFault(const TLocalizator& localizator, const std::string& fileName,
                         const std::string& message) {
    if (!localizator.FaultyFilesTold.insert(fileName).second) {
        return;
    }
    if (localizator.OnFault) {
        localizator.OnFault(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QText(ProductTitle), QText(message));
}

void TranslateForm(const TLocalizator& localizator, QWidget& form) {
    const TFormLocalization* section = localizator.FindForm(form.metaObject()->className());
    if (section == nullptr) {
        DumpFormTemplate(form, localizator.TemplateFolder);
        return;
    }
    for (const TFormLocalizationItem& item : section->Items) {
        QObject* target =
            item.ComponentName.empty() ? &form : FindComponent(form, item.ComponentName);
        if (target == nullptr) {
            continue;
        }
        try {
            ApplyItem(item, *target);
        } catch (const std::exception& error) {
            // A translator's slip costs its own line only: the component keeps its design text,
            // the other lines still apply, and the program goes on. It is told so that the
            // translator can find the line.
            const std::string fileName = localizator.LanguageFileName();
            ReportLanguageFault(localizator, fileName,
                                "Error in the language file " + fileName + ", section [" +
                                    section->FormClassName + "], line " +
                                    std::to_string(item.Line) + ":\n" + item.Source + "\n\n" +
                                    error.what());
        }
    }
}
