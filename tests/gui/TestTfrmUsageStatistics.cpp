/*
 * Tests the usage-statistics dialog together with the functions around it: PrepareStatistics,
 * StatisticsText, CheckBorderConditions and ShowStatistics. They run on the DialogTest fixture's
 * localizator, folder and stats openers. StatsSection writes stored counters into the settings
 * file, and OpenStats or ProgramStart reads them back, so each case starts from what the file
 * holds. StatisticsDialogWatcher answers modal showings: its zero-interval timer fires inside the
 * dialog's own event loop, records the shown text and whether the never-shown line is visible,
 * then presses OK so the call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/StatisticsDisplay.h"
#include "dialogs/TfrmUsageStatistics.h"
#include "gui/DialogTest.h"
#include "stats/TUsageStats.h"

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
        // An interval of 0 fires on every pass of the event loop, including the nested loop of a
        // modal dialog's exec.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast is null when no modal widget is shown or when it is some other dialog; that
            // pass is then skipped.
            auto* dialog = qobject_cast<TfrmUsageStatistics*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            showings.push_back({dialog->StatisticsText().toStdString(),
                                dialog->findChild<QLabel*>("lblNeverShown")->isVisible()});
            // Pressing OK ends the dialog's event loop, so the call that showed it returns.
            dialog->findChild<QPushButton*>("btnOk")->click();
        });
        timer_.start();
    }

    // One entry per dialog answered, in the order they were shown.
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
    // For Starts(29) alone this gives
    // "[Stats]\nCount=1\nFFeedbackDone=0\nCounterType0=0\nFValue0=29\nFBorderCondition0=30\n"
    // followed by the name, description and FEnabled0=1 lines; each key carries the counter's
    // index.
    std::string text = "[Stats]\nCount=" + std::to_string(counters.size()) +
                       "\nFFeedbackDone=" + (feedbackDone ? "1" : "0") + "\n";
    for (size_t i = 0; i < counters.size(); ++i) {
        const StoredCounter& counter = counters[i];
        const std::string n = std::to_string(i);
        text += "CounterType" + n + "=0\nFValue" + n + "=" + std::to_string(counter.value) + "\n";
        // Leaving out the border key tests how a missing border is read.
        if (counter.border) {
            text += "FBorderCondition" + n + "=" + std::to_string(*counter.border) + "\n";
        }
        text += "FCounterName" + n + "=" + counter.name + "\nFCounterDescription" + n + "=" +
                counter.description + "\nFEnabled" + n + "=" + (counter.enabled ? "1" : "0") + "\n";
    }
    return text;
}

StoredCounter Starts(int value) {
    // Border 30, so the 30th start reaches it; Erased's border is 500.
    return {"Start", "You run Program Name %d times", value, 30, true};
}
StoredCounter Erased(int value) {
    return {"DeleteFiles", "You erased %d files", value, 500, true};
}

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

// The control names in design order, as SectionWithCaptions takes them.
std::vector<const char*> NamesOf(const std::vector<Placed>& design) {
    std::vector<const char*> names;
    for (const Placed& p : design) {
        names.push_back(p.name);
    }
    return names;
}

}  // namespace

class StatsDialogs : public DialogTest {};

TEST_F(StatsDialogs, ShowsItsDesignWithTheBuiltInTexts) {
    // No language loaded, so this is the form as designed, with its built-in texts.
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
    // Every caption becomes "x", short enough that no control needs to grow.
    UseLanguage(SectionWithCaptions("TfrmUsageStatistics", NamesOf(design), "x"));
    const TfrmUsageStatistics shortTexts(*localizator);
    EXPECT_EQ(shortTexts.size(), QSize(352, 288));
    // The statistics label is not in the design table; while empty it stands at 8, 40.
    EXPECT_EQ(shortTexts.findChild<QLabel*>("lblUsageStatistics")->pos(), QPoint(8, 40));
    for (const Placed& p : design) {
        SCOPED_TRACE(p.name);
        // The built-in dialog carries the design's captions through its published Caption
        // property.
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
        PrepareStatistics(dialog, *OpenStats(), *localizator);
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
            // bottom() is inclusive, so + 1 is the first row the next label may use.
            below = label.geometry().bottom() + 1;
        }
        // OK keeps its corner.
        const QRect ok = dialog.findChild<QPushButton*>("btnOk")->geometry();
        EXPECT_GE(ok.y(), below);
        // The design leaves (352, 288) − (346, 281) = (6, 7) between OK's bottom-right pixel and
        // the form's corner, and a grown dialog keeps that.
        EXPECT_EQ(QPoint(dialog.width(), dialog.height()) - ok.bottomRight(),
                  QPoint(352, 288) - QRect(264, 259, 83, 23).bottomRight());
    }
}

TEST_F(StatsDialogs, ShippedLanguagesTranslateEveryText) {
    // The lambda builds a fresh dialog for each shipped language the check tries.
    CheckShippedSections("TfrmUsageStatistics",
                         [this] { return std::make_unique<TfrmUsageStatistics>(*localizator); },
                         {"lblUsageStatistics"});
}

// The lines are the counters' own, however the form's label is translated; the messages of a
// language may word a counter's line in its own way.
TEST_F(StatsDialogs, StatisticsAreTheCountersLinesInTheLanguagesWordsOrTheirOwn) {
    // Only the form's statistics label is translated; no counter wording is given.
    UseLanguage(
        "[Strings]\r\n[TfrmUsageStatistics]\r\nlblUsageStatistics.Caption=Nothing counted\r\n");
    TfrmUsageStatistics dialog(*localizator);
    EXPECT_EQ(dialog.StatisticsText(), "");
    dir.WriteFile("tamblit.INI", StatsSection(false, {Starts(30), Erased(12)}));
    PrepareStatistics(dialog, *OpenStats(), *localizator);
    EXPECT_EQ(dialog.StatisticsText(),
              "1. You run Program Name 30 times\r\n2. You erased 12 files\r\n");
    // The label grows with the lines; the program's two fit above the text below them.
    const QRect label = dialog.findChild<QLabel*>("lblUsageStatistics")->geometry();
    // Two counter lines need at least two lines of the dialog's font.
    EXPECT_GE(label.height(), 2 * dialog.fontMetrics().height());
    EXPECT_LE(label.bottom(), dialog.findChild<QLabel*>("lblAfterStats")->y());

    struct Case {
        const char* what;
        const char* strings;
        const char* text;
    };
    // A language wording is looked up as "Counter" + name, regardless of case. A wording with %s
    // is shown as it stands, without the value.
    const Case cases[] = {
        {"both worded", "CounterStart=Запусков: %d\r\nCounterDeleteFiles=Стёрто файлов: %d\r\n",
         "1. Запусков: 30\r\n2. Стёрто файлов: 12\r\n"},
        {"one worded, the other its own", "counterstart=Started %d times\r\n",
         "1. Started 30 times\r\n2. You erased 12 files\r\n"},
        {"a wording unfit for the value as it is", "CounterDeleteFiles=%s erased\r\n",
         "1. You run Program Name 30 times\r\n2. %s erased\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseLanguage(std::string("[Strings]\r\n") + c.strings);
        EXPECT_EQ(StatisticsText(*OpenStats(), *localizator), c.text);
    }
}

TEST_F(StatsDialogs, StatisticsTextListsEveryCounterInOrder) {
    struct Case {
        const char* what;
        std::vector<StoredCounter> counters;
        std::string text;
    };
    // Lines are numbered from 1 in stored order and end in "\r\n"; disabled counters are listed
    // too.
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
        EXPECT_EQ(StatisticsText(*OpenStats(), *localizator), c.text);
    }
}

TEST_F(StatsDialogs, BorderCheckShowsTheDialogAtTheFirstEnabledCounterAtItsBorder) {
    struct Case {
        const char* what;
        std::string stored;
        bool programStart;  // the window's start: counters registered, the start counted
        bool shown;
    };
    // With a program start, 29 stored starts become 30 and reach the border of 30, while 28 become
    // only 29. A feedback already done never shows. A disabled counter past its border does not
    // show. An enabled counter with no stored border shows even at value 0.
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
        // ProgramStart registers the counters and counts this start; OpenStats only reads the
        // file.
        const auto stats = c.programStart ? ProgramStart() : OpenStats();
        const bool wasDone = stats->FeedbackDone();
        StatisticsDialogWatcher watcher;
        EXPECT_EQ(CheckBorderConditions(*stats, *localizator), c.shown);
        ASSERT_EQ(watcher.showings.size(), c.shown ? 1u : 0u);
        // Showing the dialog marks the feedback as done, and nothing unmarks it.
        EXPECT_EQ(stats->FeedbackDone(), wasDone || c.shown);
        if (c.shown) {
            EXPECT_EQ(watcher.showings[0].statistics, StatisticsText(*stats, *localizator));
            // The never-shown line appears when the border check shows the dialog.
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
        // Right after a showing, the same stats no longer reach a border.
        EXPECT_FALSE(CheckBorderConditions(*stats, *localizator));
        ShowStatistics(*stats, *localizator);
        ASSERT_EQ(watcher.showings.size(), 2u);
        EXPECT_EQ(watcher.showings[0].statistics,
                  "1. You run Program Name 30 times\r\n2. You erased 12 files\r\n");
        EXPECT_TRUE(watcher.showings[0].neverShownVisible);
        // Shown on demand, the dialog hides the never-shown line.
        EXPECT_FALSE(watcher.showings[1].neverShownVisible);
    }
    // After the block's stats are gone, the file holds the done flag, so the next start shows
    // nothing.
    EXPECT_NE(FileText(ini).find("FFeedbackDone=1\n"), std::string::npos);
    const auto stats = ProgramStart();
    StatisticsDialogWatcher watcher;
    EXPECT_FALSE(CheckBorderConditions(*stats, *localizator));
    EXPECT_TRUE(watcher.showings.empty());
}

TEST_F(StatsDialogs, ClosesWithOkButNotWithEsc) {
    TfrmUsageStatistics dialog(*localizator);
    dialog.show();
    // Esc leaves the dialog open; only OK closes it, with the Accepted result.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QPushButton*>("btnOk")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(StatsDialogs, LinksOpenTheWebSiteOrALetterAndLeaveTheDialogOpen) {
    const std::pair<const char*, TLinkTarget> links[] = {
        {"lblVisitWebSite", TLinkTarget::WebSite},
        {"lblSendAletter", TLinkTarget::Letter},
        {"lblReviewOrRate", TLinkTarget::None},
    };
    for (const auto& [label, target] : links) {
        TfrmUsageStatistics dialog(*localizator);
        CheckLinkClick(dialog, label, target);
    }
}
