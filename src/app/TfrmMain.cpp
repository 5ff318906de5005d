#include "app/TfrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "app/FormPlacement.h"
#include "app/StartArguments.h"
#include "app/TEraseWorker.h"
#include "app/TListTotals.h"
#include "controls/FormTranslation.h"
#include "controls/HelpInLanguage.h"
#include "controls/QtTranslations.h"
#include "controls/TAction.h"
#include "controls/TAdvancedHintWindow.h"
#include "controls/TAdvancedHints.h"
#include "controls/TBrowseFolder.h"
#include "controls/TFileLabel.h"
#include "controls/TFileSystemIcons.h"
#include "controls/TMenu.h"
#include "controls/TOpenDialog.h"
#include "dialogs/StatisticsDisplay.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmLog.h"
#include "dialogs/TfrmOptions.h"
#include "erase/AbortCheck.h"
#include "erase/StorageNotices.h"
#include "filesystem/FileSize.h"
#include "filesystem/FileUtils.h"
#include "filesystem/ProgramPlaces.h"
#include "filesystem/TLocalFileSystemItem.h"
#include "localization/TLocalizator.h"
#include "log/TLog.h"
#include "platform/Paths.h"
#include "platform/Product.h"
#include "qttext/QtText.h"
#include "settings/TOptions.h"
#include "settings/TvyrIniFile.h"
#include "shell/DesktopLinks.h"
#include "stats/TUsageStats.h"
#include "text/Strings.h"
#include "ui_TfrmMain.h"

namespace {

// The status text of a run without failure; a fixed text, which language files do not change.
constexpr const char* DoneText = "Done.";

// Date-time values count days since 30 December 1899.
QDate DateOf(double dateTime) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::trunc(dateTime)));
}

QTime TimeOf(double timeOfDay) {
    const auto milliseconds = static_cast<int>(std::llround(timeOfDay * 86'400'000.0));
    return QTime::fromMSecsSinceStartOfDay(std::clamp(milliseconds, 0, 86'399'999));
}

// The locale's short forms, the year in two digits and no time zone: the Date and Time columns
// are 50 pixels wide by design.
QString DateText(double dateTime) {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace("yyyy", "yy");
    return locale.toString(DateOf(dateTime), format);
}

QString TimeText(double timeOfDay) {
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove('t');
    return locale.toString(TimeOf(timeOfDay), format.trimmed());
}

// The run's notices in the current language: its wording ("StorageNotice") and its words for
// each caveat, read now, so that the run's thread needs nothing of the window.
TEraseWorker::TNoticeWording NoticeWording(const TLocalizator& localizator) {
    std::map<std::string, std::string, std::less<>> caveatWords;
    for (const TCaveat& caveat : AllCaveats()) {
        caveatWords[std::string(caveat.key)] =
            localizator.Message(std::string(caveat.key), std::string(caveat.words));
    }
    return [wording = localizator.Message("StorageNotice", std::string(kStorageNoticeWording)),
            caveatWords = std::move(caveatWords)](const TStorageNotice& notice) {
        const auto words = caveatWords.find(notice.caveat.key);
        return words == caveatWords.end() ? NoticeText(notice, wording)
                                          : NoticeText(notice, wording, words->second);
    };
}

// The paths of a drop when every address in it is a file or folder of this machine; none
// otherwise.
QStringList LocalPathsOf(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        const QString path = LocalPathOf(url);
        if (path.isEmpty()) {
            return {};
        }
        paths << path;
    }
    return paths;
}

// Input the list must not act on while a run empties it.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

TMainWindowFiles TMainWindowFiles::OfThisProgram() {
    const TProgramPlaces& places = ProgramPlaces();
    // The user's configuration folder has no folder of ours before the first start; the first
    // save of the settings and any template need it.
    CreateFolderPath(places.settingsFolder);
    return {places.settingsFile, places.dataFolder + "langs", places.settingsFolder};
}

// The pictures are compiled into the Qt library; a static library has to register them.
static void RegisterImages() {
    Q_INIT_RESOURCE(images);
}

