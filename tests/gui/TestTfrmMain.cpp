#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "app/TfrmMain.h"
#include "controls/QtTranslations.h"
#include "controls/TFileLabel.h"
#include "controls/TLabel.h"
#include "controls/TPanel.h"
#include "controls/TStatusBar.h"
#include "erase/AbortCheck.h"
#include "gui/FindChild.h"
#include "localization/TLocalizator.h"
#include "log/TLog.h"
#include "settings/TOptions.h"
#include "stats/TUsageStats.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The log's failures, newest first: what the run says of the storage under the test's folder
// (a notice on a solid-state disk or tmpfs) depends on the machine.
std::vector<std::string> Failures(const TLog& log) {
    std::vector<std::string> failures;
    for (size_t i = 0; i < log.Entries().size(); ++i) {
        if (!log.IsNotice(i)) {
            failures.push_back(log.Entries()[i]);
        }
    }
    return failures;
}

const std::string kErrorNotice = "Some Errors occures. Click here for details.";

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeFolder("langs");
        fs::copy_file(std::string(TAMBLIT_SOURCE_DIR) + "/langs/lang.ENG", dir / "langs/lang.ENG");
        work = dir.MakeFolder("work");
    }

    TfrmMain& Open() {
        window = std::make_unique<TfrmMain>(
            TMainWindowFiles{dir / "tamblit.INI", dir / "langs", dir.Path()});
        return *window;
    }

    // A missing control fails the test instead of crashing it.
    template <typename T>
    T& Find(const char* name) {
        return FindChild<T>(*window, name);
    }
    QTreeWidget& List() { return Find<QTreeWidget>("lvMain"); }
    std::string Status() { return Find<TStatusBar>("statMain").SimpleText().toStdString(); }
    // "Done.", and after it the run's notice where the machine's temporary folder gets one (a
    // solid-state disk, tmpfs).
    void ExpectDone() {
        const std::string status = Status();
        EXPECT_TRUE(status == "Done." || status.starts_with("Done. /")) << status;
    }

    void ShowActive() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Input as a user gives it: through the window, to whatever has the focus there.
    void Key(Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }
    void Click(QWidget& control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window->windowHandle(), button, {},
                          control.mapTo(window.get(), control.rect().center()));
    }

    // Starts the run and waits for its end.
    void Erase() {
        window->actDeleteExecute();
        WaitForTheRun();
    }
    void WaitForTheRun() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->RunInProgress(); }, 60'000));
    }

    // At the run's n-th abort check, holds the run until `userAction` has been done on the
    // window's thread: the user acts at a known point of the run, and the window must be
    // answering while the run is busy for the action to happen at all.
    void AtAbortCheck(int n, std::function<void()> userAction) {
        auto inner = AbortCheckHook;
        auto calls = std::make_shared<std::atomic<int>>(0);
        AbortCheckHook = [inner, calls, n, userAction] {
            if (++*calls == n) {
                QSemaphore done;
                QMetaObject::invokeMethod(
                    qApp,
                    [&] {
                        userAction();
                        done.release();
                    },
                    Qt::QueuedConnection);
                done.acquire();
            }
            inner();
        };
    }

    int Counter(const char* name) {
        return dynamic_cast<TIntegerCounter&>(*window->UsageStats().FindCounter(name)).FValue;
    }

    TempDir dir;
    std::string work;
    std::unique_ptr<TfrmMain> window;
};

// While it lives, answers every window that runs modally: notes its class, caption and text, and
// closes it.
class ModalWatcher {
public:
    struct Shown {
        std::string className;
        std::string caption;
        std::string text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        std::vector<std::string> buttons;  // the visible ones
    };

    ModalWatcher() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            Shown shown;
            shown.className = modal->metaObject()->className();
            shown.caption = modal->windowTitle().toStdString();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown.text = box->text().toStdString();
                shown.icon = box->icon();
            }
            for (const QPushButton* button : modal->findChildren<QPushButton*>()) {
                if (button->isVisible()) {
                    shown.buttons.push_back(button->text().toStdString());
                }
            }
            shownWindows.push_back(shown);
            modal->close();
        });
        timer_.start();
    }

    std::vector<Shown> shownWindows;

private:
    QTimer timer_;
};

