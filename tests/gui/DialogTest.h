#pragma once

// What the widget tests of the statistics and About dialogs share: a private settings file and
// language folder, the shipped language files, and checks of design places, captions and links.

#include <gtest/gtest.h>

#include <QLabel>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/FormTranslation.h"
#include "controls/TForm.h"
#include "gui/FindChild.h"
#include "gui/UrlCatcher.h"
#include "localization/TLocalizator.h"
#include "settings/TOptions.h"
#include "shell/DesktopLinks.h"
#include "stats/TUsageStats.h"
#include "support/TempDir.h"

inline std::string FileText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The language file as shipped with the program.
inline std::string ShippedLanguage(const std::string& abbreviation) {
    return FileText(std::string(TAMBLIT_SOURCE_DIR) + "/langs/lang." + abbreviation);
}

inline QString Published(const QObject& component, const char* property) {
    const auto found = FindPublishedProperty(component, property);
    return found ? found->read(&component).toString() : QString();
}

// A private settings file and language folder; the current language file starts without sections
// for the dialogs, so they show their built-in texts.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        dir.MakeFolder("langs");
        options.FCurrentLanguage = "ENG";
        UseLanguage("[Strings]\r\n");
    }

    void UseLanguage(const std::string& contents) {
        dir.WriteFile("langs/lang.ENG", contents);
        localizator = std::make_unique<TLocalizator>(options, dir / "langs");
        localizator->TemplateFolder = dir.MakeFolder("templates");
    }

    std::unique_ptr<TUsageStats> OpenStats() {
        return std::make_unique<TUsageStats>(ini, [](const std::string&) {});
    }

    // One program start as the main window makes it: the two counters, the start counted.
    std::unique_ptr<TUsageStats> ProgramStart() {
        auto stats = OpenStats();
        stats->AddIntegerCounter("Start", "You run Program Name %d times", 30, true);
        stats->AddIntegerCounter("DeleteFiles", "You erased %d files", 500, true);
        stats->IncrementIntegerCounter("Start", 1);
        return stats;
    }

    // Every caption that the shipped languages give the form lands on a component the form has,
    // and every caption the form shows has a line; English repeats the built-in texts.
    void CheckShippedSections(const char* formClass,
                              const std::function<std::unique_ptr<TForm>()>& create,
                              const std::vector<QString>& setByProgram) {
        const std::unique_ptr<TForm> builtIn = create();
        for (const char* language : {"ENG", "RUS"}) {
            SCOPED_TRACE(language);
            UseLanguage(ShippedLanguage(language));
            const TFormLocalization* section = localizator->FindForm(formClass);
            ASSERT_NE(section, nullptr);
            const std::unique_ptr<TForm> form = create();
            std::vector<QString> covered;
            for (const TFormLocalizationItem& item : section->Items) {
                SCOPED_TRACE(item.ComponentName + "." + item.PropertyName);
                const QString name = QString::fromStdString(item.ComponentName);
                const QObject* component =
                    name.isEmpty() ? form.get() : form->findChild<QObject*>(name);
                ASSERT_NE(component, nullptr);
                const QString value = QString::fromStdString(item.Value);
                EXPECT_EQ(Published(*component, item.PropertyName.c_str()), value);
                if (std::string(language) == "ENG") {
                    const QObject* original =
                        name.isEmpty() ? builtIn.get() : builtIn->findChild<QObject*>(name);
                    // A form file holds line breaks as "\n", a language file as "\r\n".
                    EXPECT_EQ(Published(*original, item.PropertyName.c_str()),
                              QString(value).replace("\r\n", "\n"));
                }
                covered.push_back(name + "." + QString::fromStdString(item.PropertyName));
            }
            for (const QObject* component : form->findChildren<QObject*>()) {
                const QString name = component->objectName();
                if (!Published(*component, "Caption").isEmpty() &&
                    std::find(setByProgram.begin(), setByProgram.end(), name) ==
                        setByProgram.end()) {
                    EXPECT_NE(std::find(covered.begin(), covered.end(), name + ".Caption"),
                              covered.end())
                        << name.toStdString();
                }
            }
            EXPECT_NE(std::find(covered.begin(), covered.end(), ".Caption"), covered.end());
        }
    }

    TempDir dir;
    std::string ini = dir / "tamblit.INI";
    TOptions options{ini};
    std::unique_ptr<TLocalizator> localizator;
};

struct Placed {
    const char* name;
    QRect geometry;
    QString caption;
};

// A section giving each of the components this caption.
inline std::string SectionWithCaptions(const char* formClass, const std::vector<const char*>& names,
                                       const std::string& caption) {
    std::string section = "[Strings]\r\n[" + std::string(formClass) + "]\r\n";
    for (const char* name : names) {
        section += std::string(name) + ".Caption=" + caption + "\r\n";
    }
    return section;
}

// Whether the label shows all of its text.
inline bool ShowsWhole(const QLabel& label) {
    const QSize needed = label.wordWrap()
                             ? QSize(label.width(), label.heightForWidth(label.width()))
                             : label.sizeHint();
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// What a click on one of a dialog's link labels opens.
enum class TLinkTarget { None, WebSite, Letter };

// Clicks the label through the dialog's window: the target opens (the home page with the
// product's name, or a letter to the support address about this version) and the dialog stays.
inline void CheckLinkClick(TForm& dialog, const char* label, TLinkTarget target) {
    SCOPED_TRACE(label);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    UrlCatcher catcher;
    const QWidget& control = FindChild<QWidget>(dialog, label);
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                      control.mapTo(&dialog, control.rect().center()));
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(catcher.opened.size(), target == TLinkTarget::None ? 0 : 1);
    if (target == TLinkTarget::WebSite) {
        EXPECT_EQ(catcher.opened[0].toString().toStdString(), HomePageAddress() + "?Tamblit");
    } else if (target == TLinkTarget::Letter) {
        const QUrl& mail = catcher.opened[0];
        EXPECT_EQ(mail.scheme(), "mailto");
        EXPECT_EQ(mail.path().toStdString(), SupportMailAddress());
        EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded).toStdString(),
                  "VYR labs Tamblit v1.1.1.2");
    }
}