TfrmMain::TfrmMain(const TMainWindowFiles& files, QWidget* parent)
    : TMainForm(parent), ui_(std::make_unique<Ui::TfrmMain>()) {
    RegisterImages();
    ui_->setupUi(this);
    setObjectName("frmMain");
    // The design bounds, the whole window's as the window manager frames it, which a stored
    // placement replaces.
    SetDesignPlacement(*this, QRect(163, 222, 673, 375));
    QHeaderView& header = *ui_->lvMain->header();
    header.setMinimumSectionSize(0);
    header.setStretchLastSection(false);
    int column = 0;
    for (const int width : {100, 300, 50, 50, 50, 80}) {
        header.resizeSection(column++, width);
    }
    // The design widths of Date and Time were made for a narrower font than a Linux desktop's:
    // where the widest date or time of this locale does not fit, the column starts wider.
    const QFontMetrics metrics(ui_->lvMain->font());
    const int cellMargins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    const auto lateInTheYear = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(2028, 12, 28)));
    for (const auto& [dateColumn, samples] :
         {std::pair{2, QStringList{DateText(lateInTheYear)}},
          std::pair{3, QStringList{TimeText(23.0 / 24 + 58.0 / 1440), TimeText(11.0 / 24)}}}) {
        for (const QString& sample : samples) {
            header.resizeSection(dateColumn,
                                 std::max(header.sectionSize(dateColumn),
                                          metrics.horizontalAdvance(sample) + cellMargins));
        }
    }
    CreateActions();
    CreateMenuAndToolbar();

    Options_ = std::make_unique<TOptions>(files.iniFileName);
    Localizator_ = std::make_unique<TLocalizator>(*Options_, files.languagesFolder);
    Localizator_->TemplateFolder = files.templateFolder;
    // Qt's own dialogs and boxes speak the program's language too.
    InstallQtTranslations(Options_->FCurrentLanguage);
    // A language taken from the desktop's locale without a file of its own is English silently;
    // one the user chose, stored in the settings, is worth a word.
    if (!Localizator_->MissingLanguage.empty() &&
        !Options_->CreateIniFile()->ReadString("Main", "FCurrentLanguage", "").empty()) {
        const std::string missing = files.languagesFolder + platform::PathDelimiter + "lang." +
                                    Localizator_->MissingLanguage;
        ReportLanguageFault(*Localizator_, missing,
                            "The language file " + missing +
                                " is missing; the program shows its texts in English.");
    }
    TranslateForm(*Localizator_, *this);
    SystemIcons_ = std::make_unique<TFileSystemIcons>();
    UsageStats_ = std::make_unique<TUsageStats>(files.iniFileName, [this](const std::string& text) {
        QMessageBox::information(this, QText(ProductTitle), QText(text));
    });
    UsageStats_->AddIntegerCounter("Start", "You run Program Name %d times", 30, true);
    UsageStats_->AddIntegerCounter("DeleteFiles", "You erased %d files", 500, true);
    UsageStats_->IncrementIntegerCounter("Start", 1);
    // At its threshold the feedback dialog shows once, before the window itself; from then on
    // "Usage statistics" is offered.
    CheckBorderConditions(*UsageStats_, *Localizator_, nullptr);
    actShowStats->setVisible(UsageStats_->FeedbackDone());
    AbortCheckHook = [this] { CheckUserAbort(); };
    // Only the main window carries the product title: the dialogs show their own captions alone.
    SetCaption(QText(ProductTitleWithVersion()));
    // Hints of the toolbar's buttons show the picture of their shortcut below the text.
    hints_ = InstallAdvancedHints(*qApp, HintPictureFolder(), tlbMain);
    Log_ = std::make_unique<TLog>();
    ui_->pnlMain->setAutoFillBackground(true);
    QPalette panelColours = ui_->pnlMain->palette();
    panelColours.setColor(QPalette::Window, ui_->lvMain->palette().color(QPalette::Base));
    ui_->pnlMain->setPalette(panelColours);
    ui_->pnlMain->raise();
    // The translated "to abort" keeps its place beside the Esc picture; where this desktop's
    // font makes it wider than the panel leaves room for, the panel grows to show it whole.
    ui_->lblToAbort->adjustSize();
    ui_->pnlMain->resize(std::max(ui_->pnlMain->width(), ui_->lblToAbort->geometry().right() + 5),
                         ui_->pnlMain->height());
    ui_->flMain->SetDirection(TFileLabel::drFromLeft);

    ui_->lvMain->viewport()->setAcceptDrops(true);
    ui_->lvMain->installEventFilter(this);
    ui_->lvMain->viewport()->installEventFilter(this);
    listTotals_ = std::make_unique<TListTotals>(platform::LocalFileSystem());
    connect(listTotals_.get(), &TListTotals::Changed, this, &TfrmMain::ShowListTotals);
    UpdateListCommands();
    eraser_ = std::make_unique<TEraseWorker>();
    connect(eraser_.get(), &TEraseWorker::PathChanged, ui_->flMain, &TFileLabel::SetFileName);
    connect(eraser_.get(), &TEraseWorker::ProgressShown, this, &TfrmMain::ShowProgress);
    connect(eraser_.get(), &TEraseWorker::StatusChanged, ui_->statMain, &TStatusBar::SetSimpleText);
    // From the first failure on, the status bar says so; a click on it shows the log.
    connect(eraser_.get(), &TEraseWorker::FailureLogged, this, [this] {
        runFailed_ = true;
        ui_->statMain->SetSimpleText(QText(Localizator_->ErrorOcurres));
    });
    // A notice stands in the status bar while the run goes on, unless a failure is shown there;
    // the log keeps it, and "Done." still means that nothing failed.
    connect(eraser_.get(), &TEraseWorker::NoticeGiven, this, [this](const QString& text) {
        if (runNotice_.isEmpty()) {
            runNotice_ = text;
        }
        if (!runFailed_) {
            ui_->statMain->SetSimpleText(text);
        }
    });
    connect(eraser_.get(), &TEraseWorker::FileCounted, this,
            [this] { UsageStats_->IncrementIntegerCounter("DeleteFiles", 1); });
    connect(eraser_.get(), &TEraseWorker::RunFinished, this, &TfrmMain::RunEnded);
    connect(ui_->statMain, &TStatusBar::Clicked, this, &TfrmMain::statMainClick);

    // What the window's creation parameters did: the stored placement and column widths,
    // before the window is first shown.
    LoadFormPlacement(*this, *Options_);
    LoadColumnWidths(*this, *ui_->lvMain, *Options_);
    ui_->lvMain->setFocus();
}

