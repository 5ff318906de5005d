/*
 * Exercises TBrowseFolder at two levels. Some tests call the pure helpers directly: those that
 * turn options into flags, place the dialog, map special folders to paths and shorten paths. Other
 * tests run the real modal dialog through ExecuteWith. That helper queues a timer which drives the
 * dialog from inside Execute's event loop, finds its widgets by object name and ends it with OK or
 * Cancel. The tree shows a proxy over a QFileSystemModel, so the helpers map each index between
 * the two models before comparing paths. ScopedEnvironment points HOME at a temporary folder so
 * that special folders can be created there and then checked.
 */
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/TBrowseFolder.h"
#include "gui/FindChild.h"
#include "support/TempDir.h"

namespace {

QTreeView& Tree(QDialog& dialog) {
    return FindChild<QTreeView>(dialog, "tvFolders");
}

// The tree's model is a proxy. The file-system model beneath it supplies the paths the tests
// compare, so both casts are assumed to succeed.
QFileSystemModel& FileModel(QDialog& dialog) {
    auto* proxy = qobject_cast<QAbstractProxyModel*>(Tree(dialog).model());
    return *qobject_cast<QFileSystemModel*>(proxy->sourceModel());
}

std::string SelectedPath(QDialog& dialog) {
    QTreeView& tree = Tree(dialog);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(tree.model());
    // The current index belongs to the proxy, so it is mapped to the source model before its path
    // is read.
    return FileModel(dialog).filePath(proxy->mapToSource(tree.currentIndex())).toStdString();
}

// The path of the tree's one top item.
std::string TopPath(QDialog& dialog) {
    QTreeView& tree = Tree(dialog);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(tree.model());
    // Exactly one row under the root index: the root folder itself heads the tree, not a list of
    // its children.
    EXPECT_EQ(proxy->rowCount(tree.rootIndex()), 1);
    const QModelIndex top = proxy->index(0, 0, tree.rootIndex());
    return FileModel(dialog).filePath(proxy->mapToSource(top)).toStdString();
}

void Select(QDialog& dialog, const std::string& path) {
    QTreeView& tree = Tree(dialog);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(tree.model());
    // The path is looked up in the source model and then mapped through the proxy. The result is
    // invalid when the proxy does not show that path.
    const QModelIndex index =
        proxy->mapFromSource(FileModel(dialog).index(QString::fromStdString(path)));
    // A failed ASSERT here returns from Select only, and the calling test carries on without the
    // selection.
    ASSERT_TRUE(index.isValid()) << path;
    tree.setCurrentIndex(index);
}

QPushButton& Button(QDialog& dialog, const char* name) {
    return FindChild<QPushButton>(dialog, name);
}

QLabel& Status(QDialog& dialog) {
    return FindChild<QLabel>(dialog, "lblStatus");
}

// Runs Execute while drive works the open dialog from inside its event loop. drive must end
// the dialog; should it fail to, the dialog is cancelled so that the test cannot hang.
bool ExecuteWith(TBrowseFolder& browse, const std::function<void(QDialog&)>& drive) {
    // Queued before Execute starts, a zero-delay timer fires once Execute's modal loop is running,
    // when DialogWindow already returns the open dialog.
    QTimer::singleShot(0, [&] {
        QDialog* dialog = browse.DialogWindow();
        // On failure this returns from the lambda only, not from the test.
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
        // Rejecting a dialog that drive left open lets Execute return, so a faulty case fails
        // instead of blocking the run.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
    return browse.Execute();
}

// Sets environment variables for the life of the object.
class ScopedEnvironment {
public:
    void Set(const char* name, const QByteArray& value) {
        // The current value is recorded before it is changed, so the destructor can put back what
        // was in force before.
        Remember(name);
        qputenv(name, value);
    }
    void Unset(const char* name) {
        Remember(name);
        qunsetenv(name);
    }
    // Each recorded name gets its recorded value back, or is removed again if it had been unset.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    }

private:
    void Remember(const char* name) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
    }
    // Names are kept as pointers, not copied, so each one must outlive this object; the tests pass
    // string literals.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace

TEST(BrowseFolderOptions, DefaultsAreStatusLineAndNewStyle) {
    TBrowseFolder browse(nullptr);
    // 1088 is 64 + 1024, one bit for each of the two default options, as the next line confirms
    // through OptionsDir.
    EXPECT_EQ(browse.Options(), 1088);
    EXPECT_EQ(browse.Options(), OptionsDir({odStatusAvailable, odNewDialogStyle}));
    // BrowseFlags uses another bit layout. The defaults become 0x4 for the status line plus 0x40
    // for the new style, matching the single-option rows of the next test.
    EXPECT_EQ(BrowseFlags(browse.Options()), 0x44u);
    EXPECT_EQ(browse.Position(), fpDefault);
    EXPECT_EQ(browse.RootDirectory(), fdRootFolder);
    EXPECT_EQ(browse.Directory(), "");
    EXPECT_EQ(browse.DisplayName(), "");
    EXPECT_EQ(browse.Title(), "");
    EXPECT_EQ(browse.StatusText(), "");
}

TEST(BrowseFolderOptions, EachOptionSetsItsFlag) {
    struct Case {
        TOptionsDir options;
        std::uint32_t flags;
    };
    // Each option is tried alone, then in mixes. odOnlyDirectory adds no flag. odOnlyPrinters
    // replaces odBrowseForComputer whichever is listed first. Other flags are OR'd on, for example
    // 0x1000 + 0x10 + 0x8000 = 0x9010.
    for (const Case& c : std::vector<Case>{
             {OptionsDir({}), 0x0},
             {OptionsDir({odBrowseForComputer}), 0x1000},
             {OptionsDir({odOnlyDirectory}), 0x0},
             {OptionsDir({odOnlyPrinters}), 0x2000},
             {OptionsDir({odNoBelowDomain}), 0x2},
             {OptionsDir({odSystemAncestorsOnly}), 0x8},
             {OptionsDir({odFileSystemDirectoryOnly}), 0x1},
             {OptionsDir({odStatusAvailable}), 0x4},
             {OptionsDir({odIncludeFiles}), 0x4000},
             {OptionsDir({odIncludeUrls}), 0x80},
             {OptionsDir({odEditBox}), 0x10},
             {OptionsDir({odNewDialogStyle}), 0x40},
             {OptionsDir({odShareable}), 0x8000},
             // Printers win over computers; the other options add to either.
             {OptionsDir({odBrowseForComputer, odOnlyPrinters}), 0x2000},
             {OptionsDir({odOnlyPrinters, odBrowseForComputer}), 0x2000},
             {OptionsDir({odBrowseForComputer, odEditBox, odShareable}), 0x9010},
             {OptionsDir({odOnlyDirectory, odStatusAvailable, odNewDialogStyle}), 0x44},
         }) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(BrowseFlags(c.options), c.flags);
    }
    // Option n is bit n.
    EXPECT_EQ(OptionsDir({odBrowseForComputer}), 1);
    EXPECT_EQ(OptionsDir({odShareable}), 1 << 11);
    // HasOption tests one bit of the raw number, so 1088 holds odNewDialogStyle and lacks
    // odEditBox.
    EXPECT_TRUE(HasOption(1088, odNewDialogStyle));
    EXPECT_FALSE(HasOption(1088, odEditBox));
}

TEST(BrowseFolderPosition, FormulasPlaceTheClientArea) {
    // Work area 100, 50 to 1380, 1000; owner 200, 100 to 1000, 700; dialog frame 3, caption 19.
    const QRect workArea(100, 50, 1280, 950);
    const QRect owner(200, 100, 800, 600);
    const TDialogFrame frame{3, 3, 19};
    struct Case {
        TJvFolderPos position;
        QSize client;
        QPoint place;
    };
    // Worked rows: fpScreenCenter centres within the work area's size without adding its corner,
    // giving (1280 - 400) / 2 = 440 and (950 - 300) / 2 = 325. fpFormCenter adds the owner's
    // corner, giving 200 + (800 - 400) / 2 = 400 and 100 + (600 - 300) / 2 = 250. In the last two
    // rows C++ division truncates: (1280 - 1301) / 2 = -10, (950 - 953) / 2 = -1, 200 + (800 -
    // 803) / 2 = 199 and 100 + (600 - 601) / 2 = 100. fpTopLeft is the work area's corner, and
    // fpDefault stays at 0, 0.
    for (const Case& c : std::vector<Case>{
             {fpDefault, {400, 300}, {0, 0}},
             {fpScreenCenter, {400, 300}, {440, 325}},
             {fpFormCenter, {400, 300}, {400, 250}},
             {fpTopLeft, {400, 300}, {100, 50}},
             {fpTopRight, {400, 300}, {977, 50}},
             {fpBottomLeft, {400, 300}, {100, 684}},
             {fpBottomRight, {400, 300}, {977, 678}},
             // Halves of negative values round toward zero.
             {fpScreenCenter, {1301, 953}, {-10, -1}},
             {fpFormCenter, {803, 601}, {199, 100}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.position));
        EXPECT_EQ(DialogPosition(c.position, c.client, workArea, owner, frame), c.place);
    }
}

TEST(BrowseFolderPosition, DialogIsMovedWhenItAppears) {
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    // Each position is checked on the shown dialog against the same formula. The formula gets the
    // primary screen's work area, an empty owner rectangle because the browser has no owner, and
    // the frame measured from the dialog itself.
    for (const TJvFolderPos position : {fpDefault, fpTopLeft, fpScreenCenter, fpBottomRight}) {
        SCOPED_TRACE(static_cast<int>(position));
        TBrowseFolder browse(nullptr);
        browse.SetPosition(position);
        ExecuteWith(browse, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.pos(), DialogPosition(position, dialog.size(), workArea, QRect(),
                                                   DialogFrameOf(dialog)));
            dialog.reject();
        });
    }
}

