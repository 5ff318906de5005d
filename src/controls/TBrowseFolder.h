#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "qttext/QtText.h"

class QDialog;
class QFontMetrics;

// Where the folder tree starts. The names are those of the shell's special folders; each maps to
// the matching desktop folder where Linux has one (RootDirectoryPath), else to the file-system
// root, which is also where a mapped folder that does not exist leaves the tree.
enum TFromDirectory : std::uint8_t {
    fdRootFolder,
    fdRecycleBin,
    fdControlPanel,
    fdDesktop,
    fdDesktopDirectory,
    fdMyComputer,
    fdFonts,
    fdNetHood,
    fdNetWork,
    fdPersonal,
    fdPrinters,
    fdPrograms,
    fdRecent,
    fdSendTo,
    fdStartMenu,
    fdStartup,
    fdTemplates,
};

// The options of the dialog; option n is bit n of a TOptionsDir.
enum TOptionsDirectory : std::uint8_t {
    odBrowseForComputer,
    odOnlyDirectory,
    odOnlyPrinters,
    odNoBelowDomain,
    odSystemAncestorsOnly,
    odFileSystemDirectoryOnly,
    odStatusAvailable,
    odIncludeFiles,
    odIncludeUrls,
    odEditBox,
    odNewDialogStyle,
    odShareable,
};

using TOptionsDir = std::uint16_t;

constexpr TOptionsDir OptionsDir(std::initializer_list<TOptionsDirectory> options) {
    TOptionsDir set = 0;
    for (TOptionsDirectory option : options) {
        set = static_cast<TOptionsDir>(set | (1u << option));
    }
    return set;
}

constexpr bool HasOption(TOptionsDir set, TOptionsDirectory option) {
    return (set & (1u << option)) != 0;
}

// [odStatusAvailable, odNewDialogStyle]
inline constexpr TOptionsDir DefaultOptionsDir = 1088;

// The browse-info flags the options stand for. The dialog acts on BIF_STATUSTEXT (the status
// line), BIF_EDITBOX (a path box), BIF_BROWSEINCLUDEFILES (files in the tree) and
// BIF_NEWDIALOGSTYLE (a resizable dialog); the others have no counterpart in a tree of the file
// system and are kept only as values.
inline constexpr std::uint32_t BIF_RETURNONLYFSDIRS = 0x1;
inline constexpr std::uint32_t BIF_DONTGOBELOWDOMAIN = 0x2;
inline constexpr std::uint32_t BIF_STATUSTEXT = 0x4;
inline constexpr std::uint32_t BIF_RETURNFSANCESTORS = 0x8;
inline constexpr std::uint32_t BIF_EDITBOX = 0x10;
inline constexpr std::uint32_t BIF_NEWDIALOGSTYLE = 0x40;
inline constexpr std::uint32_t BIF_BROWSEINCLUDEURLS = 0x80;
inline constexpr std::uint32_t BIF_BROWSEFORCOMPUTER = 0x1000;
inline constexpr std::uint32_t BIF_BROWSEFORPRINTER = 0x2000;
inline constexpr std::uint32_t BIF_BROWSEINCLUDEFILES = 0x4000;
inline constexpr std::uint32_t BIF_SHAREABLE = 0x8000;

// The computer and printer options replace the flags (printers last, so it wins); every other
// option adds its flag afterwards.
std::uint32_t BrowseFlags(TOptionsDir options);

// Where the dialog is moved when it first appears.
enum TJvFolderPos : std::uint8_t {
    fpDefault,
    fpScreenCenter,
    fpFormCenter,
    fpTopLeft,
    fpTopRight,
    fpBottomLeft,
    fpBottomRight,
};

// The window-frame measures the corner positions allow for.
struct TDialogFrame {
    int frameWidth = 0;   // side frame of a dialog
    int frameHeight = 0;  // top and bottom frame of a dialog
    int caption = 0;      // title bar
};

// The frame measures of the style the dialog is drawn with.
TDialogFrame DialogFrameOf(const QWidget& dialog);

// Top-left corner for a dialog whose client area is client, on a screen whose work area is
// workArea, owned by a window whose frame is ownerFrame. Halves round toward zero; fpDefault is
// the screen's corner (0, 0), and fpScreenCenter measures from the screen's origin, not from the
// work area's corner.
QPoint DialogPosition(TJvFolderPos position, QSize client, const QRect& workArea,
                      const QRect& ownerFrame, const TDialogFrame& frame);