TfrmMain::~TfrmMain() {
    // A run still going stops at its next check; the hook stays until it has ended.
    RequestAbort();
    eraser_.reset();
    listTotals_.reset();
    AbortCheckHook = nullptr;
    SaveWindowState();
    Options_.reset();
    UsageStats_.reset();
    EraseList_.Clear();
    SystemIcons_.reset();
}

void TfrmMain::SaveWindowState() {
    try {
        SaveFormPlacement(*this, *Options_);
        SaveColumnWidths(*this, *ui_->lvMain, *Options_);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QText(ProductTitle), QText(error.what()));
    }
}

void TfrmMain::CreateActions() {
    struct TActionInfo {
        TAction*& action;
        const char* name;
        const char* caption;
        const char* hint;
        const char* image;
        QKeySequence shortcut;
    };
    const TActionInfo actions[] = {
        {actDelete, "actDelete", "Erase!", "Erase!", ":/images/erase-24.png", Qt::Key_F5},
        {actAddFiles, "actAddFiles", "actAddFiles", "", ":/images/add-files-24.png", {}},
        {actAddFolder, "actAddFolder", "actAddFolder", "", ":/images/add-folder-24.png", {}},
        {actOptions, "actOptions", "Options\u2026", "Options", ":/images/options-24.png",
         QKeySequence(Qt::CTRL | Qt::Key_O)},
        {actShowStats, "actShowStats", "Usage statistics", "", ":/images/stats-24.png", {}},
        {actExit, "actExit", "Exit", "", nullptr, {}},
        {actHelpContents, "actHelpContents", "Introduction", "", nullptr, Qt::Key_F1},
        {actOpenHomePage, "actOpenHomePage", "Homepage", "", nullptr, {}},
        {actAbout, "actAbout", "About", "", nullptr, {}},
        {actRemove, "actRemove", "Remove from list", "", nullptr, QKeySequence::Delete},
        {actClear, "actClear", "Clear list", "", nullptr, {}},
    };
    for (const TActionInfo& info : actions) {
        info.action = new TAction(this);
        info.action->setObjectName(info.name);
        info.action->SetCaption(QText(info.caption));
        info.action->SetHint(QText(info.hint));
        if (info.image != nullptr) {
            info.action->setIcon(QIcon(info.image));
        }
        info.action->setShortcut(info.shortcut);
        info.action->setShortcutContext(Qt::WindowShortcut);
        addAction(info.action);
    }
    connect(actDelete, &QAction::triggered, this, &TfrmMain::actDeleteExecute);
    connect(actAddFiles, &QAction::triggered, this, &TfrmMain::actAddFilesExecute);
    connect(actExit, &QAction::triggered, this, &TfrmMain::actExitExecute);
    connect(actOpenHomePage, &QAction::triggered, this, &TfrmMain::actOpenHomePageExecute);
    connect(actHelpContents, &QAction::triggered, this, &TfrmMain::actHelpContentsExecute);
    connect(actAddFolder, &QAction::triggered, this, &TfrmMain::actAddFolderExecute);
    connect(actOptions, &QAction::triggered, this, &TfrmMain::actOptionsExecute);
    connect(actShowStats, &QAction::triggered, this, &TfrmMain::actShowStatsExecute);
    connect(actAbout, &QAction::triggered, this, &TfrmMain::actAboutExecute);
    connect(actRemove, &QAction::triggered, this, &TfrmMain::RemoveSelectedRows);
    connect(actClear, &QAction::triggered, this, &TfrmMain::ClearList);
    // Del belongs to the list: it takes rows out while the list has the focus.
    removeAction(actRemove);
    actRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui_->lvMain->addAction(actRemove);
    bfMain = new TBrowseFolder(this);
    bfMain->setObjectName("bfMain");
    bfMain->SetRootDirectory(fdRootFolder);
    // The first browse opens on the user's own folder; each later one where the last one ended.
    bfMain->SetDirectory(StdPath(QDir::homePath()));
    bfMain->OnCreateDialog = [this](TBrowseFolder&, QDialog& dialog) {
        TranslateForm(*Localizator_, dialog);
    };
    dlgOpenMain = new TOpenDialog(this);
    dlgOpenMain->setObjectName("dlgOpenMain");
}