TEST(BrowseFolderRoot, SpecialFoldersMapToDesktopFolders) {
    TempDir home;
    ScopedEnvironment environment;
    // HOME points at an empty temporary folder, and the XDG variables are unset, so the standard
    // locations fall back to folders under that HOME.
    environment.Set("HOME", QByteArray::fromStdString(home.Path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        environment.Unset(name);
    }
    // fdFonts depends on the machine, so its expected path is chosen by whether /usr/share/fonts
    // exists.
    const std::string fonts = QFileInfo("/usr/share/fonts").isDir() ? "/usr/share/fonts" : "/";
    struct Case {
        TFromDirectory root;
        std::string folder;  // below the home folder; "/" for the file-system root
    };
    const std::vector<Case> cases = {
        {fdRootFolder, "/"},
        {fdRecycleBin, ".local/share/Trash/files"},
        {fdControlPanel, "/"},
        {fdDesktop, "/"},
        {fdDesktopDirectory, "Desktop"},
        {fdMyComputer, "/"},
        {fdNetHood, "/"},
        {fdNetWork, "/"},
        {fdPersonal, "Documents"},
        {fdPrinters, "/"},
        {fdPrograms, ".local/share/applications"},
        {fdRecent, "/"},
        {fdSendTo, "/"},
        {fdStartMenu, ".local/share/applications"},
        {fdStartup, ".config/autostart"},
        {fdTemplates, "Templates"},
    };
    const auto expected = [&](const Case& c) {
        // Rows marked "/" never depend on HOME; the others are the relative folder joined to the
        // temporary home.
        return c.folder == "/" ? std::string("/") : home / c.folder;
    };
    // Folders that do not exist leave the whole tree.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.root));
        // Before any folder is made, every root resolves to "/".
        EXPECT_EQ(RootDirectoryPath(c.root), "/");
    }
    // Creating the folders makes the same roots resolve to them.
    for (const Case& c : cases) {
        if (c.folder != "/") {
            home.MakeFolder(c.folder);
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.root));
        EXPECT_EQ(RootDirectoryPath(c.root), expected(c));
    }
    EXPECT_EQ(RootDirectoryPath(fdFonts), fonts);

    // The root is the tree's one top item.
    for (const TFromDirectory root : {fdRootFolder, fdPersonal}) {
        TBrowseFolder browse(nullptr);
        browse.SetRootDirectory(root);
        ExecuteWith(browse, [&](QDialog& dialog) {
            EXPECT_EQ(TopPath(dialog), RootDirectoryPath(root));
            // With no Directory set, the root is also the starting selection.
            EXPECT_EQ(SelectedPath(dialog), RootDirectoryPath(root));
            dialog.reject();
        });
    }
}

