#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <QStringList>

#include "controls/TMainForm.h"
#include "filesystem/TFileSystemList.h"

class TAction;
class TAdvancedHints;
class TBrowseFolder;
class TEraseWorker;
class TFileSystemIcons;
class TListTotals;
class TLocalizator;
class TLog;
class TMenu;
class TOpenDialog;
class TOptions;
struct TRunProgress;
class TUsageStats;
class QToolBar;
class QToolButton;

namespace Ui {
class TfrmMain;
}

// Where the window keeps what it reads and writes; by default the program's places (see
// ProgramPlaces).
struct TMainWindowFiles {
    std::string iniFileName;      // the settings file
    std::string languagesFolder;  // the language files
    std::string templateFolder;   // templates of forms that the language file does not cover

    static TMainWindowFiles OfThisProgram();
};

// The main window: the erase list with its commands, the erase run with its progress panel, and
// the outcome of the last run in the status bar. Creating it starts the program's settings,
// translation, icons, counters and log; destroying it saves them.
class TfrmMain : public TMainForm {
    Q_OBJECT

public:
    // Raises what a failed start-up step raised (a missing language file, for one); the caller
    // tells the user and ends the program.
    explicit TfrmMain(const TMainWindowFiles& files = TMainWindowFiles::OfThisProgram(),
                      QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Adds one file or folder to the erase list, as a row at its end.
    void AddPath(const std::string& path);
    // Paths from outside the window (its command line, a later start, a drop): each one that
    // exists becomes a row, the others are named in a message. While a run goes on they wait
    // for its end.
    void TakePaths(const QStringList& paths);
    // Takes the selected rows, and their items, out of the erase list.
    void RemoveSelectedRows();
    // Empties the erase list.
    void ClearList();

    TFileSystemList& EraseList() { return EraseList_; }
    TOptions& Options() { return *Options_; }
    TLocalizator& Localizator() { return *Localizator_; }
    TUsageStats& UsageStats() { return *UsageStats_; }
    TLog& Log() { return *Log_; }
    // A run goes on in the background from actDeleteExecute until RunFinished.
    bool RunInProgress() const { return running_; }

signals:
    void RunFinished();

public slots:
    void actDeleteExecute();
    void actAddFilesExecute();
    void actExitExecute();
    void actHelpContentsExecute();
    void actOpenHomePageExecute();
    void actAddFolderExecute();
    void actOptionsExecute();
    void actShowStatsExecute();
    void actAboutExecute();
    void statMainClick();
    void lvMainContextMenu(const QPoint& position);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void CreateActions();
    void CreateMenuAndToolbar();
    void lvMainResize();
    void CheckUserAbort();
    void RequestAbort();
    void RunEnded(const QString& error);
    void ShowProgress(const TRunProgress& progress);
    void SetCommandsEnabled(bool enabled);
    // The list's own commands follow its rows and selection.
    void UpdateListCommands();
    // The list has changed: its totals are counted again.
    void ListChanged();
    // The status bar: the totals of the list while it holds anything, else the last run's outcome.
    void ShowListTotals();
    // Files and folders dropped on the list join it; true when the event was a drag's.
    bool DropOnList(QEvent& event);
    void SaveWindowState();

    std::unique_ptr<Ui::TfrmMain> ui_;
    std::unique_ptr<TOptions> Options_;
    std::unique_ptr<TLocalizator> Localizator_;
    std::unique_ptr<TFileSystemIcons> SystemIcons_;
    std::unique_ptr<TUsageStats> UsageStats_;
    std::unique_ptr<TLog> Log_;
    TFileSystemList EraseList_;

    TAction* actDelete = nullptr;
    TAction* actAddFiles = nullptr;
    TAction* actAddFolder = nullptr;
    TAction* actOptions = nullptr;
    TAction* actShowStats = nullptr;
    TAction* actExit = nullptr;
    TAction* actHelpContents = nullptr;
    TAction* actOpenHomePage = nullptr;
    TAction* actAbout = nullptr;
    TAction* actRemove = nullptr;
    TAction* actClear = nullptr;
    TMenu* pmList = nullptr;
    TMenu* miFile = nullptr;
    TMenu* miHelp = nullptr;
    QToolBar* tlbMain = nullptr;
    TBrowseFolder* bfMain = nullptr;
    TOpenDialog* dlgOpenMain = nullptr;
    std::unique_ptr<TAdvancedHints> hints_;

    bool running_ = false;
    bool runFailed_ = false;     // the status bar shows that a file of this run failed
    QString runNotice_;          // the run's first notice, kept in the status bar after "Done."
    QString outcome_;            // what the status bar said when the last run ended
    QStringList waitingPaths_;   // handed over during a run
    bool countPending_ = false;  // rows were added and the list is to be counted
    std::unique_ptr<TListTotals> listTotals_;
    // Set by Esc or a close on the window's thread, taken by the run's abort check on its own.
    std::atomic<bool> abortRequested_{false};
    bool closeRequested_ = false;
    std::unique_ptr<TEraseWorker> eraser_;
};