void TfrmMain::CreateMenuAndToolbar() {
    // Icons in two sizes: the menu picks 16 pixels, the toolbar 24.
    for (auto [action, small, large] :
         {std::tuple{actDelete, ":/images/erase-16.png", ":/images/erase-24.png"},
          std::tuple{actOptions, ":/images/options-16.png", ":/images/options-24.png"},
          std::tuple{actShowStats, ":/images/stats-16.png", ":/images/stats-24.png"}}) {
        QIcon icon(small);
        icon.addFile(large);
        action->setIcon(icon);
    }

    miFile = new TMenu(this);
    miFile->setObjectName("miFile");
    miFile->SetCaption("File");
    miFile->addAction(actDelete);
    miFile->addAction(actOptions);
    miFile->addSeparator();
    miFile->addAction(actShowStats);
    miFile->addSeparator();
    miFile->addAction(actExit);
    miHelp = new TMenu(this);
    miHelp->setObjectName("miHelp");
    miHelp->SetCaption("Help");
    miHelp->addAction(actHelpContents);
    miHelp->addSeparator();
    miHelp->addAction(actOpenHomePage);
    miHelp->addSeparator();
    miHelp->addAction(actAbout);
    menuBar()->setObjectName("mmMain");
    menuBar()->addMenu(miFile);
    menuBar()->addMenu(miHelp);

    pmList = new TMenu(this);
    pmList->setObjectName("pmList");
    pmList->addAction(actRemove);
    pmList->addAction(actClear);
    ui_->lvMain->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->lvMain, &QWidget::customContextMenuRequested, this, &TfrmMain::lvMainContextMenu);
    connect(ui_->lvMain, &QTreeWidget::itemSelectionChanged, this, &TfrmMain::UpdateListCommands);

    tlbMain = addToolBar("tlbMain");
    tlbMain->setObjectName("tlbMain");
    tlbMain->setMovable(false);
    tlbMain->setFloatable(false);
    tlbMain->setIconSize(QSize(24, 24));
    tlbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const std::pair<TAction*, const char*> buttons[] = {
        {actDelete, "btnDelete"},       {nullptr, nullptr}, {actAddFiles, "btn1"},
        {actAddFolder, "btn2"},         {nullptr, nullptr}, {actOptions, "ToolButton10"},
        {actShowStats, "btnShowStats"},
    };
    for (const auto& [action, name] : buttons) {
        if (action == nullptr) {
            tlbMain->addSeparator();
            continue;
        }
        tlbMain->addAction(action);
        QWidget* button = tlbMain->widgetForAction(action);
        button->setObjectName(name);
        button->setFixedSize(31, 30);
    }
}