TEST(BrowseFolderExecute, StartsOnDirectoryAndReturnsTheChosenFolder) {
    TempDir folder;
    const std::string first = folder.MakeFolder("first");
    const std::string second = folder.MakeFolder("second folder");
    TBrowseFolder browse(nullptr);
    browse.SetDirectory(first);
    std::vector<std::string> changes;
    int initialized = 0;
    // OnChange gets the browser itself as sender, checked on each call.
    browse.OnChange = [&](TBrowseFolder& sender, const std::string& path) {
        EXPECT_EQ(&sender, &browse);
        changes.push_back(path);
    };
    browse.OnInitialized = [&](TBrowseFolder&) { ++initialized; };

    EXPECT_TRUE(ExecuteWith(browse, [&](QDialog& dialog) {
        // OnInitialized has fired exactly once by the time the queued drive code runs.
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(SelectedPath(dialog), first);
        Select(dialog, second);
        Button(dialog, "btnOK").click();
    }));
    EXPECT_EQ(browse.Directory(), second);
    // DisplayName is the last part of the chosen path, with its space kept.
    EXPECT_EQ(browse.DisplayName(), "second folder");
    // OnChange may fire more often, so only the last two calls are pinned: the starting folder,
    // then the selected one.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[changes.size() - 2], first);
    EXPECT_EQ(changes.back(), second);

    // The next browse starts where the last one ended.
    EXPECT_TRUE(ExecuteWith(browse, [&](QDialog& dialog) {
        EXPECT_EQ(SelectedPath(dialog), second);
        Button(dialog, "btnOK").click();
    }));
    EXPECT_EQ(browse.Directory(), second);
    // DialogWindow is set only while Execute runs and is null again afterwards.
    EXPECT_EQ(browse.DialogWindow(), nullptr);
}