std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string BigFile(const TempDir& dir, const std::string& name) {
    return dir.WriteFile(name, std::vector<uint8_t>(64 << 20, 0x5A));
}

}  // namespace

TEST_F(MainWindowTest, FirstStartOpensAtItsDesignBounds) {
    TfrmMain& main = Open();
    EXPECT_EQ(main.pos(), QPoint(163, 222));
    EXPECT_EQ(main.size(), QSize(673, 375));
    const QHeaderView& header = *List().header();
    std::vector<int> widths;
    for (int i = 0; i < header.count(); ++i) {
        widths.push_back(header.sectionSize(i));
    }
    // Date and Time start wider where this desktop's font needs it.
    EXPECT_EQ(widths[0], 100);
    EXPECT_EQ(widths[1], 300);
    EXPECT_GE(widths[2], 50);
    EXPECT_GE(widths[3], 50);
    EXPECT_EQ(widths[4], 50);
    EXPECT_EQ(widths[5], 80);
    EXPECT_EQ(Counter("Start"), 1);
    EXPECT_FALSE(Find<QAction>("actShowStats").isVisible());
    EXPECT_EQ(main.windowTitle().toStdString(), "VYR labs Tamblit v1.1.1.2");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName())
        << "no product title after the captions of the other windows";
    EXPECT_EQ(List().headerItem()->text(1).toStdString(), "Path");
    EXPECT_FALSE(Find<TPanel>("pnlMain").isVisible());
}

TEST_F(MainWindowTest, TheSameFileAddedTwiceGivesTwoRows) {
    const std::string file = dir.WriteFile("work/Report.TXT", "hello");
    TfrmMain& main = Open();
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

// Rows leave the list with Del or its menu, their items with them; the status bar counts what is
// left to erase, the files below a listed folder included; a run takes no such command.
TEST_F(MainWindowTest, RowsLeaveWithDelOrTheListMenuAndTheStatusCountsTheRest) {
    const std::string first = dir.WriteFile("work/first", std::string(10, '1'));
    const std::string second = dir.WriteFile("work/second", std::string(20, '2'));
    const std::string folder = dir.MakeFolder("work/folder");
    dir.WriteFile("work/folder/a", std::string(5, 'a'));
    dir.MakeFolder("work/folder/sub");
    dir.WriteFile("work/folder/sub/b", std::string(7, 'b'));
    TfrmMain& main = Open();
    main.AddPath(first);
    main.AddPath(second);
    main.AddPath(folder);
    ShowActive();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == "4 files, 42 b to erase"; }, 10'000))
        << Status();

    auto& remove = Find<QAction>("actRemove");
    EXPECT_FALSE(remove.isEnabled()) << "nothing selected";
    QTreeWidget& list = List();
    const QRect secondRow = list.visualItemRect(list.topLevelItem(1));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      list.viewport()->mapTo(window.get(), secondRow.center()));
    EXPECT_TRUE(remove.isEnabled());
    Key(Qt::Key_Delete);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(1).toStdString(), folder);
    ASSERT_EQ(main.EraseList().Count(), 2);
    EXPECT_EQ(main.EraseList().Items(0).FullPath, first);
    EXPECT_EQ(main.EraseList().Items(1).FullPath, folder);
    EXPECT_EQ(Status(), "3 files, 22 b to erase");
    EXPECT_TRUE(PathExists(second)) << "a row taken out is not erased";

    // The menu of the list, at a right click on it.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      list.viewport()->mapTo(window.get(), list.viewport()->rect().center()));
    auto& menu = Find<QMenu>("pmList");
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 5'000));
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text();
    }
    EXPECT_EQ(texts.join('|').toStdString(), "Remove from list|Clear list");
    auto& clear = Find<QAction>("actClear");
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {},
                      menu.actionGeometry(&clear).center());
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(main.EraseList().Count(), 0);
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(clear.isEnabled());

    // During a run the list's commands rest, and the totals of the list it took are gone.
    main.AddPath(first);
    bool commandsDuringRun = true;
    std::string statusDuringRun = "not seen";
    AtAbortCheck(1, [&] {
        commandsDuringRun = remove.isEnabled() || clear.isEnabled();
        statusDuringRun = Status();
    });
    Key(Qt::Key_F5);
    WaitForTheRun();
    EXPECT_FALSE(commandsDuringRun);
    EXPECT_EQ(statusDuringRun, "");
    ExpectDone();
}

