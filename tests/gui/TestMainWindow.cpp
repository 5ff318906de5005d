/*
 * Drives the main window end to end: adding files, erasing them with F5 or the delete action,
 * cancelling with Esc, closing mid-run, and keeping the progress panel centred. Each test gets a
 * temporary folder with the English language file copied from the source tree and a work folder
 * for the files to erase. Open builds a TfrmMain over that settings file, language folder and
 * folder. Results are read through named child widgets, the window's log, its erase list and its
 * usage counters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "app/TfrmMain.h"
#include "controls/TPanel.h"
#include "controls/TStatusBar.h"
#include "localization/vyrLocalization.h"
#include "log/vyrLog.h"
#include "settings/vyrOptions.h"
#include "stats/vyrUseStats.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The status text after a run that logged an error, matched exactly as the window shows it.
const std::string kErrorNotice = "Some Errors occures. Click here for details.";

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeFolder("langs");
        fs::copy_file(std::string(TAMBLIT_SOURCE_DIR) + "/langs/lang.ENG", dir / "langs/lang.ENG");
        work = dir.MakeFolder("work");
    }

    TfrmMain& Open() {
        // The new window is built before any earlier one held here is destroyed.
        window = std::make_unique<TfrmMain>(
            TMainWindowFiles{dir / "tamblit.INI", dir / "langs", dir.Path()});
        return *window;
    }

    template <typename T>
    T& Find(const char* name) {
        // Searches every descendant for the type and object name.
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QTreeWidget& List() { return Find<QTreeWidget>("lvMain"); }
    std::string Status() { return Find<TStatusBar>("statMain").SimpleText().toStdString(); }

    // Sends the released Esc key to the list once the run has had `delay` milliseconds.
    void ReleaseEscAfter(int delay) {
        // Posted from a timer, so the key waits in the queue until the run next processes events.
        QTimer::singleShot(delay, [this] {
            QCoreApplication::postEvent(
                &List(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        });
    }

    int Counter(const char* name) {
        // Counters are looked up by name; FValue holds the integer count.
        return dynamic_cast<TIntegerCounter&>(*window->UsageStats().FindCounter(name)).FValue;
    }

    TempDir dir;
    std::string work;
    std::unique_ptr<TfrmMain> window;
};

std::string BigFile(const TempDir& dir, const std::string& name) {
    // 64 MiB of one byte value, so overwriting shows in the first byte and the run lasts long
    // enough to interrupt.
    return dir.WriteFile(name, std::vector<uint8_t>(64 << 20, 0x5A));
}

}  // namespace

TEST_F(MainWindowTest, FirstStartOpensAtItsDesignBounds) {
    TfrmMain& main = Open();
    // On a first start: design bounds and widths, one start counted, the stats action and the
    // progress panel hidden, and the English header caption.
    EXPECT_EQ(main.pos(), QPoint(163, 222));
    EXPECT_EQ(main.size(), QSize(673, 375));
    const QHeaderView& header = *List().header();
    std::vector<int> widths;
    for (int i = 0; i < header.count(); ++i) {
        widths.push_back(header.sectionSize(i));
    }
    EXPECT_EQ(widths, (std::vector<int>{100, 300, 50, 50, 50, 80}));
    EXPECT_EQ(Counter("Start"), 1);
    EXPECT_FALSE(Find<QAction>("actShowStats").isVisible());
    EXPECT_EQ(main.windowTitle().toStdString(), "VYR labs Tamblit v1.1.1.2");
    EXPECT_EQ(List().headerItem()->text(1).toStdString(), "Path");
    EXPECT_FALSE(Find<TPanel>("pnlMain").isVisible());
}

TEST_F(MainWindowTest, TheSameFileAddedTwiceGivesTwoRows) {
    const std::string file = dir.WriteFile("work/Report.TXT", "hello");
    TfrmMain& main = Open();
    // Adding the same path twice keeps both rows and both erase list entries.
    main.AddPath(file);
    main.AddPath(file);
    ASSERT_EQ(List().topLevelItemCount(), 2);
    EXPECT_EQ(main.EraseList().Count(), 2);
    const QTreeWidgetItem& row = *List().topLevelItem(1);
    EXPECT_EQ(row.text(0).toStdString(), "Report.TXT");
    EXPECT_EQ(row.text(1).toStdString(), file);
    EXPECT_EQ(row.text(4).toStdString(), "a------");
    EXPECT_EQ(row.text(5).toStdString(), "5 b");
}

TEST_F(MainWindowTest, F5ErasesTheListAndCountsEachFile) {
    const std::string first = dir.WriteFile("work/first", "1");
    const std::string second = dir.WriteFile("work/second", "22");
    TfrmMain& main = Open();
    main.AddPath(first);
    main.AddPath(second);
    main.show();
    // Keys go to the active window, so F5 waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&List(), Qt::Key_F5);
    EXPECT_FALSE(PathExists(first));
    EXPECT_FALSE(PathExists(second));
    EXPECT_EQ(Status(), "Done.");
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_EQ(main.EraseList().Count(), 0);
    // DeleteFiles counts each erased file, two here.
    EXPECT_EQ(Counter("DeleteFiles"), 2);
    EXPECT_EQ(Find<QProgressBar>("pbMain").value(), 100);
    EXPECT_FALSE(Find<TPanel>("pnlMain").isVisible());
}

TEST_F(MainWindowTest, RunOutcomes) {
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(TempDir&)> make;  // the paths to add
        std::string status;
        int logEntries;
        std::vector<std::string> remaining;  // below the work folder
    };
    // Empty folders, zero-length files and nested hidden files finish with no log. A read-only
    // file stops its own removal and its folder's, logs one entry, and leaves both.
    const Case cases[] = {
        {"empty folder",
         [](TempDir& d) { return std::vector{d.MakeFolder("work/empty")}; },
         "Done.",
         0,
         {}},
        {"files of length 0",
         [](TempDir& d) {
             return std::vector{d.WriteFile("work/z1", ""), d.WriteFile("work/z2", "")};
         },
         "Done.",
         0,
         {}},
        {"nested folders with hidden files",
         [](TempDir& d) {
             d.MakeFolder("work/a/b/c");
             d.WriteFile("work/a/.hidden", "h");
             d.WriteFile("work/a/b/c/deep", "d");
             return std::vector{d / "work/a"};
         },
         "Done.",
         0,
         {}},
        {"a read-only file in a folder",
         [](TempDir& d) {
             d.MakeFolder("work/f");
             const std::string readOnly = d.WriteFile("work/f/locked", "l");
             fs::permissions(readOnly, fs::perms::owner_read);
             return std::vector{d / "work/f"};
         },
         kErrorNotice,
         1,
         {"f", "f/locked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& main = Open();
        for (const std::string& path : c.make(dir)) {
            main.AddPath(path);
        }
        // Set to 42 first, so a run that never moves the bar can be told apart.
        Find<QProgressBar>("pbMain").setValue(42);
        main.actDeleteExecute();
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(static_cast<int>(main.Log().Entries().size()), c.logEntries);
        std::vector<std::string> remaining;
        for (const auto& entry : fs::recursive_directory_iterator(work)) {
            remaining.push_back(fs::relative(entry.path(), work).string());
        }
        std::sort(remaining.begin(), remaining.end());
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(main.EraseList().Count(), 0);
        // Checked only for the zero-length case, where the bar must keep its earlier value.
        if (c.logEntries == 0 && c.name == std::string("files of length 0")) {
            EXPECT_EQ(Find<QProgressBar>("pbMain").value(), 42) << "nothing to divide by";
        }
        // The window goes first; write rights are then restored so the read-only file and its
        // folder can be removed before the next case.
        window.reset();
        fs::permissions(work, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(work)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(entry.path());
        }
    }
}

TEST_F(MainWindowTest, EscDuringALargeFileLeavesItPartlyOverwrittenAndLogged) {
    const std::string big = BigFile(dir, "work/big");
    TfrmMain& main = Open();
    main.AddPath(big);
    ReleaseEscAfter(30);
    // The timer fires inside this call while the run processes events, so the call returns only
    // after the cancel.
    main.actDeleteExecute();
    EXPECT_EQ(Status(), kErrorNotice);
    ASSERT_EQ(main.Log().Entries().size(), 1u);
    EXPECT_NE(main.Log().Entries()[0].find("(" + big + ") Operation canceled"), std::string::npos);
    ASSERT_TRUE(PathExists(big));
    const std::vector<uint8_t> contents = ReadBytes(big);
    // Full size with a changed first byte: the cancel stopped mid-overwrite and the file was not
    // removed.
    EXPECT_EQ(contents.size(), size_t{64} << 20);
    EXPECT_NE(contents.front(), 0x5A) << "the first chunk was overwritten";
}

TEST_F(MainWindowTest, EscWhileCollectingEndsQuietly) {
    dir.MakeFolder("work/tree/sub");
    const std::string kept = dir.WriteFile("work/tree/sub/kept", "k");
    TfrmMain& main = Open();
    main.AddPath(dir / "work/tree");
    // Waiting for the run: the first look at the events happens when the folder is expanded.
    QCoreApplication::postEvent(&List(),
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    // The Esc is already queued, so the run sees it at its first event check; it ends with no log
    // and erases nothing.
    main.actDeleteExecute();
    EXPECT_EQ(Status(), "Done.");
    EXPECT_FALSE(main.Log().HasEntries());
    EXPECT_TRUE(PathExists(kept));
    EXPECT_EQ(main.EraseList().Count(), 0);
    EXPECT_EQ(List().topLevelItemCount(), 0);
}

TEST_F(MainWindowTest, ClosingDuringARunStopsItAndThenCloses) {
    const std::string big = BigFile(dir, "work/big");
    TfrmMain& main = Open();
    main.show();
    main.AddPath(big);
    // Asks the window to close 30 ms into the run.
    QTimer::singleShot(30, &main, &QWidget::close);
    main.actDeleteExecute();
    // The window stays open until the run ends; the cancelled file leaves one log entry.
    EXPECT_TRUE(main.isVisible()) << "the run ended before the window closes";
    EXPECT_EQ(main.Log().Entries().size(), 1u);
    // The wait lets the deferred close take effect.
    QTest::qWait(20);
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(PathExists(big));
}

TEST_F(MainWindowTest, ClickingTheStatusBarWithAnEmptyLogShowsNothing) {
    TfrmMain& main = Open();
    main.show();
    const auto before = QApplication::topLevelWidgets().size();
    // With no log entries the click opens no new top-level window.
    QTest::mouseClick(&Find<TStatusBar>("statMain"), Qt::LeftButton);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(MainWindowTest, TheProgressPanelStaysCentredOverTheList) {
    TfrmMain& main = Open();
    main.show();
    for (const QSize size : {QSize(800, 600), QSize(420, 300)}) {
        main.resize(size);
        QCoreApplication::processEvents();
        const QWidget& list = List();
        const QWidget& panel = Find<TPanel>("pnlMain");
        // Centred across the list's width; for example an 800-wide list and a 200-wide panel give
        // x 300. The vertical centre adds the list's top, so the panel sits over the list.
        EXPECT_EQ(panel.x(), (list.width() - panel.width()) / 2);
        EXPECT_EQ(panel.y(), (list.height() - panel.height()) / 2 + list.y());
    }
}