void TfrmMain::AddPath(const std::string& path) {
    auto item = TLocalFileSystemItem::CreateFromPath(path);
    SystemIcons_->SetImageIndex(*item);
    TFileSystemItem& added = *item;
    EraseList_.Add(std::move(item));

    const TFileAttributes& attributes = *added.Attributes;
    auto* row = new QTreeWidgetItem({QPath(added.DisplayName), QPath(added.FullPath),
                                     DateText(attributes.ModifiedDate()),
                                     TimeText(attributes.ModifiedTime()),
                                     QText(attributes.AttrText()), QText(added.SizeText())});
    row->setIcon(0, SystemIcons_->SmallImages().value(added.ImageIndex));
    row->setData(0, Qt::UserRole,
                 QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(&added)));
    row->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    ui_->lvMain->addTopLevelItem(row);
    UpdateListCommands();
    // Counted once the rows of a whole selection or hand-over are in, not again for each one.
    if (!countPending_) {
        countPending_ = true;
        QTimer::singleShot(0, this, [this] {
            countPending_ = false;
            ListChanged();
        });
    }
}

void TfrmMain::TakePaths(const QStringList& paths) {
    if (running_) {
        waitingPaths_ << paths;
        return;
    }
    QStringList missing;
    for (const QString& path : paths) {
        const QFileInfo entry(path);
        // A link is erased as an entry, so one whose target is gone still counts.
        if (entry.exists() || entry.isSymLink()) {
            AddPath(StdPath(path));
        } else {
            missing << QDir::toNativeSeparators(path);
        }
    }
    if (!missing.isEmpty()) {
        QMessageBox::warning(this, QText(ProductTitle),
                             QText(Localizator_->PathsNotFound) + "\n" + missing.join('\n'));
    }
}

void TfrmMain::RemoveSelectedRows() {
    if (running_) {
        return;
    }
    for (QTreeWidgetItem* row : ui_->lvMain->selectedItems()) {
        const auto* item =
            reinterpret_cast<const TFileSystemItem*>(row->data(0, Qt::UserRole).value<quintptr>());
        for (int i = 0; i < EraseList_.Count(); ++i) {
            if (&EraseList_.Items(i) == item) {
                EraseList_.Delete(i);
                break;
            }
        }
        delete row;
    }
    ListChanged();
}

void TfrmMain::ClearList() {
    if (running_) {
        return;
    }
    ui_->lvMain->clear();
    EraseList_.Clear();
    ListChanged();
}

void TfrmMain::lvMainContextMenu(const QPoint& position) {
    if (!running_) {
        pmList->popup(ui_->lvMain->viewport()->mapToGlobal(position));
    }
}

void TfrmMain::UpdateListCommands() {
    if (running_) {
        return;
    }
    actRemove->setEnabled(!ui_->lvMain->selectedItems().isEmpty());
    actClear->setEnabled(EraseList_.Count() > 0);
}