// Paths from outside (the command line, a later start): those that exist become rows, the others
// are named; during a run they wait for its end.
TEST_F(MainWindowTest, PathsFromOutsideJoinTheListOrAreNamedWhenMissing) {
    const std::string file = dir.WriteFile("work/file", "f");
    const std::string link = work + "/dangling";
    fs::create_symlink(work + "/gone", link);
    const std::string missing = work + "/missing";
    TfrmMain& main = Open();
    ShowActive();
    {
        ModalWatcher watcher;
        main.TakePaths({QString::fromStdString(file), QString::fromStdString(missing),
                        QString::fromStdString(link)});
        ASSERT_EQ(watcher.shownWindows.size(), 1u);
        EXPECT_EQ(watcher.shownWindows[0].text, "Not found, so not added to the list:\n" + missing);
        EXPECT_EQ(watcher.shownWindows[0].icon, QMessageBox::Warning);
    }
    ASSERT_EQ(main.EraseList().Count(), 2);
    EXPECT_EQ(main.EraseList().Items(0).FullPath, file);
    EXPECT_EQ(main.EraseList().Items(1).FullPath, link);

    const std::string later = dir.WriteFile("work/later", "l");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    AtAbortCheck(1, [&] { main.TakePaths({QString::fromStdString(later)}); });
    Key(Qt::Key_F5);
    WaitForTheRun();
    EXPECT_FALSE(PathExists(file));
    EXPECT_TRUE(PathExists(later)) << "handed over during the run, so not part of it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.EraseList().Count() == 1; }, 5'000));
    EXPECT_EQ(main.EraseList().Items(0).FullPath, later);
    EXPECT_EQ(List().topLevelItemCount(), 1);
}

TEST_F(MainWindowTest, F5ErasesTheListAndCountsEachFile) {
    const std::string first = dir.WriteFile("work/first", "1");
    const std::string second = dir.WriteFile("work/second", "22");
    TfrmMain& main = Open();
    main.AddPath(first);
    main.AddPath(second);
    ShowActive();
    Key(Qt::Key_F5);
    EXPECT_TRUE(main.RunInProgress());
    WaitForTheRun();
    EXPECT_FALSE(PathExists(first));
    EXPECT_FALSE(PathExists(second));
    ExpectDone();
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_EQ(main.EraseList().Count(), 0);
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
        Find<QProgressBar>("pbMain").setValue(42);
        Erase();
        if (c.status == "Done.") {
            ExpectDone();
        } else {
            EXPECT_EQ(Status(), c.status);
        }
        EXPECT_EQ(static_cast<int>(Failures(main.Log()).size()), c.logEntries);
        std::vector<std::string> remaining;
        for (const auto& entry : fs::recursive_directory_iterator(work)) {
            remaining.push_back(fs::relative(entry.path(), work).string());
        }
        std::sort(remaining.begin(), remaining.end());
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(main.EraseList().Count(), 0);
        if (c.logEntries == 0) {
            // Files of length 0 move the bar by their number; no file at all leaves it at 0.
            EXPECT_EQ(Find<QProgressBar>("pbMain").value(),
                      c.name == std::string("empty folder") ? 0 : 100);
        }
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
    ShowActive();
    std::string shownPath;
    bool panelShown = false;
    AtAbortCheck(5, [&] {
        panelShown = Find<TPanel>("pnlMain").isVisible();
        shownPath = Find<TFileLabel>("flMain").FileName().toStdString();
        Key(Qt::Key_Escape);
    });
    Key(Qt::Key_F5);
    WaitForTheRun();
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(shownPath, big);
    EXPECT_EQ(Status(), kErrorNotice);
    ASSERT_EQ(Failures(main.Log()).size(), 1u);
    EXPECT_NE(Failures(main.Log())[0].find("(" + big + ") Operation canceled"), std::string::npos);
    ASSERT_TRUE(PathExists(big));
    const std::vector<uint8_t> contents = ReadBytes(big);
    EXPECT_EQ(contents.size(), size_t{64} << 20);
    EXPECT_NE(contents.front(), 0x5A) << "the first chunk was overwritten";
    EXPECT_EQ(contents.back(), 0x5A) << "the run stopped within the first pass";

    // A click on the notice shows the log.
    QString shownLog;
    QTimer::singleShot(0, [&] {
        if (QWidget* log = QApplication::activeModalWidget()) {
            shownLog = log->windowTitle();
            log->close();
        }
    });
    Click(Find<TStatusBar>("statMain"));
    EXPECT_EQ(shownLog.toStdString(), "Log");
}

