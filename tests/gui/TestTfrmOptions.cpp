/*
 * Drives the options dialog through a real Qt window against a temporary folder that holds the
 * settings file, copies of the shipped English and Russian language files, and an autostart folder
 * reached through XDG_CONFIG_HOME. Start builds TOptions, then a TLocalizator over it, and Open
 * builds the dialog over both; TearDown destroys them in the reverse order, and looping tests call
 * it themselves so each round starts from fresh objects. Close does what the main window does: it
 * runs one way of closing and calls ApplySettings only on an Accepted result. Checks then read the
 * in-memory options, a TOptions read afresh from the settings file, and the autostart entry.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/QtTranslations.h"
#include "controls/TCheckBox.h"
#include "controls/TComboBox.h"
#include "controls/TFooter.h"
#include "controls/TFooterBtn.h"
#include "controls/TGroupBox.h"
#include "controls/TLabel.h"
#include "controls/TRadioButton.h"
#include "dialogs/TfrmOptions.h"
#include "gui/FindChild.h"
#include "localization/TLocalizator.h"
#include "platform/FileContents.h"
#include "platform/SystemLanguages.h"
#include "platform/posix/DesktopEntry.h"
#include "settings/RunKey.h"
#include "settings/TOptions.h"
#include "support/TempDir.h"

namespace {

// Object names of the five method radio buttons, in the order of the method number the options
// store: stored method n selects button n, so Method and CheckedMethods index this table with 0 to
// 4.
const char* const kMethodButtons[] = {"chkDOD", "chkVSITR", "chkGOST", "chkBruce",
                                      "chkPiterGutmann"};

std::string ReadText(const std::string& path) {
    // The bytes go into the string unchanged, with no decoding and no line-end conversion, so
    // comparisons against it are exact.
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A file of the source tree; a missing one fails the test.
std::string Source(const std::string& name) {
    const std::string path = std::string(TAMBLIT_SOURCE_DIR) + "/" + name;
    // EXPECT rather than ASSERT, so the test goes on and the missing path shows up in the failure
    // message.
    EXPECT_TRUE(PathExists(path)) << path;
    return ReadText(path);
}

// Sets an environment variable for one test and gives the process its own value back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // The old value is remembered only when the variable was set, so the destructor can tell
        // "was unset" from "was empty" and puts back exactly what was there.
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    // Either restores the remembered value or removes the variable again, so no later test sees
    // this test's setting.
    ~ScopedVariable() {
        if (saved_) {
            setenv(name_.c_str(), saved_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    // Not copyable, so a variable is restored once and only by the object that set it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// The program's settings and its shipped language files in a folder of their own, and an
// autostart folder of its own below it.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only these two language files are copied; a test that needs another writes it before
        // Open, so the dialog finds it when it reads the folder.
        dir.MakeFolder("langs");
        dir.WriteFile("langs/lang.ENG", Source("langs/lang.ENG"));
        dir.WriteFile("langs/lang.RUS", Source("langs/lang.RUS"));
    }

    void TearDown() override {
        // The dialog was built from references to the localizator and the options, and the
        // localizator from the options, so they are destroyed in the reverse of their creation
        // order.
        dialog.reset();
        localizator.reset();
        options.reset();
    }

    // The settings as a first start finds them, unless the settings file exists already.
    void Start(const std::string& language = "ENG") {
        options = std::make_unique<TOptions>(iniFile);
        // Set after loading, so it overrides any language the settings file stored.
        options->FCurrentLanguage = language;
        localizator = std::make_unique<TLocalizator>(*options, dir / "langs");
        localizator->TemplateFolder = dir.Path();
    }

    TfrmOptions& Open() {
        // Open without Start gets English. Later calls reuse the same options, so a dialog opened
        // after an OK sees what that OK applied.
        if (!options) {
            Start();
        }
        // Assigning destroys the previous dialog, if any.
        dialog = std::make_unique<TfrmOptions>(*options, *localizator);
        dialog->SetHelpTopicHandler(
            [this](const std::string& topic) { helpTopics.push_back(topic); });
        dialog->show();
        return *dialog;
    }

    template <typename T>
    T& Find(const char* name) {
        return FindChild<T>(*dialog, name);
    }

    TRadioButton& Method(int number) { return Find<TRadioButton>(kMethodButtons[number]); }

    // The method buttons that are checked, by number.
    std::vector<int> CheckedMethods() {
        std::vector<int> checked;
        // The bound 5 is the size of kMethodButtons. Several checked buttons would all be listed,
        // so expecting {n} proves that exactly one is checked.
        for (int i = 0; i < 5; ++i) {
            if (Method(i).isChecked()) {
                checked.push_back(i);
            }
        }
        return checked;
    }

    void SelectLanguage(const char* name) {
        TComboBox& list = Find<TComboBox>("cbLang");
        // findText matches the whole text and gives -1 when nothing matches. The ASSERT then ends
        // only this helper, not the calling test.
        const int index = list.findText(name);
        ASSERT_GE(index, 0) << name;
        list.setCurrentIndex(index);
    }

    // What the main window does: apply only when the dialog closed with the OK result.
    void Close(const std::function<void(TfrmOptions&)>& how) {
        how(*dialog);
        // The closing action must hide the dialog, whatever its result.
        EXPECT_FALSE(dialog->isVisible());
        // Only an Accepted result applies anything, so Cancel, Esc and closing the window leave
        // options, settings file and autostart folder as they were.
        if (dialog->result() == QDialog::Accepted) {
            dialog->ApplySettings();
        }
    }
    void PressOk() {
        // FooterBtn1 is the OK button of the design.
        Close([this](TfrmOptions&) { Find<TFooterBtn>("FooterBtn1").click(); });
    }

    std::string AutostartEntry() const {
        const std::string executable = platform::ExecutablePath();
        // The entry is named after the executable's base name: for "/opt/bin/tamblit" it is
        // autostart + "/tamblit.desktop". Without a slash, rfind gives npos, npos + 1 wraps to 0,
        // and the whole name is used.
        return autostart + "/" + executable.substr(executable.rfind('/') + 1) + ".desktop";
    }

    TempDir dir;
    // Members initialise in declaration order, so dir exists before these paths and configHome are
    // built from it.
    std::string iniFile = dir / "tamblit.INI";
    std::string autostart = dir / "config/autostart";
    // Points the session's config folder into the temporary folder, so registration at OK writes
    // only there.
    ScopedVariable configHome{"XDG_CONFIG_HOME", dir / "config"};
    std::unique_ptr<TOptions> options;
    std::unique_ptr<TLocalizator> localizator;
    std::unique_ptr<TfrmOptions> dialog;
    std::vector<std::string> helpTopics;
};

TEST_F(OptionsDialogTest, DesignWithoutASectionInTheLanguageFile) {
    // A language file with no section for the form keeps the design's own texts and caption.
    dir.WriteFile("langs/lang.ENG", "[Strings]\r\n");
    TfrmOptions& form = Open();
    EXPECT_EQ(form.objectName(), "frmOptions");
    EXPECT_EQ(form.windowTitle(), "frmOptions");
    // The design is the smallest size: its own texts, made for a narrower font than this
    // desktop's, widen it.
    EXPECT_GE(form.width(), 359);
    EXPECT_EQ(form.height(), 305);
    // Equal minimum and maximum sizes: the dialog cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    struct Case {
        const char* name;
        const char* className;
        QRect geometry;
        QString text;
    };
    // Design geometry of each control, relative to its parent. Only a lower bound applies to
    // widths, since texts may widen controls.
    const Case cases[] = {
        {"chkLoadOnWindowsStartUp", "TCheckBox", {8, 8, 337, 17}, "Загружать при старте Windows"},
        {"Label1", "TGroupBox", {8, 32, 345, 177}, "Label1"},
        {"chkDOD",
         "TRadioButton",
         {7, 27, 322, 17},
         "Американский национальный стандарт DoD 5220.22-M "},
        {"chkVSITR", "TRadioButton", {7, 54, 322, 17}, "Немецкий национальный стандарт VSITR "},
        {"chkGOST",
         "TRadioButton",
         {7, 82, 328, 17},
         "Русский национальный стандарт ГОСТ Р50739-95 "},
        {"chkBruce", "TRadioButton", {7, 109, 322, 17}, "Алгоритм Брюса Шнейера"},
        {"chkPiterGutmann", "TRadioButton", {7, 136, 322, 17}, "Алгоритм Питера Гутманна"},
        {"chkVerify", "TCheckBox", {8, 216, 337, 17}, "Проверять последний проход"},
        {"cbLang", "TComboBox", {112, 240, 241, 21}, ""},
        {"Footer1", "TFooter", {0, 268, 359, 37}, ""},
        {"FooterBtn1", "TFooterBtn", {119, 9, 74, 23}, "&OK"},
        {"FooterBtn2", "TFooterBtn", {199, 9, 74, 23}, "&Cancel"},
        {"FooterBtn3", "TFooterBtn", {280, 9, 74, 23}, "&Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget& widget = Find<QWidget>(c.name);
        EXPECT_STREQ(widget.metaObject()->className(), c.className);
        // Footer buttons are measured from the right edge: FooterBtn1 at x 119 in the 359-wide
        // design is 240 from the right, so on a dialog grown to 400 it must stand at x 160.
        if (widget.parentWidget()->objectName() == "Footer1") {
            // The footer's buttons keep to its right edge.
            EXPECT_EQ(QPoint(form.width() - widget.x(), widget.y()),
                      QPoint(359 - c.geometry.x(), c.geometry.y()));
        } else {
            EXPECT_EQ(widget.pos(), c.geometry.topLeft());
        }
        EXPECT_EQ(widget.height(), c.geometry.height());
        EXPECT_GE(widget.width(), c.geometry.width());
        // A group box shows its text through its title property, the other controls through text.
        const QByteArray property = qobject_cast<const TGroupBox*>(&widget) ? "title" : "text";
        // Empty expected text means the combo box and the footer, whose texts are not checked.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(widget.property(property).toString(), c.text);
        }
    }
    // Grown, the dialog keeps the design's right margins.
    for (const char* name : {"Label1", "cbLang"}) {
        // right() is inclusive, so the gap is width − right − 1. In the design, Label1 at 8 + 345
        // has right() 352, and 359 − 352 − 1 = 6.
        EXPECT_EQ(form.width() - Find<QWidget>(name).geometry().right() - 1, 6) << name;
    }
    EXPECT_EQ(Find<QWidget>("Footer1").width(), form.width());
    // The label sizes itself to its text.
    EXPECT_EQ(Find<TLabel>("lblLang").pos(), QPoint(8, 244));
    EXPECT_EQ(Find<TLabel>("lblLang").text(), "Язык:");
    // The method buttons belong to the group box, which is why their positions in the table are
    // small.
    EXPECT_EQ(Find<QWidget>("chkDOD").parentWidget(), &Find<QWidget>("Label1"));

    EXPECT_FALSE(Find<TComboBox>("cbLang").isEditable());
    // As the default button, OK is what Enter presses, which EnterConfirms relies on.
    EXPECT_TRUE(Find<TFooterBtn>("FooterBtn1").isDefault());
    for (int i = 0; i < 3; ++i) {
        const auto& button = Find<TFooterBtn>(("FooterBtn" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(button.ButtonIndex(), i);
        EXPECT_EQ(button.Alignment(), TFooterBtn::taRightJustify);
        EXPECT_EQ(button.SpaceInterval(), 6);
    }
}

TEST_F(OptionsDialogTest, TranslatedByTheCurrentLanguage) {
    struct Case {
        const char* language;
        QString caption;
        QString startUp;
        QString languageLabel;
        QString ok;
    };
    const Case cases[] = {
        {"ENG", "Options", "Start Tamblit when I log in", "Language:", "&OK"},
        {"RUS", "Настройки", "Запускать Tamblit при входе в систему", "Язык:", "&ОК"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Rebuilds options, localizator and dialog, because a language applies when the dialog is
        // built.
        TearDown();
        Start(c.language);
        TfrmOptions& form = Open();
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(Find<TCheckBox>("chkLoadOnWindowsStartUp").text(), c.startUp);
        EXPECT_EQ(Find<TLabel>("lblLang").text(), c.languageLabel);
        EXPECT_EQ(Find<TFooterBtn>("FooterBtn1").text(), c.ok);
        // The group box's title must differ from its object name, which only its translation
        // provides.
        EXPECT_NE(Find<TGroupBox>("Label1").title(), "Label1");
    }
}

TEST_F(OptionsDialogTest, StoredMethodSelectsItsButtonAndOkStoresIt) {
    struct Case {
        int32_t stored;
        int checked;  // the button selected when the dialog opens
    };
    // -1 keeps the low seven bits 127, which is no method, so button 0 stays; 131 is 128 + 3, so
    // button 3.
    const Case cases[] = {
        {0, 0},   {1, 1},   {2, 2},
        {3, 3},   {4, 4},   {7, 0},    // no method of that number: the design-time choice stays
        {5, 0},   {127, 0}, {131, 3},  // only the low seven bits count
        {128, 0}, {-1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        Start();
        options->FMetod = c.stored;
        Open();
        EXPECT_EQ(CheckedMethods(), std::vector<int>{c.checked});
        PressOk();
        // OK stores the index of the checked button, so any stored number that was out of range
        // becomes 0.
        EXPECT_EQ(options->FMetod, c.checked);
        // A TOptions read afresh from the file proves that ApplySettings wrote the file, not only
        // memory.
        EXPECT_EQ(TOptions(iniFile).FMetod, c.checked);
    }
}

// The box shows the stored choice; a click on it through the window and OK store the other.
TEST_F(OptionsDialogTest, VerifyBoxShowsTheStoredChoiceAndOkStoresAClick) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        TearDown();
        Start();
        options->FVerify = stored;
        TfrmOptions& form = Open();
        // Mouse input goes through the window handle, so the window must be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const TCheckBox& box = Find<TCheckBox>("chkVerify");
        EXPECT_EQ(box.isChecked(), stored);
        // The click lands 6 pixels in from the check box's left edge at half its height, mapped
        // into the dialog because the event goes to the dialog's window.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          box.mapTo(&form, QPoint(6, box.height() / 2)));
        EXPECT_EQ(box.isChecked(), !stored);
        PressOk();
        EXPECT_EQ(options->FVerify, !stored);
        EXPECT_EQ(TOptions(iniFile).FVerify, !stored);
    }
}

TEST_F(OptionsDialogTest, OkRegistersWithTheSessionAndUntickingUnregisters) {
    // No settings file: a first start shows the box ticked, the first method and English.
    Open();
    EXPECT_TRUE(Find<TCheckBox>("chkLoadOnWindowsStartUp").isChecked());
    EXPECT_EQ(CheckedMethods(), std::vector<int>{0});
    EXPECT_FALSE(PathExists(autostart));  // nothing is registered before OK
    PressOk();

    const std::string executable = platform::ExecutablePath();
    // The entry's Exec line is the run text converted by ExecValueOfRunText, followed by "
    // /minimize".
    EXPECT_EQ(ReadText(AutostartEntry()),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=VYR labs Tamblit\n"
              "Exec=" +
                  platform::ExecValueOfRunText('"' + executable + '"') + " /minimize\n");
    std::string text;
    // The same command is also readable as a run value keyed by the executable's base name.
    EXPECT_TRUE(ReadRunValue(rkUserRun, executable.substr(executable.rfind('/') + 1), text));
    EXPECT_EQ(text, '"' + executable + "\" /minimize");
    EXPECT_TRUE(TOptions(iniFile).FLoadOnWindowsStart);

    // Unticked: the entry goes, and confirming again tries again without a complaint.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The second round unticks a registration that is already gone, and it must still succeed.
        Open();
        Find<TCheckBox>("chkLoadOnWindowsStartUp").setChecked(false);
        PressOk();
        EXPECT_FALSE(PathExists(AutostartEntry()));
        EXPECT_FALSE(options->FLoadOnWindowsStart);
        EXPECT_FALSE(TOptions(iniFile).FLoadOnWindowsStart);
    }
}

TEST_F(OptionsDialogTest, EveryOtherWayOutChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TfrmOptions&)> close;
    };
    const Case cases[] = {
        {"Cancel", [this](TfrmOptions&) { Find<TFooterBtn>("FooterBtn2").click(); }},
        {"Esc", [](TfrmOptions& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
        {"closing the window", [](TfrmOptions& form) { form.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown may write the previous round's settings, so the file is removed again before
        // the round starts.
        TearDown();  // saves the settings of the round before
        std::remove(iniFile.c_str());
        Start();
        // A rejected dialog must leave localizator->Forms at the size it had before the dialog
        // opened.
        const auto formsBefore = localizator->Forms.size();
        Open();
        Find<TCheckBox>("chkLoadOnWindowsStartUp").setChecked(false);
        Method(2).setChecked(true);
        SelectLanguage("Russian (Russia)");
        Close(c.close);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(options->FLoadOnWindowsStart);
        EXPECT_EQ(options->FMetod, 0);
        EXPECT_EQ(options->FCurrentLanguage, "ENG");
        EXPECT_EQ(localizator->Forms.size(), formsBefore);
        // Every case unticks, picks method 2 and Russian; after any rejection, no settings file
        // and no autostart folder may exist.
        EXPECT_FALSE(PathExists(iniFile));
        EXPECT_FALSE(PathExists(autostart));
    }
}

TEST_F(OptionsDialogTest, EnterConfirms) {
    Open();
    Method(4).setChecked(true);
    // Return reaches OK because OK is the default button.
    Close([](TfrmOptions& form) { QTest::keyClick(&form, Qt::Key_Return); });
    EXPECT_EQ(options->FMetod, 4);
}

TEST_F(OptionsDialogTest, LanguageListComesFromTheFolderAndOkSwitchesTheLanguage) {
    dir.WriteFile("langs/lang.xyz", "[Strings]\r\n");
    Open();
    const TComboBox& list = Find<TComboBox>("cbLang");
    std::vector<std::pair<QString, int>> entries;
    for (int i = 0; i < list.count(); ++i) {
        entries.emplace_back(list.itemText(i), list.itemData(i).toInt());
    }
    // Expected item data is whatever IndexOfLocaleNumber gives for these numbers, paired with the
    // names the list shows.
    const int english = IndexOfLocaleNumber(0x0809);
    const int russian = IndexOfLocaleNumber(0x0419);
    // Sorted by file name; a file that names no known language shows its name, with index 0.
    EXPECT_EQ(entries, (std::vector<std::pair<QString, int>>{{"English (United Kingdom)", english},
                                                             {"Russian (Russia)", russian},
                                                             {"lang.xyz", 0}}));
    // The current language ENG is selected, and it sorts first.
    EXPECT_EQ(list.currentIndex(), 0);

    SelectLanguage("Russian (Russia)");
    PressOk();
    EXPECT_EQ(options->FCurrentLanguage, "RUS");
    EXPECT_EQ(TOptions(iniFile).FCurrentLanguage, "RUS");
    // The dialog opened next speaks the new language.
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Настройки");
    EXPECT_EQ(Find<TComboBox>("cbLang").currentText(), "Russian (Russia)");
}

TEST_F(OptionsDialogTest, OkSwitchesQtsOwnTextsToo) {
    ASSERT_TRUE(PathExists((QtTranslationsFolder() + "/qtbase_ru.qm").toStdString()))
        << "Qt's Russian translation (qt6-translations-l10n) is missing";
    // A fresh button box each call, so its text reflects the translations installed at that
    // moment.
    const auto qtCancel = [] {
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    struct Case {
        const char* language;
        QString cancel;
    };
    // Russian first, then back to English, so the switch is checked both ways on the same options.
    for (const Case& c :
         {Case{"Russian (Russia)", "Отмена"}, Case{"English (United Kingdom)", "Cancel"}}) {
        SCOPED_TRACE(c.language);
        Open();
        SelectLanguage(c.language);
        PressOk();
        EXPECT_EQ(qtCancel(), c.cancel);
    }
}

TEST(QtTranslations, LanguagesMapToTheirLocales) {
    struct Case {
        const char* language;
        QString locale;
    };
    // Lower-case names map too; an unknown name gives the "C" locale.
    for (const Case& c : {Case{"RUS", "ru_RU"}, Case{"rus", "ru_RU"}, Case{"ENG", "en_GB"},
                          Case{"DEU", "de_DE"}, Case{"XYZ", "C"}}) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(LocaleOfLanguage(c.language).name(), c.locale);
    }
}

TEST_F(OptionsDialogTest, WithNoLanguageSelectedOkKeepsTheCurrentOne) {
    // A language file whose name is no known language: usable, but not in the list's terms.
    dir.WriteFile("langs/lang.XYZ", "[Strings]\r\n");
    Start("XYZ");
    Open();
    // XYZ is not among the list's entries, so nothing is selected.
    EXPECT_EQ(Find<TComboBox>("cbLang").currentIndex(), -1);
    Find<TCheckBox>("chkLoadOnWindowsStartUp").setChecked(false);
    Method(1).setChecked(true);
    PressOk();
    // With no selection, OK keeps the current language while still saving the method and the
    // start-up flag.
    EXPECT_EQ(options->FCurrentLanguage, "XYZ");
    const TOptions saved(iniFile);
    EXPECT_EQ(saved.FCurrentLanguage, "XYZ");
    EXPECT_EQ(saved.FMetod, 1);
    EXPECT_FALSE(saved.FLoadOnWindowsStart);
}

TEST_F(OptionsDialogTest, AVanishedLanguageFileStopsBeforeSaving) {
    Open();
    Method(3).setChecked(true);
    SelectLanguage("Russian (Russia)");
    // The file goes after it was selected and before OK, so applying fails to open it.
    std::remove((dir / "langs/lang.RUS").c_str());
    // Clicked directly rather than through PressOk, so the exception from ApplySettings can be
    // caught here.
    Find<TFooterBtn>("FooterBtn1").click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_THROW(dialog->ApplySettings(), EFOpenError);
    // Method, start-up flag and registration are in place; the settings file waits for shut-down.
    EXPECT_EQ(options->FMetod, 3);
    EXPECT_TRUE(PathExists(AutostartEntry()));
    EXPECT_FALSE(PathExists(iniFile));
}

TEST_F(OptionsDialogTest, HelpAndF1ShowTheOptionsTopicAndKeepTheDialogOpen) {
    TfrmOptions& form = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Find<TFooterBtn>("FooterBtn3").click();
    // F1 through the dialog's window, wherever the focus is in it.
    Method(2).setFocus();
    // F1 is sent to the dialog's window while a radio button has focus.
    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    EXPECT_EQ(helpTopics, (std::vector<std::string>{"Options.htm", "Options.htm"}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(PathExists(iniFile));
}

// Notes which windows input reaches.
class InputRecorder : public QObject {
public:
    // An application-wide filter sees events for every object before they are delivered. The
    // destructor removes it, so recording stops at the end of the scope.
    InputRecorder() { qApp->installEventFilter(this); }
    ~InputRecorder() override { qApp->removeEventFilter(this); }

    std::vector<std::pair<QEvent::Type, std::string>> received;  // the event and the window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
            // Records the object name of the top-level window the widget sits in, so a press on
            // any child counts for its window.
            received.emplace_back(type, widget->window()->objectName().toStdString());
        }
        // Returning false lets every event reach its target unchanged.
        return false;
    }
};

TEST_F(OptionsDialogTest, TheHelpWindowTakesInputWhileTheOptionsAreOpen) {
    // No help handler is set here, so the real help window opens and needs the help pages next to
    // the executable.
    ASSERT_TRUE(
        PathExists(platform::ExecutablePath().substr(0, platform::ExecutablePath().rfind('/')) +
                   "/Tamblit.chm/Options.htm"));
    Start();
    TfrmOptions form(*options, *localizator);
    QPointer<QWidget> help;
    std::vector<std::pair<QEvent::Type, std::string>> received;
    // A zero-delay timer runs this once exec's event loop is running and the dialog is modal; an
    // ASSERT inside ends only the lambda.
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &form);
        // The Help button, clicked through the dialog's window.
        const QWidget& button = FindChild<QWidget>(form, "FooterBtn3");
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          button.mapTo(&form, button.rect().center()));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "frmHelp" && window->isVisible()) {
                // QPointer turns null if the help window is deleted, so the checks after exec
                // cannot touch a destroyed widget.
                help = window;
            }
        }
        ASSERT_FALSE(help.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        InputRecorder recorder;
        QTest::keyClick(help->windowHandle(), Qt::Key_Down);
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, help->rect().center());
        // Copied out before the recorder is destroyed at the end of the lambda.
        received = recorder.received;
        form.reject();
    });
    form.exec();
    const auto reached = [&received](QEvent::Type type) {
        return std::count(received.begin(), received.end(),
                          std::pair{type, std::string("frmHelp")});
    };
    EXPECT_GE(reached(QEvent::KeyPress), 1);
    EXPECT_GE(reached(QEvent::MouseButtonPress), 1);
    // The help outlives the dialog.
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    // Without a parent, the help window is not destroyed along with the dialog.
    EXPECT_EQ(help->parentWidget(), nullptr);
    help->close();
}

TEST_F(OptionsDialogTest, CentredOnTheDesktopNotOverItsParent) {
    QWidget parent;
    // A small parent in the screen's corner: centred over it, the dialog would lie far from the
    // screen's centre.
    parent.setGeometry(0, 0, 100, 100);
    Start();
    TfrmOptions form(*options, *localizator, &parent);
    form.show();
    // Qt's placement makes room for a window frame it guesses (up to 10 × 40 pixels) where the
    // platform reports none; centred over the parent, the dialog would stand in the corner.
    const QPoint centre = form.screen()->availableGeometry().center();
    // The tolerance of 50 covers the guessed frame of up to 10 × 40 pixels.
    EXPECT_LE((form.frameGeometry().center() - centre).manhattanLength(), 50);
}

}  // namespace