void TfrmMain::ListChanged() {
    // The run owns the erase list from its start: nothing else reads it then.
    if (running_) {
        return;
    }
    UpdateListCommands();
    std::vector<TListTotals::TEntry> entries;
    entries.reserve(static_cast<size_t>(EraseList_.Count()));
    for (int i = 0; i < EraseList_.Count(); ++i) {
        const TFileSystemItem& item = EraseList_.Items(i);
        entries.push_back({item.FullPath, item.IsFolder, item.Size});
    }
    listTotals_->SetEntries(std::move(entries));
}

void TfrmMain::ShowListTotals() {
    if (running_) {
        return;
    }
    if (EraseList_.Count() == 0) {
        ui_->statMain->SetSimpleText(outcome_);
        return;
    }
    const TListTotals::TTotals totals = listTotals_->Totals();
    std::string text = FillPlaceholders(
        Localizator_->ListSummary, {std::to_string(totals.files), FormatFileSize(totals.bytes)});
    // Folders still being counted: the figures will grow.
    if (!totals.complete) {
        text += " \u2026";
    }
    ui_->statMain->SetSimpleText(QText(text));
}

void TfrmMain::actAddFilesExecute() {
    if (running_) {
        return;
    }
    for (const QString& file : dlgOpenMain->Execute(this)) {
        AddPath(StdPath(file));
    }
}

void TfrmMain::actDeleteExecute() {
    if (running_) {
        return;
    }
    running_ = true;
    runFailed_ = false;
    runNotice_.clear();
    abortRequested_ = false;
    SetCommandsEnabled(false);
    // The rows go now; their items stay with the erase list, which the run works through.
    ui_->lvMain->clear();
    listTotals_->SetEntries({});
    // The totals were of the list the run now takes; the run's own news take the status bar.
    ui_->statMain->SetSimpleText({});
    // A new run starts from nothing, not from where the last one ended.
    ShowProgress(TRunProgress{});
    ui_->pnlMain->show();
    ui_->lvMain->setFocus();
    eraser_->Start(EraseList_, *Log_, static_cast<TWipeMethod>(Options_->FMetod & 0xFF),
                   Options_->FVerify, NoticeWording(*Localizator_));
}