// The bar starts a run at 0, not where the last run left it, and moves within a large file's
// passes; the line below it tells the pass.
TEST_F(MainWindowTest, TheBarAndItsLineFollowThePassesOfALargeFile) {
    const std::string big = BigFile(dir, "work/big");  // 1024 chunks a pass
    TfrmMain& main = Open();
    main.AddPath(big);
    ShowActive();
    Find<QProgressBar>("pbMain").setValue(42);
    int barAtStart = -1;
    QString lineAtStart;
    AtAbortCheck(5, [&] {
        barAtStart = Find<QProgressBar>("pbMain").value();
        lineAtStart = Find<TLabel>("lblProgress").text();
    });
    int barInSecondPass = -1;
    QString lineInSecondPass;
    AtAbortCheck(1024 + 300, [&] {
        barInSecondPass = Find<QProgressBar>("pbMain").value();
        lineInSecondPass = Find<TLabel>("lblProgress").text();
        Key(Qt::Key_Escape);
    });
    Key(Qt::Key_F5);
    WaitForTheRun();
    EXPECT_EQ(barAtStart, 0);
    EXPECT_EQ(lineAtStart.toStdString(), "Pass 1 of 3");
    EXPECT_GE(barInSecondPass, 33);
    EXPECT_LE(barInSecondPass, 45);
    EXPECT_TRUE(lineInSecondPass.startsWith("Pass 2 of 3")) << lineInSecondPass.toStdString();
    EXPECT_EQ(Failures(main.Log()).size(), 1u);
}

