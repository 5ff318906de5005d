#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/TFooterBtn.h"
#include "gui/FindChild.h"
#include "gui/UrlCatcher.h"
#include "localization/FormTranslation.h"
#include "localization/vyrLocalization.h"
#include "settings/vyrOptions.h"
#include "shell/DesktopLinks.h"
#include "stats/StatisticsDisplay.h"
#include "stats/untAbout.h"
#include "stats/untStats.h"
#include "stats/vyrUseStats.h"
#include "support/TempDir.h"

namespace {

// While it lives, answers every statistics dialog that runs modally: notes what it shows and
// presses its OK button.
class StatisticsDialogWatcher {
public:
    struct Showing {
        std::string statistics;
        bool neverShownVisible;
    };

    StatisticsDialogWatcher() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TfrmUsageStatistics*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            showings.push_back({dialog->StatisticsText().toStdString(),
                                dialog->findChild<QLabel*>("lblNeverShown")->isVisible()});
            dialog->findChild<QPushButton*>("btnOk")->click();
        });
        timer_.start();
    }

    std::vector<Showing> showings;

private:
    QTimer timer_;
};

struct StoredCounter {
    std::string name;
    std::string description;
    int value;
    std::optional<int> border;  // none: the key is missing
    bool enabled;
};

// Section "Stats" of a settings file as the store writes it.
std::string StatsSection(bool feedbackDone, const std::vector<StoredCounter>& counters) {
    std::string text = "[Stats]\nCount=" + std::to_string(counters.size()) +
                       "\nFFeedbackDone=" + (feedbackDone ? "1" : "0") + "\n";
    for (size_t i = 0; i < counters.size(); ++i) {
        const StoredCounter& counter = counters[i];
        const std::string n = std::to_string(i);
        text += "CounterType" + n + "=0\nFValue" + n + "=" + std::to_string(counter.value) + "\n";
        if (counter.border) {
            text += "FBorderCondition" + n + "=" + std::to_string(*counter.border) + "\n";
        }
        text += "FCounterName" + n + "=" + counter.name + "\nFCounterDescription" + n + "=" +
                counter.description + "\nFEnabled" + n + "=" + (counter.enabled ? "1" : "0") + "\n";
    }
    return text;
}

StoredCounter Starts(int value) {
    return {"Start", "You run Program Name %d times", value, 30, true};
}
StoredCounter Erased(int value) {
    return {"DeleteFiles", "You erased %d files", value, 500, true};
}

std::string FileText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The language file as shipped: the program's file with the dialogs' sections, which are kept
// beside it until they are merged into it.
std::string ShippedLanguage(const std::string& abbreviation) {
    const std::string langs = std::string(TAMBLIT_SOURCE_DIR) + "/langs/";
    std::string contents = FileText(langs + "lang." + abbreviation);
    for (const char* form : {"TfrmUsageStatistics", "TfrmAbout"}) {
        const std::string section = langs + "sections/" + form + "." + abbreviation;
        if (std::filesystem::exists(section)) {
            contents += FileText(section);
        }
    }
    return contents;
}