// The folder the tree starts at for root: the matching desktop folder when there is one and it
// exists, else "/".
std::string RootDirectoryPath(TFromDirectory root);

// The text as it fits into width pixels: unchanged when it fits, else the end of the part before
// the last "/" gives way to "...", so the last name stays whole ("/home/us.../Report"). A text
// whose last name alone is too wide keeps "..." and that name, and a text with nothing before its
// last "/" is returned unchanged, for the line to clip.
QString ShortenPath(const QString& text, const QFontMetrics& metrics, int width);

// Lets the user pick a folder in a modal dialog of our own: a folder tree below RootDirectory, an
// optional title above it and a status line below, OK and Cancel. Directory is both where the
// dialog opens and what it returns, so a browse starts on the folder chosen the time before.
class TBrowseFolder : public QObject {
    Q_OBJECT
    // The texts, under the names language files use.
    Q_PROPERTY(QString Directory READ DirectoryText WRITE SetDirectoryText)
    Q_PROPERTY(QString DisplayName READ DisplayNameText)
    Q_PROPERTY(QString Title READ TitleText WRITE SetTitleText)
    Q_PROPERTY(QString StatusText READ StatusTextText WRITE SetStatusTextText)

public:
    // May set accept to false to refuse the newly selected folder: OK is greyed out while it is
    // selected.
    using TJvBrowseAcceptChange =
        std::function<void(TBrowseFolder& sender, const std::string& path, bool& accept)>;
    using TJvDirChange = std::function<void(TBrowseFolder& sender, const std::string& path)>;
    using TNotifyEvent = std::function<void(TBrowseFolder& sender)>;

    // The owner's window is remembered for fpFormCenter.
    explicit TBrowseFolder(QWidget* owner = nullptr);
    ~TBrowseFolder() override;

    // Shows the dialog modally. True when the user chose a folder with OK; then Directory holds
    // its path and DisplayName its name. Cancel changes neither.
    bool Execute();

    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& value) { directory_ = value; }
    const std::string& DisplayName() const { return displayName_; }
    TOptionsDir Options() const { return options_; }
    void SetOptions(TOptionsDir value) { options_ = value; }
    TJvFolderPos Position() const { return position_; }
    void SetPosition(TJvFolderPos value) { position_ = value; }
    TFromDirectory RootDirectory() const { return rootDirectory_; }
    void SetRootDirectory(TFromDirectory value) { rootDirectory_ = value; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& value) { title_ = value; }
    // A fixed status-line text; while empty, the line shows the selected path.
    const std::string& StatusText() const { return statusText_; }
    void SetStatusText(const std::string& value) { statusText_ = value; }

    // Called with each new dialog before it is set up for the browse: the place to translate it
    // (its class is TBrowseFolderDialog; Caption, btnOK and btnCancel carry its texts).
    std::function<void(TBrowseFolder& sender, QDialog& dialog)> OnCreateDialog;
    TJvBrowseAcceptChange OnAcceptChange;
    TNotifyEvent OnInitialized;
    TJvDirChange OnChange;

    // The open dialog during Execute, else null.
    QDialog* DialogWindow() const { return dialogWindow_; }

private:
    friend class TBrowseFolderDialog;

    QString DirectoryText() const { return QPath(directory_); }
    void SetDirectoryText(const QString& value) { directory_ = StdPath(value); }
    QString DisplayNameText() const { return QPath(displayName_); }
    QString TitleText() const { return QText(title_); }
    void SetTitleText(const QString& value) { title_ = StdText(value); }
    QString StatusTextText() const { return QText(statusText_); }
    void SetStatusTextText(const QString& value) { statusText_ = StdText(value); }

    QPointer<QWidget> ownerWindow_;
    QPointer<QDialog> dialogWindow_;
    std::string title_;
    TOptionsDir options_ = DefaultOptionsDir;
    std::string displayName_;
    TFromDirectory rootDirectory_ = fdRootFolder;
    std::string directory_;
    TJvFolderPos position_ = fpDefault;
    std::string statusText_;
    bool positioned_ = false;
};