// A file on tmpfs: the status bar shows the notice about it while the run goes on, the log keeps
// it, it is no failure, and the run is done; in the words of the language where it has them.
TEST_F(MainWindowTest, ANoticeShowsDuringTheRunAndStaysInTheLog) {
    const std::string folder = "/dev/shm/tamblit-window-test";
    std::error_code error;
    if (!fs::create_directories(folder, error) && !fs::is_directory(folder)) {
        GTEST_SKIP() << "no writable /dev/shm";
    }
    struct Case {
        const char* language;
        const char* strings;  // the messages of its file, after the shipped English ones
        std::string notice;
    };
    const Case cases[] = {
        {"ENG", "",
         "/dev/shm is on tmpfs (memory and swap): old data may survive the overwrite; see "
         "LIMITATIONS in the README"},
        {"RUS",
         "StorageNotice=%s: %s (%s), см. README\r\nCaveatMemoryAndSwap=память и подкачка\r\n",
         "/dev/shm: tmpfs (память и подкачка), см. README"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        std::string language = ReadText(dir / "langs/lang.ENG");
        language.insert(language.find('\n') + 1, c.strings);
        dir.WriteFile(std::string("langs/lang.") + c.language, language);
        dir.WriteFile("tamblit.INI", std::string("[Main]\nFCurrentLanguage=") + c.language + "\n");
        const std::string file = folder + "/secret";
        std::ofstream(file) << "secret";
        TfrmMain& main = Open();
        main.AddPath(file);
        std::string during;
        AtAbortCheck(1, [&] { during = Status(); });
        Erase();
        EXPECT_EQ(during, c.notice);
        EXPECT_EQ(Status(), "Done. " + c.notice) << "the notice stays in sight";
        EXPECT_FALSE(main.Log().HasFailures());
        ASSERT_EQ(main.Log().Entries().size(), 1u);
        EXPECT_NE(main.Log().Entries()[0].find(" - Notice: " + c.notice), std::string::npos);
        EXPECT_FALSE(PathExists(file));
        window.reset();
    }
    fs::remove_all(folder, error);
}

TEST_F(MainWindowTest, EscWhileCollectingEndsQuietly) {
    dir.MakeFolder("work/tree/sub");
    const std::string kept = dir.WriteFile("work/tree/sub/kept", "k");
    TfrmMain& main = Open();
    main.AddPath(dir / "work/tree");
    ShowActive();
    // The first check comes as the folder is expanded.
    AtAbortCheck(1, [&] { Key(Qt::Key_Escape); });
    Key(Qt::Key_F5);
    WaitForTheRun();
    EXPECT_EQ(Status(), "Done.") << "nothing was touched, so nothing was noted";
    EXPECT_FALSE(main.Log().HasFailures());
    EXPECT_TRUE(PathExists(kept));
    EXPECT_EQ(main.EraseList().Count(), 0);
    EXPECT_EQ(List().topLevelItemCount(), 0);
}

TEST_F(MainWindowTest, ClosingDuringARunStopsItAndThenCloses) {
    const std::string big = BigFile(dir, "work/big");
    TfrmMain& main = Open();
    main.AddPath(big);
    ShowActive();
    bool visibleAfterClose = false;
    AtAbortCheck(5, [&] {
        main.windowHandle()->close();
        visibleAfterClose = main.isVisible();
    });
    Key(Qt::Key_F5);
    WaitForTheRun();
    EXPECT_TRUE(visibleAfterClose) << "the window waits for the run to end";
    EXPECT_EQ(Failures(main.Log()).size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 5'000));
    EXPECT_TRUE(PathExists(big));
}

TEST_F(MainWindowTest, TheStatusBarKeepsItsTextUnderTheHintsOfTheControls) {
    TfrmMain& main = Open();
    ShowActive();
    main.statusBar()->clearMessage();
    auto& toolbar = Find<QToolBar>("tlbMain");
    QWidget& erase = Find<QWidget>("btnDelete");
    QTest::mouseMove(main.windowHandle(), erase.mapTo(&main, erase.rect().center()));
    QTest::qWait(50);
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), "");
    // The same for an item of a menu.
    QMenuBar& menus = *main.menuBar();
    const QRect file = menus.actionGeometry(menus.actions().front());
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, menus.mapTo(&main, file.center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseMove(menu->windowHandle(), menu->actionGeometry(menu->actions().front()).center());
    QTest::qWait(50);
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), "");
    menu->close();

    // A right click on the toolbar offers no menu that could hide it.
    const QPoint empty = toolbar.mapTo(&main, QPoint(toolbar.width() - 5, toolbar.height() / 2));
    QString offered;
    QTimer::singleShot(50, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            offered = popup->objectName() + ":" + popup->metaObject()->className();
            popup->close();
        }
    });
    QTest::mouseClick(main.windowHandle(), Qt::RightButton, {}, empty);
    QTest::qWait(100);
    EXPECT_EQ(offered.toStdString(), "");
    EXPECT_TRUE(toolbar.isVisible());
}

TEST_F(MainWindowTest, DateAndTimeFitTheirColumnsWithoutATimeZone) {
    const std::string file = dir.WriteFile("work/dated", "d");
    // Late on 28 December: a date and a time as wide as they come.
    using namespace std::chrono;
    fs::last_write_time(
        file, fs::file_time_type::clock::from_sys(sys_days{2026y / 12 / 28} + 11h + 58min + 58s));
    const QLocale saved;
    for (const char* locale : {"en_US", "ru_RU", "de_DE", "fr_FR", "ja_JP"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(locale));
        TfrmMain& main = Open();
        main.AddPath(file);
        const QTreeWidgetItem& row = *List().topLevelItem(0);
        const QFontMetrics metrics(List().font());
        for (const int column : {2, 3}) {
            const QString text = row.text(column);
            EXPECT_FALSE(text.contains(QRegularExpression("[A-Z]{3}"))) << text.toStdString();
            // The cell's margins take a few pixels on each side.
            EXPECT_LE(metrics.horizontalAdvance(text) + 6, List().header()->sectionSize(column))
                << text.toStdString();
        }
        window.reset();
    }
    QLocale::setDefault(saved);
}