QString Published(const QObject& component, const char* property) {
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

class StatsDialogs : public DialogTest {};
class AboutDialog : public DialogTest {};

struct Placed {
    const char* name;
    QRect geometry;
    QString caption;
};

// The statistics dialog's labels top to bottom, then its button.
const Placed kStatisticsDesign[] = {
    {"lblBeforStats",
     {8, 8, 337, 25},
     "Thank you for using VYR labs Tamblit! We hope you enjoy using it. Here is Tamblit usage "
     "statistics:"},
    {"lblAfterStats",
     {8, 136, 329, 41},
     "This is a free program. This means that you may use it when and where you want without "
     "any restrictions. But we need your feedback to help us increasing programm quality. Here "
     "is how you can help:"},
    {"lblVisitWebSite",
     {8, 184, 320, 13},
     "1. Visit our web-site to find more freeware and shareware programms"},
    {"lblSendAletter", {8, 200, 263, 13}, "2. Send us a letter with your opinion about Tamblit"},
    {"lblReviewOrRate", {8, 217, 162, 13}, "3. Tell a friend about Tamblit"},
    {"lblNeverShown",
     {8, 235, 341, 13},
     "This message will never appear again. Thank you for using our software!"},
    {"btnOk", {264, 259, 83, 23}, "OK"},
};

// A section giving each of the components this caption.
std::string SectionWithCaptions(const char* formClass, const std::vector<const char*>& names,
                                const std::string& caption) {
    std::string section = "[Strings]\r\n[" + std::string(formClass) + "]\r\n";
    for (const char* name : names) {
        section += std::string(name) + ".Caption=" + caption + "\r\n";
    }
    return section;
}

std::vector<const char*> NamesOf(const std::vector<Placed>& design) {
    std::vector<const char*> names;
    for (const Placed& p : design) {
        names.push_back(p.name);
    }
    return names;
}

// Whether the label shows all of its text.
bool ShowsWhole(const QLabel& label) {
    const QSize needed = label.wordWrap()
                             ? QSize(label.width(), label.heightForWidth(label.width()))
                             : label.sizeHint();
    return needed.width() <= label.width() && needed.height() <= label.height();
}

}  // namespace

TEST_F(StatsDialogs, ShowsItsDesignWithTheBuiltInTexts) {
    const TfrmUsageStatistics builtIn(*localizator);
    EXPECT_EQ(builtIn.objectName(), "frmUsageStatistics");
    EXPECT_EQ(builtIn.Caption(), "VYR labs Tamblit usage statistics");
    EXPECT_EQ(builtIn.pos(), QPoint(250, 252));
    EXPECT_EQ(builtIn.minimumSize(), builtIn.maximumSize());
    EXPECT_EQ(builtIn.StatisticsText(), "");
    for (const auto& [name, shape] : {std::pair{"lblVisitWebSite", Qt::PointingHandCursor},
                                      std::pair{"lblSendAletter", Qt::PointingHandCursor},
                                      std::pair{"lblReviewOrRate", Qt::ArrowCursor}}) {
        EXPECT_EQ(builtIn.findChild<QWidget*>(name)->cursor().shape(), shape) << name;
    }
    // Texts short enough for any font leave every control where the design has it.
    const std::vector<Placed> design(std::begin(kStatisticsDesign), std::end(kStatisticsDesign));
    UseLanguage(SectionWithCaptions("TfrmUsageStatistics", NamesOf(design), "x"));
    const TfrmUsageStatistics shortTexts(*localizator);
    EXPECT_EQ(shortTexts.size(), QSize(352, 288));
    EXPECT_EQ(shortTexts.findChild<QLabel*>("lblUsageStatistics")->pos(), QPoint(8, 40));
    for (const Placed& p : design) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(Published(*builtIn.findChild<QWidget*>(p.name), "Caption"), p.caption);
        EXPECT_EQ(shortTexts.findChild<QWidget*>(p.name)->geometry(), p.geometry);
    }
}