TEST(BrowseFolderExecute, CancelKeepsDirectoryAndDisplayName) {
    TempDir folder;
    const std::string chosen = folder.MakeFolder("chosen");
    const std::string other = folder.MakeFolder("other");
    TBrowseFolder browse(nullptr);
    browse.SetDirectory(chosen);
    ASSERT_TRUE(ExecuteWith(browse, [](QDialog& dialog) { Button(dialog, "btnOK").click(); }));
    ASSERT_EQ(browse.DisplayName(), "chosen");

    // Cancel makes Execute return false, and the values from the earlier OK stay unchanged even
    // though another folder was selected.
    EXPECT_FALSE(ExecuteWith(browse, [&](QDialog& dialog) {
        Select(dialog, other);
        Button(dialog, "btnCancel").click();
    }));
    EXPECT_EQ(browse.Directory(), chosen);
    EXPECT_EQ(browse.DisplayName(), "chosen");
}

TEST(BrowseFolderExecute, RefusedSelectionGreysOutOk) {
    TempDir folder;
    const std::string good = folder.MakeFolder("good");
    const std::string refused = folder.MakeFolder("refused");
    TBrowseFolder browse(nullptr);
    browse.SetDirectory(good);
    std::vector<std::string> asked;
    // The handler decides per path, and the OK button's enabled state follows that decision.
    browse.OnAcceptChange = [&](TBrowseFolder&, const std::string& path, bool& accept) {
        asked.push_back(path);
        accept = path != refused;
    };
    EXPECT_TRUE(ExecuteWith(browse, [&](QDialog& dialog) {
        QPushButton& ok = Button(dialog, "btnOK");
        EXPECT_TRUE(ok.isEnabled());
        // Cleared after the start so that the list holds only what the two selections below asked.
        asked.clear();
        Select(dialog, refused);
        EXPECT_FALSE(ok.isEnabled());
        // A greyed-out OK does not end the dialog.
        ok.click();
        EXPECT_TRUE(dialog.isVisible());
        Select(dialog, good);
        EXPECT_TRUE(ok.isEnabled());
        ok.click();
    }));
    // Exactly two entries: clicking OK, whether disabled or enabled, asks nothing further.
    EXPECT_EQ(asked, (std::vector<std::string>{refused, good}));
    EXPECT_EQ(browse.Directory(), good);
}

TEST(BrowseFolderExecute, EditBoxTakesATypedFolder) {
    TempDir folder;
    const std::string typed = folder.MakeFolder("typed");
    TBrowseFolder browse(nullptr);
    // odEditBox makes the edtFolder line edit visible. It starts with the current directory and is
    // read when OK is pressed.
    browse.SetOptions(OptionsDir({odEditBox, odNewDialogStyle}));
    browse.SetDirectory(folder.Path());
    EXPECT_TRUE(ExecuteWith(browse, [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("edtFolder");
        ASSERT_TRUE(edit->isVisible());
        EXPECT_EQ(edit->text().toStdString(), folder.Path());
        // A path that names nothing keeps the dialog open.
        edit->setText(QString::fromStdString(folder / "none"));
        Button(dialog, "btnOK").click();
        EXPECT_TRUE(dialog.isVisible());
        edit->setText(QString::fromStdString(typed));
        Button(dialog, "btnOK").click();
    }));
    EXPECT_EQ(browse.Directory(), typed);
}