TEST_F(MainWindowTest, ClickingTheStatusBarWithAnEmptyLogShowsNothing) {
    Open();
    ShowActive();
    const auto before = QApplication::topLevelWidgets().size();
    Click(Find<TStatusBar>("statMain"));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

// A text longer than the bar (a notice naming a long mount point, a translation) ends in "…"
// where the window ends; the window keeps its size, and the text stays whole for the program.
TEST_F(MainWindowTest, ALongStatusTextLeavesTheWindowItsSize) {
    Open();
    ShowActive();
    const QSize size = window->size();
    TStatusBar& bar = Find<TStatusBar>("statMain");
    const QString text = "/media/someone/" + QString(400, 'x') +
                         " is on fuseblk (FUSE file system): old data may survive the overwrite";
    bar.SetSimpleText(text);
    QTest::qWait(50);
    EXPECT_EQ(window->size(), size);
    EXPECT_LT(window->minimumSizeHint().width(), size.width());
    EXPECT_EQ(bar.SimpleText(), text);
}

TEST_F(MainWindowTest, TheProgressPanelStaysCentredOverTheList) {
    TfrmMain& main = Open();
    main.show();
    for (const QSize size : {QSize(800, 600), QSize(420, 300)}) {
        main.resize(size);
        QCoreApplication::processEvents();
        const QWidget& list = List();
        const QWidget& panel = Find<TPanel>("pnlMain");
        EXPECT_EQ(panel.x(), (list.width() - panel.width()) / 2);
        EXPECT_EQ(panel.y(), (list.height() - panel.height()) / 2 + list.y());
    }
}

TEST_F(MainWindowTest, AFaultyLanguageLineIsToldOnceAndTheProgramRunsOn) {
    struct Case {
        const char* section;
        const char* line;
        const char* error;
        int startsBefore;  // the statistics come by themselves at the 30th start
    };
    const Case cases[] = {
        {"TfrmMain", "lvMain.Columns.[9].Caption=Extra", "List index out of bounds (9)", 0},
        {"TfrmUsageStatistics", "btnOk.Columns.[9].Caption=Extra", "Invalid class typecast", 29},
    };
    const std::string shipped = ReadText(std::string(TAMBLIT_SOURCE_DIR) + "/langs/lang.ENG");
    ASSERT_FALSE(shipped.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        std::string faulty = shipped;
        const size_t header = faulty.find(std::string("[") + c.section + "]");
        ASSERT_NE(header, std::string::npos);
        const size_t next = faulty.find('\n', header) + 1;
        faulty.insert(next, std::string(c.line) + "\r\n");
        dir.WriteFile("langs/lang.ENG", faulty);
        const auto lineNumber = std::count(faulty.begin(), faulty.begin() + next, '\n') + 1;
        const std::string told = "Error in the language file " + dir / "langs/lang.ENG" +
                                 ", section [" + c.section + "], line " +
                                 std::to_string(lineNumber) + ":\n" + c.line + "\n\n" + c.error;
        std::remove((dir / "tamblit.INI").c_str());
        if (c.startsBefore > 0) {
            dir.WriteFile("tamblit.INI",
                          "[Stats]\nCount=2\nFFeedbackDone=0\nCounterType0=0\nFValue0=" +
                              std::to_string(c.startsBefore) + "\n");
        }
        // Each start tells the fault once, however often the form opens; the window opens.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            ModalWatcher watcher;
            TfrmMain& main = Open();
            EXPECT_EQ(List().headerItem()->text(0).toStdString(), "File name")
                << "the rest of the file applies";
            main.actShowStatsExecute();
            main.actShowStatsExecute();
            std::vector<std::string> boxes;
            int statistics = 0;
            for (const ModalWatcher::Shown& shown : watcher.shownWindows) {
                if (shown.className == "QMessageBox") {
                    EXPECT_EQ(shown.caption, "VYR labs Tamblit");
                    EXPECT_EQ(shown.icon, QMessageBox::Critical);
                    boxes.push_back(shown.text);
                } else {
                    statistics += shown.className == "TfrmUsageStatistics" ? 1 : 0;
                }
            }
            EXPECT_EQ(boxes, std::vector<std::string>{told});
            const bool shownByItself = start == 0 && c.startsBefore > 0;
            EXPECT_EQ(statistics, 2 + (shownByItself ? 1 : 0));
            window.reset();
        }
        EXPECT_EQ(ReadText(dir / "tamblit.INI").find("FFeedbackDone=1") != std::string::npos,
                  c.startsBefore > 0);
    }
}