TEST_F(StatsDialogs, GrowsWhereTextsNeedMoreRoom) {
    const std::vector<Placed> design(std::begin(kStatisticsDesign), std::end(kStatisticsDesign));
    struct Case {
        const char* what;
        std::string language;
        int counters;
    };
    const Case cases[] = {
        {"the built-in texts", "[Strings]\r\n", 2},
        {"long translations",
         SectionWithCaptions("TfrmUsageStatistics", NamesOf(design),
                             std::string(3, ' ').append(120, 'W')),
         2},
        {"many counters", "[Strings]\r\n", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLanguage(c.language);
        std::vector<StoredCounter> counters;
        for (int i = 0; i < c.counters; ++i) {
            // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) about "C" + a temporary.
            counters.push_back(
                {std::string("C").append(std::to_string(i)), "Counted %d", i, 1, true});
        }
        dir.WriteFile("tamblit.INI", StatsSection(false, counters));
        TfrmUsageStatistics dialog(*localizator);
        PrepareStatistics(dialog, *OpenStats());
        ASSERT_EQ(dialog.minimumSize(), dialog.maximumSize());
        ASSERT_GE(dialog.width(), 352);
        ASSERT_GE(dialog.height(), 288);
        // Top to bottom as designed, each whole, none over the next, all inside the form.
        std::vector<const char*> column = {"lblBeforStats", "lblUsageStatistics"};
        for (size_t i = 1; i + 1 < design.size(); ++i) {
            column.push_back(design[i].name);
        }
        int below = 0;
        for (const char* name : column) {
            SCOPED_TRACE(name);
            const auto& label = *dialog.findChild<QLabel*>(name);
            EXPECT_TRUE(ShowsWhole(label));
            EXPECT_EQ(label.x(), 8);
            EXPECT_GE(label.y(), below);
            EXPECT_LE(label.geometry().right(), dialog.width());
            below = label.geometry().bottom() + 1;
        }
        // OK keeps its corner.
        const QRect ok = dialog.findChild<QPushButton*>("btnOk")->geometry();
        EXPECT_GE(ok.y(), below);
        EXPECT_EQ(QPoint(dialog.width(), dialog.height()) - ok.bottomRight(),
                  QPoint(352, 288) - QRect(264, 259, 83, 23).bottomRight());
    }
}

TEST_F(StatsDialogs, ShippedLanguagesTranslateEveryText) {
    CheckShippedSections("TfrmUsageStatistics",
                         [this] { return std::make_unique<TfrmUsageStatistics>(*localizator); },
                         {"lblUsageStatistics"});
}

TEST_F(StatsDialogs, StatisticsAreTheCountersOwnLinesWhateverTheLanguageFileSays) {
    UseLanguage(
        "[Strings]\r\n[TfrmUsageStatistics]\r\nlblUsageStatistics.Caption=Nothing counted\r\n");
    TfrmUsageStatistics dialog(*localizator);
    EXPECT_EQ(dialog.StatisticsText(), "");
    dir.WriteFile("tamblit.INI", StatsSection(false, {Starts(30), Erased(12)}));
    PrepareStatistics(dialog, *OpenStats());
    EXPECT_EQ(dialog.StatisticsText(),
              "1. You run Program Name 30 times\r\n2. You erased 12 files\r\n");
    // The label grows with the lines; the program's two fit above the text below them.
    const QRect label = dialog.findChild<QLabel*>("lblUsageStatistics")->geometry();
    EXPECT_GE(label.height(), 2 * dialog.fontMetrics().height());
    EXPECT_LE(label.bottom(), dialog.findChild<QLabel*>("lblAfterStats")->y());
}

TEST_F(StatsDialogs, StatisticsTextListsEveryCounterInOrder) {
    struct Case {
        const char* what;
        std::vector<StoredCounter> counters;
        std::string text;
    };
    const Case cases[] = {
        {"none", {}, ""},
        {"the program's two",
         {Starts(30), Erased(12)},
         "1. You run Program Name 30 times\r\n2. You erased 12 files\r\n"},
        {"a disabled one is listed too",
         {Erased(7), {"Extra", "Extra %d", 5, 1, false}},
         "1. You erased 7 files\r\n2. Extra 5\r\n"},
        {"a description unfit for its value as it is",
         {{"Odd", "Odd %s here", 3, 1, true}},
         "1. Odd %s here\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.WriteFile("tamblit.INI", StatsSection(false, c.counters));
        EXPECT_EQ(StatisticsText(*OpenStats()), c.text);
    }
}

TEST_F(StatsDialogs, BorderCheckShowsTheDialogAtTheFirstEnabledCounterAtItsBorder) {
    struct Case {
        const char* what;
        std::string stored;
        bool programStart;  // the window's start: counters registered, the start counted
        bool shown;
    };
    const Case cases[] = {
        {"the 30th start", StatsSection(false, {Starts(29), Erased(0)}), true, true},
        {"the 29th start", StatsSection(false, {Starts(28), Erased(0)}), true, false},
        {"the first start", "", true, false},
        {"files erased up to the border", StatsSection(false, {Starts(3), Erased(500)}), true,
         true},
        {"already done", StatsSection(true, {Starts(40), Erased(900)}), true, false},
        {"a disabled counter at its border",
         StatsSection(false, {{"Start", "You run Program Name %d times", 90, 30, false}}), false,
         false},
        {"an enabled counter without a stored border",
         StatsSection(false, {{"Start", "You run Program Name %d times", 0, std::nullopt, true}}),
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.WriteFile("tamblit.INI", c.stored);
        const auto stats = c.programStart ? ProgramStart() : OpenStats();
        const bool wasDone = stats->FeedbackDone();
        StatisticsDialogWatcher watcher;
        EXPECT_EQ(CheckBorderConditions(*stats, *localizator), c.shown);
        ASSERT_EQ(watcher.showings.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(stats->FeedbackDone(), wasDone || c.shown);
        if (c.shown) {
            EXPECT_EQ(watcher.showings[0].statistics, StatisticsText(*stats));
            EXPECT_TRUE(watcher.showings[0].neverShownVisible);
        }
    }
}

TEST_F(StatsDialogs, FeedbackRequestComesOnceThenOnlyOnDemand) {
    {
        dir.WriteFile("tamblit.INI", StatsSection(false, {Starts(29), Erased(12)}));
        const auto stats = ProgramStart();
        StatisticsDialogWatcher watcher;
        EXPECT_TRUE(CheckBorderConditions(*stats, *localizator));
        EXPECT_FALSE(CheckBorderConditions(*stats, *localizator));
        ShowStatistics(*stats, *localizator);
        ASSERT_EQ(watcher.showings.size(), 2u);
        EXPECT_EQ(watcher.showings[0].statistics,
                  "1. You run Program Name 30 times\r\n2. You erased 12 files\r\n");
        EXPECT_TRUE(watcher.showings[0].neverShownVisible);
        EXPECT_FALSE(watcher.showings[1].neverShownVisible);
    }
    EXPECT_NE(FileText(ini).find("FFeedbackDone=1\n"), std::string::npos);
    const auto stats = ProgramStart();
    StatisticsDialogWatcher watcher;
    EXPECT_FALSE(CheckBorderConditions(*stats, *localizator));
    EXPECT_TRUE(watcher.showings.empty());
}

TEST_F(StatsDialogs, ClosesWithOkButNotWithEsc) {
    TfrmUsageStatistics dialog(*localizator);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>("btnOk")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(AboutDialog, ShowsItsDesignWithTheBuiltInTexts) {
    const TfrmAbout builtIn(*localizator);
    EXPECT_EQ(builtIn.objectName(), "frmAbout");
    EXPECT_EQ(builtIn.Caption(), "About Tamblit");
    EXPECT_EQ(builtIn.minimumSize(), builtIn.maximumSize());
    EXPECT_EQ(builtIn.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(builtIn.findChild<QLabel*>("imgMain")->pixmap().size(), QSize(64, 64));
    const auto* ok = builtIn.findChild<TFooterBtn*>("btnOK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->ButtonIndex(), 0);
    EXPECT_EQ(ok->SpaceInterval(), 6);
    const Placed design[] = {
        {"imgMain", {2, 24, 65, 65}, ""},
        {"lblCopyright", {71, 40, 136, 26}, "© 2006 VYR labs.\nAll rights reserved."},
        {"Bevel1", {71, 62, 183, 10}, ""},
        {"ftrMain", {0, 117, 261, 37}, ""},
        {"btnOK", {182, 9, 74, 23}, "&OK"},
    };
    // Texts short enough for any font leave every control where the design has it.
    UseLanguage(SectionWithCaptions("TfrmAbout", {"lblCopyright", "lblEmail", "lblSite"}, "x"));
    TfrmAbout shortTexts(*localizator);
    shortTexts.show();
    EXPECT_EQ(shortTexts.size(), QSize(261, 154));
    for (const Placed& p : design) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(Published(*builtIn.findChild<QWidget*>(p.name), "Caption"), p.caption);
        EXPECT_EQ(shortTexts.findChild<QWidget*>(p.name)->geometry(), p.geometry);
    }
}

TEST_F(AboutDialog, WidensForALongerNotice) {
    UseLanguage(SectionWithCaptions("TfrmAbout", {"lblCopyright"}, std::string(80, 'W')));
    TfrmAbout about(*localizator);
    about.show();
    const auto& notice = *about.findChild<QLabel*>("lblCopyright");
    EXPECT_TRUE(ShowsWhole(notice));
    EXPECT_GT(about.width(), 261);
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // The bevel keeps its right margin, the footer spans the box, OK stays in its corner.
    EXPECT_EQ(about.width() - about.findChild<QWidget*>("Bevel1")->geometry().right(), 261 - 253);
    EXPECT_EQ(about.findChild<QWidget*>("ftrMain")->geometry(), QRect(0, 117, about.width(), 37));
    EXPECT_EQ(about.findChild<QWidget*>("btnOK")->geometry(), QRect(about.width() - 79, 9, 74, 23));
}

TEST_F(AboutDialog, ShowsTheProgramWithItsVersionAndTheBuildsAddresses) {
    // The version line is the program's own, even where the language file has one.
    UseLanguage("[Strings]\r\n[TfrmAbout]\r\nlblMain.Caption=Tamblit v0.9\r\n");
    TfrmAbout about(*localizator);
    const struct {
        const char* name;
        QPoint place;
        std::string text;
    } labels[] = {
        {"lblMain", {71, 12}, "Tamblit v1.1.1.2"},
        {"lblEmail", {71, 75}, SupportMailAddress()},
        {"lblSite", {71, 92}, HomePageAddress()},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        const auto* label = about.findChild<QLabel*>(l.name);
        EXPECT_EQ(label->text().toStdString(), l.text);
        EXPECT_EQ(label->pos(), l.place);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_TRUE(about.findChild<QLabel*>("lblMain")->font().bold());
    EXPECT_EQ(about.findChild<QLabel*>("lblMain")->font().pointSize(), 12);
    EXPECT_EQ(about.findChild<QLabel*>("lblSite")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(about.findChild<QLabel*>("lblEmail")->font().underline());
}

TEST_F(AboutDialog, ShippedLanguagesTranslateEveryText) {
    CheckShippedSections("TfrmAbout", [this] { return std::make_unique<TfrmAbout>(*localizator); },
                         {"lblMain", "lblEmail", "lblSite"});
}

TEST_F(AboutDialog, EnterAndEscPressOk) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        TfrmAbout about(*localizator);
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), QDialog::Accepted);
    }
}

TEST_F(StatsDialogs, LinksOfBothDialogsOpenTheWebSiteOrALetterAndLeaveTheDialogOpen) {
    enum Target { None, WebSite, Letter };
    struct Case {
        bool about;
        const char* label;
        Target target;
    };
    const Case cases[] = {
        {false, "lblVisitWebSite", WebSite}, {false, "lblSendAletter", Letter},
        {false, "lblReviewOrRate", None},    {true, "lblSite", WebSite},
        {true, "lblEmail", Letter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<TForm> dialog;
        if (c.about) {
            dialog = std::make_unique<TfrmAbout>(*localizator);
        } else {
            dialog = std::make_unique<TfrmUsageStatistics>(*localizator);
        }
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        UrlCatcher catcher;
        const QWidget& label = FindChild<QWidget>(*dialog, c.label);
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                          label.mapTo(dialog.get(), label.rect().center()));
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(catcher.opened.size(), c.target == None ? 0 : 1);
        if (c.target == WebSite) {
            EXPECT_EQ(catcher.opened[0].toString().toStdString(), HomePageAddress() + "?Tamblit");
        } else if (c.target == Letter) {
            const QUrl& mail = catcher.opened[0];
            EXPECT_EQ(mail.scheme(), "mailto");
            EXPECT_EQ(mail.path().toStdString(), SupportMailAddress());
            EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded).toStdString(),
                      "VYR labs Tamblit v1.1.1.2");
        }
    }
}