// Per the rows, a path that fits comes back unchanged. Otherwise the last name is kept after
// "...", and characters are cut from the end of what precedes it until the whole fits. One pixel
// above the width of "/home/us.../Report" is still too little for another character, so the result
// is the same. "/Report" has nothing before its last name to cut, so it stays whole. A text
// without separators is cut at its end, as in "Rep...".
TEST(BrowseFolderStatus, ShortenPathKeepsTheLastName) {
    const QFontMetrics metrics{QFont()};
    const auto w = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    const QString path = "/home/user/Documents/Report";
    struct Case {
        QString text;
        int width;
        QString shortened;
    };
    for (const Case& c : std::vector<Case>{
             {path, w(path), path},
             {path, w(path) + 50, path},
             {path, w("/home/us.../Report"), "/home/us.../Report"},
             {path, w("/home/us.../Report") + 1, "/home/us.../Report"},
             {path, w(".../Report"), ".../Report"},
             // Too narrow even for the last name: it stays whole, for the line to clip.
             {path, 1, ".../Report"},
             {"/Report", 1, "/Report"},
             {"Report", w("Rep..."), "Rep..."},
         }) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.width));
        EXPECT_EQ(ShortenPath(c.text, metrics, c.width), c.shortened);
    }
}

TEST(BrowseFolderStatus, StatusLineShowsTheShortenedPathOrTheFixedText) {
    TempDir folder;
    std::string relative = "a rather long folder name";
    for (int level = 0; level < 5; ++level) {
        relative += "/a rather long folder name";
    }
    const std::string deep = folder.MakeFolder(relative);
    // 300 characters is far wider than the dialog, yet a fixed status text is shown as given,
    // never shortened.
    const std::string fixed(300, 'x');
    struct Case {
        TOptionsDir options;
        std::string statusText;
    };
    // Rows: the defaults show the shortened path; a StatusText replaces the path and stays through
    // selection changes; odStatusAvailable alone still shows the line; without it the line is
    // hidden.
    for (const Case& c : std::vector<Case>{
             {DefaultOptionsDir, ""},
             {DefaultOptionsDir, fixed},
             {OptionsDir({odStatusAvailable}), ""},
             {OptionsDir({odNewDialogStyle}), ""},
         }) {
        SCOPED_TRACE(c.options);
        TBrowseFolder browse(nullptr);
        browse.SetOptions(c.options);
        browse.SetStatusText(c.statusText);
        browse.SetDirectory(deep);
        ExecuteWith(browse, [&](QDialog& dialog) {
            QLabel& status = Status(dialog);
            if (!HasOption(c.options, odStatusAvailable)) {
                EXPECT_FALSE(status.isVisible());
            } else if (!c.statusText.empty()) {
                EXPECT_EQ(status.text().toStdString(), fixed);
                Select(dialog, folder.Path());
                EXPECT_EQ(status.text().toStdString(), fixed);
            } else {
                // The width the path is expected to be fitted to: the dialog's width, less the
                // label's left offset counted on both sides, less 8 more pixels.
                const int width = dialog.width() - 2 * status.mapTo(&dialog, QPoint()).x() - 8;
                const QString text = status.text();
                EXPECT_EQ(text,
                          ShortenPath(QString::fromStdString(deep), status.fontMetrics(), width));
                // The six long levels cannot fit, so the text must show the ellipsis and still end
                // with the last folder's name.
                EXPECT_TRUE(text.contains("...")) << text.toStdString();
                EXPECT_TRUE(text.endsWith("/a rather long folder name")) << text.toStdString();
                EXPECT_LE(status.fontMetrics().horizontalAdvance(text), width);
                Select(dialog, folder.Path());
                // The short temporary folder fits, so after selecting it the status shows it
                // whole.
                EXPECT_EQ(status.text().toStdString(), folder.Path());
            }
            dialog.reject();
        });
    }
}

TEST(BrowseFolderTitle, TitleAboveTheTreeOnlyWhenSet) {
    for (const std::string title : {"", "Choose the folder to erase"}) {
        TBrowseFolder browse(nullptr);
        browse.SetTitle(title);
        ExecuteWith(browse, [&](QDialog& dialog) {
            auto* label = dialog.findChild<QLabel*>("lblTitle");
            // The title label is hidden when the title is empty but still holds the (empty) text.
            EXPECT_EQ(label->isVisible(), !title.empty());
            EXPECT_EQ(label->text().toStdString(), title);
            dialog.reject();
        });
    }
    // The texts are published under the names language files use.
    TBrowseFolder browse(nullptr);
    // setProperty returns true only for a property declared to the meta-object system; for an
    // undeclared name it adds a dynamic property and returns false.
    EXPECT_TRUE(browse.setProperty("Title", "Folder"));
    EXPECT_EQ(browse.Title(), "Folder");
    EXPECT_TRUE(browse.setProperty("StatusText", "Status"));
    EXPECT_EQ(browse.StatusText(), "Status");
}