void TfrmMain::RunEnded(const QString& error) {
    ui_->pnlMain->hide();
    SetCommandsEnabled(true);
    running_ = false;
    abortRequested_ = false;
    // A run without failure is done, also one stopped before it touched anything; one that broke
    // off unexpectedly is not. What it noted of the storage stays in sight after "Done.": a short
    // run shows its notice only for a moment, and it tells the user that old data may survive.
    if (error.isEmpty() && !Log_->HasFailures()) {
        ui_->statMain->SetSimpleText(QString::fromLatin1(DoneText) +
                                     (runNotice_.isEmpty() ? QString() : " " + runNotice_));
    }
    outcome_ = ui_->statMain->SimpleText();
    UpdateListCommands();
    emit RunFinished();
    // Paths handed over during the run join the list now that it is free again.
    if (!waitingPaths_.isEmpty()) {
        QTimer::singleShot(0, this, [this] { TakePaths(std::exchange(waitingPaths_, {})); });
    }
    if (!error.isEmpty()) {
        QMessageBox::critical(this, QText(ProductTitle), error);
    }
    // A close asked for during the run waited for it to end.
    if (closeRequested_) {
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TfrmMain::ShowProgress(const TRunProgress& progress) {
    ui_->pbMain->setValue(progress.Percent());
    std::string text;
    if (progress.verifying) {
        text = Localizator_->Verifying;
    } else if (progress.pass > 0) {
        text = FillPlaceholders(Localizator_->PassOfPasses,
                                {std::to_string(progress.pass), std::to_string(progress.passes)});
    }
    if (progress.secondsLeft >= 0) {
        text += (text.empty() ? "" : " \u00b7 ") +
                FillPlaceholders(Localizator_->TimeLeft, {DurationText(progress.secondsLeft)});
    }
    ui_->lblProgress->SetCaption(QText(text));
}

void TfrmMain::actExitExecute() {
    close();
}

void TfrmMain::actAddFolderExecute() {
    if (running_) {
        return;
    }
    if (bfMain->Execute()) {
        AddPath(bfMain->Directory());
    }
}

void TfrmMain::actOptionsExecute() {
    if (running_) {
        return;
    }
    // The window itself keeps its texts until the next start; the dialogs opened from now on
    // and the run's messages take a new language at once.
    TfrmOptions dialog(*Options_, *Localizator_);
    if (dialog.exec() == QDialog::Accepted) {
        dialog.ApplySettings();
    }
}

void TfrmMain::actShowStatsExecute() {
    ShowStatistics(*UsageStats_, *Localizator_, this);
}

void TfrmMain::actAboutExecute() {
    TfrmAbout about(*Localizator_, Options_->IniFileName(), this);
    about.exec();
}

void TfrmMain::actHelpContentsExecute() {
    ShowHelpTopicIn(*Localizator_, "Introduction.htm");
}

void TfrmMain::actOpenHomePageExecute() {
    OpenURL(HomePageAddress() + "?" + ProductTitle);
}

void TfrmMain::statMainClick() {
    if (!running_) {
        ShowLog(*Log_, this);
    }
}

void TfrmMain::SetCommandsEnabled(bool enabled) {
    for (TAction* action : {actDelete, actAddFiles, actAddFolder, actOptions, actShowStats, actExit,
                            actHelpContents, actOpenHomePage, actAbout, actRemove, actClear}) {
        action->setEnabled(enabled);
    }
}

void TfrmMain::lvMainResize() {
    const QWidget& list = *ui_->lvMain;
    QWidget& panel = *ui_->pnlMain;
    panel.move((list.width() - panel.width()) / 2, (list.height() - panel.height()) / 2 + list.y());
}

bool TfrmMain::event(QEvent* event) {
    // The status bar holds the outcome of the last run ("Done." or the error notice); a hint
    // of the control under the pointer must not cover it.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    return TMainForm::event(event);
}

QMenu* TfrmMain::createPopupMenu() {
    // No menu to hide the toolbar or the menu bar: there would be no way to get them back.
    return nullptr;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->lvMain && event->type() == QEvent::Resize) {
        lvMainResize();
    }
    if (!running_ && watched == ui_->lvMain->viewport() && DropOnList(*event)) {
        return true;
    }
    const bool atList = watched == ui_->lvMain || watched == ui_->lvMain->viewport();
    if (!running_ || !atList || !IsUserInput(event->type())) {
        return TMainForm::eventFilter(watched, event);
    }
    // While a run empties the list, the list takes no input but the released Esc that stops it.
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        RequestAbort();
    }
    return true;
}

bool TfrmMain::DropOnList(QEvent& event) {
    switch (event.type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Only files and folders of this machine: anything else is refused, and the pointer
            // says so while it is dragged over the list.
            auto& drag = static_cast<QDragMoveEvent&>(event);
            if (LocalPathsOf(drag.mimeData()).isEmpty()) {
                drag.ignore();
            } else {
                drag.setDropAction(Qt::CopyAction);
                drag.accept();
            }
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(event);
            const QStringList paths = LocalPathsOf(drop.mimeData());
            if (paths.isEmpty()) {
                drop.ignore();
                return true;
            }
            // The file manager keeps its files: the list only takes their paths.
            drop.setDropAction(Qt::CopyAction);
            drop.accept();
            // After the drop has been answered, so that a message about a missing path does not
            // hold the file manager's drag.
            QTimer::singleShot(0, this, [this, paths] { TakePaths(paths); });
            return true;
        }
        default:
            return false;
    }
}

void TfrmMain::keyReleaseEvent(QKeyEvent* event) {
    // Esc released on any control of the window that leaves it alone stops the run as well.
    if (running_ && event->key() == Qt::Key_Escape) {
        RequestAbort();
        return;
    }
    TMainForm::keyReleaseEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Closing stops the run the way Esc does, and the window closes once it has ended.
        closeRequested_ = true;
        RequestAbort();
        event->ignore();
        return;
    }
    TMainForm::closeEvent(event);
}

void TfrmMain::RequestAbort() {
    if (running_) {
        abortRequested_ = true;
    }
}

// Runs on the erase run's thread, at every chunk and every directory entry.
void TfrmMain::CheckUserAbort() {
    if (abortRequested_.exchange(false)) {
        eraser_->ReportStatus(Localizator_->AbortedByUser);
        throw EAbort();
    }
}