TEST_F(MainWindowTest, AStoredLanguageWithoutItsFileFallsBackToEnglishWithAWord) {
    dir.WriteFile("tamblit.INI", "[Main]\nFCurrentLanguage=RUS\n");
    ModalWatcher watcher;
    Open();
    ASSERT_EQ(watcher.shownWindows.size(), 1u);
    EXPECT_EQ(watcher.shownWindows[0].caption, "VYR labs Tamblit");
    EXPECT_EQ(watcher.shownWindows[0].text, "The language file " + dir / "langs/lang.RUS" +
                                                " is missing; the program shows its texts in "
                                                "English.");
    EXPECT_EQ(List().headerItem()->text(1).toStdString(), "Path");
    window.reset();
    EXPECT_NE(ReadText(dir / "tamblit.INI").find("FCurrentLanguage=ENG"), std::string::npos);
}

TEST_F(MainWindowTest, TheFileDialogsAndQtsOwnTextsSpeakTheLanguage) {
    struct Case {
        const char* language;
        std::string browseTitle;
        std::vector<std::string> browseButtons;
        std::string filesTitle;  // no title of its own: Qt's, in the language
        std::string qtCancel;    // Qt's own text in its file dialog
    };
    const Case cases[] = {
        {"ENG", "Browse for Folder", {"OK", "Cancel"}, "Open", "Cancel"},
        {"RUS", "Обзор папок", {"ОК", "Отмена"}, "Открыть", "Отмена"},
    };
    ASSERT_TRUE(PathExists((QtTranslationsFolder() + "/qtbase_ru.qm").toStdString()))
        << "Qt's Russian translation (qt6-translations-l10n) is missing";
    fs::copy_file(std::string(TAMBLIT_SOURCE_DIR) + "/langs/lang.RUS", dir / "langs/lang.RUS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        dir.WriteFile("tamblit.INI", std::string("[Main]\nFCurrentLanguage=") + c.language + "\n");
        TfrmMain& main = Open();
        ModalWatcher watcher;
        main.actAddFolderExecute();
        main.actAddFilesExecute();
        ASSERT_EQ(watcher.shownWindows.size(), 2u);
        const ModalWatcher::Shown& browse = watcher.shownWindows[0];
        EXPECT_EQ(browse.caption, c.browseTitle);
        EXPECT_EQ(browse.buttons, c.browseButtons);
        const ModalWatcher::Shown& files = watcher.shownWindows[1];
        EXPECT_EQ(files.caption, c.filesTitle);
        EXPECT_NE(std::find(files.buttons.begin(), files.buttons.end(), c.qtCancel),
                  files.buttons.end())
            << ::testing::PrintToString(files.buttons);
        window.reset();
    }
    InstallQtTranslations("ENG");
}

TEST_F(MainWindowTest, FirstStartPlacesTheWholeWindowAtItsDesignBounds) {
    // The design bounds are the frame's, as the window manager draws it; so is what is stored.
    const QRect design(163, 222, 673, 375);
    const char* const stored[] = {
        nullptr,                 // no settings file
        "0;[163,222];wide;375",  // a width that cannot be read
        "0;[163,222];673;tall",  // a height that cannot be read
        "0;[163,222];673;375",   // what a first start stores reads back the same
    };
    for (const char* placement : stored) {
        SCOPED_TRACE(placement ? placement : "(nothing stored)");
        std::remove((dir / "tamblit.INI").c_str());
        if (placement != nullptr) {
            dir.WriteFile("tamblit.INI",
                          std::string("[Forms Placement]\nfrmMain=") + placement + "\n");
        }
        TfrmMain& main = Open();
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        EXPECT_EQ(main.frameGeometry(), design)
            << "client " << main.geometry().width() << "x" << main.geometry().height();
        window.reset();
        EXPECT_NE(ReadText(dir / "tamblit.INI").find("\nfrmMain=0;[163,222];673;375"),
                  std::string::npos)
            << ReadText(dir / "tamblit.INI");
    }
}
