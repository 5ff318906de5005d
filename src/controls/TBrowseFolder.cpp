#include "controls/TBrowseFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <exception>

#include "controls/TButton.h"
#include "controls/TForm.h"
#include "platform/Paths.h"
#include "qttext/QtText.h"

namespace {

const QString RootPath = QStringLiteral("/");

QString StandardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
}

// The desktop folder that plays the part of a shell special folder; empty where Linux has none
// (control panel, printers, network, recent documents, ...).
QString SpecialFolder(TFromDirectory root) {
    switch (root) {
        case fdRecycleBin:
            // The freedesktop.org trash keeps the deleted files themselves in files/.
            return StandardFolder(QStandardPaths::GenericDataLocation) + "/Trash/files";
        case fdDesktopDirectory:
            return StandardFolder(QStandardPaths::DesktopLocation);
        case fdFonts:
            // The fonts every user has, as the Windows fonts folder holds.
            return QStringLiteral("/usr/share/fonts");
        case fdPersonal:
            return StandardFolder(QStandardPaths::DocumentsLocation);
        case fdPrograms:
        case fdStartMenu:
            // The desktop entries that make up the applications menu.
            return StandardFolder(QStandardPaths::ApplicationsLocation);
        case fdStartup:
            return StandardFolder(QStandardPaths::GenericConfigLocation) + "/autostart";
        case fdTemplates:
            return StandardFolder(QStandardPaths::TemplatesLocation);
        default:
            return {};
    }
}

// A path below (or equal to) folder.
bool IsWithin(const QString& path, const QString& folder) {
    if (folder == RootPath) {
        return path.startsWith(RootPath);
    }
    return path == folder || path.startsWith(folder + QLatin1Char(platform::PathDelimiter));
}

// Shows the root folder as the tree's one top item, as the shell dialog does: the tree starts at
// the root's parent, of whose entries only the root passes.
class TRootFilter : public QSortFilterProxyModel {
public:
    TRootFilter(QFileSystemModel& model, const QString& root, QObject* parent)
        : QSortFilterProxyModel(parent),
          model_(model),
          root_(root),
          rootParent_(model.index(root).parent()) {
        setSourceModel(&model);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& sourceParent) const override {
        if (sourceParent != rootParent_) {
            return true;
        }
        return model_.filePath(model_.index(row, 0, sourceParent)) == root_;
    }

private:
    QFileSystemModel& model_;
    QString root_;
    QPersistentModelIndex rootParent_;
};

int HalfTowardZero(int value) {
    return value / 2;
}

}  // namespace

std::uint32_t BrowseFlags(TOptionsDir options) {
    std::uint32_t flags = 0;
    if (HasOption(options, odBrowseForComputer)) {
        flags = BIF_BROWSEFORCOMPUTER;
    }
    if (HasOption(options, odOnlyPrinters)) {
        flags = BIF_BROWSEFORPRINTER;
    }
    const std::pair<TOptionsDirectory, std::uint32_t> added[] = {
        {odNoBelowDomain, BIF_DONTGOBELOWDOMAIN},
        {odSystemAncestorsOnly, BIF_RETURNFSANCESTORS},
        {odFileSystemDirectoryOnly, BIF_RETURNONLYFSDIRS},
        {odStatusAvailable, BIF_STATUSTEXT},
        {odIncludeFiles, BIF_BROWSEINCLUDEFILES},
        {odIncludeUrls, BIF_BROWSEINCLUDEURLS},
        {odEditBox, BIF_EDITBOX},
        {odNewDialogStyle, BIF_NEWDIALOGSTYLE},
        {odShareable, BIF_SHAREABLE},
    };
    for (const auto& [option, flag] : added) {
        if (HasOption(options, option)) {
            flags |= flag;
        }
    }
    return flags;
}

TDialogFrame DialogFrameOf(const QWidget& dialog) {
    // The window manager draws the real frame and tells nobody its size before the window is
    // mapped; the style's measures of a window frame and title bar stand in for it.
    const QStyle* style = dialog.style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &dialog);
    return {frame, frame, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog)};
}

QPoint DialogPosition(TJvFolderPos position, QSize client, const QRect& workArea,
                      const QRect& ownerFrame, const TDialogFrame& frame) {
    // Right and bottom are the edges just outside the rectangles.
    const int wl = workArea.x();
    const int wt = workArea.y();
    const int wr = workArea.x() + workArea.width();
    const int wb = workArea.y() + workArea.height();
    const int cw = client.width();
    const int ch = client.height();
    switch (position) {
        case fpDefault:
            return {0, 0};
        case fpScreenCenter:
            return {HalfTowardZero(wr - wl - cw), HalfTowardZero(wb - wt - ch)};
        case fpFormCenter:
            return {ownerFrame.x() + HalfTowardZero(ownerFrame.width() - cw),
                    ownerFrame.y() + HalfTowardZero(ownerFrame.height() - ch)};
        case fpTopLeft:
            return {wl, wt};
        case fpTopRight:
            return {wr - cw - frame.frameWidth, wt};
        case fpBottomLeft:
            return {wl, wb - ch - frame.caption + frame.frameHeight};
        case fpBottomRight:
            return {wr - cw - frame.frameWidth, wb - ch - frame.caption - frame.frameHeight};
    }
    return {0, 0};
}

std::string RootDirectoryPath(TFromDirectory root) {
    const QString folder = SpecialFolder(root);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return StdPath(RootPath);
    }
    return StdPath(QDir::cleanPath(folder));
}

QString ShortenPath(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    const qsizetype lastDelimiter = text.lastIndexOf(QLatin1Char(platform::PathDelimiter));
    QString head = lastDelimiter < 0 ? text : text.left(lastDelimiter);
    if (head.isEmpty()) {
        return text;
    }
    const QString tail = lastDelimiter < 0 ? QString() : text.mid(lastDelimiter);
    const QString ellipsis = QStringLiteral("...");
    while (!head.isEmpty() && metrics.horizontalAdvance(head + ellipsis + tail) > width) {
        // A character outside the basic plane is two code units and goes as one.
        head.chop(head.size() >= 2 && head.back().isLowSurrogate() ? 2 : 1);
    }
    return head + ellipsis + tail;
}

// The dialog of one Execute. It reports to its component as the shell dialog reports to its
// callback: the selection changes, the status line, the move at the first showing.
class TBrowseFolderDialog : public TForm {
    Q_OBJECT

public:
    TBrowseFolderDialog(TBrowseFolder& browse, QWidget* parent)
        : TForm(parent),
          browse_(browse),
          flags_(BrowseFlags(browse.Options())),
          root_(QPath(RootDirectoryPath(browse.RootDirectory()))) {
        setObjectName("BrowseFolderDialog");
        setWindowTitle("Browse for Folder");

        auto* layout = new QVBoxLayout(this);
        title_ = new QLabel(QText(browse.Title()), this);
        title_->setObjectName("lblTitle");
        title_->setTextFormat(Qt::PlainText);
        title_->setWordWrap(true);
        title_->setVisible(!browse.Title().empty());
        layout->addWidget(title_);

        status_ = new QLabel(this);
        status_->setObjectName("lblStatus");
        status_->setTextFormat(Qt::PlainText);
        // The line's width comes from the dialog, never from the path it shows.
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        status_->setVisible((flags_ & BIF_STATUSTEXT) != 0);
        layout->addWidget(status_);

        model_ = new QFileSystemModel(this);
        // Hidden folders too: a folder to erase may well be one.
        QDir::Filters filter = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden;
        if ((flags_ & BIF_BROWSEINCLUDEFILES) != 0) {
            filter |= QDir::Files | QDir::System;
        }
        model_->setFilter(filter);
        model_->setRootPath(root_);
        proxy_ = new TRootFilter(*model_, root_, this);

        tree_ = new QTreeView(this);
        tree_->setObjectName("tvFolders");
        tree_->setModel(proxy_);
        tree_->setHeaderHidden(true);
        for (int column = 1; column < proxy_->columnCount(); ++column) {
            tree_->hideColumn(column);
        }
        tree_->setSelectionMode(QAbstractItemView::SingleSelection);
        tree_->setRootIndex(proxy_->mapFromSource(model_->index(root_).parent()));
        layout->addWidget(tree_, 1);

        edit_ = new QLineEdit(this);
        edit_->setObjectName("edtFolder");
        edit_->setVisible((flags_ & BIF_EDITBOX) != 0);
        layout->addWidget(edit_);

        // Buttons of our own rather than the box's standard ones, so that language files reach
        // their captions.
        auto* buttons = new QDialogButtonBox(this);
        ok_ = new TButton(buttons);
        ok_->setObjectName("btnOK");
        ok_->SetCaption("OK");
        ok_->setDefault(true);
        buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
        auto* cancel = new TButton(buttons);
        cancel->setObjectName("btnCancel");
        cancel->SetCaption("Cancel");
        buttons->addButton(cancel, QDialogButtonBox::RejectRole);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &TBrowseFolderDialog::OkClicked);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { SelectionChanged(current); });
        connect(edit_, &QLineEdit::returnPressed, this, [this] { SelectPath(edit_->text()); });

        resize(400, 450);
        if ((flags_ & BIF_NEWDIALOGSTYLE) != 0) {
            setSizeGripEnabled(true);
        } else {
            setFixedSize(size());
        }
    }

    // What the shell dialog does when it starts: the root selected, then the start folder, the
    // status line for the start folder, then the notification.
    void Initialize() {
        SelectPath(root_);
        const std::string& directory = browse_.Directory();
        if (!directory.empty()) {
            SelectPath(QPath(directory));
        }
        UpdateStatusText(directory);
        Guarded([this] {
            if (browse_.OnInitialized) {
                browse_.OnInitialized(browse_);
            }
        });
    }

    // The chosen item: its path (empty when there is no current item) and display name.
    QString ChosenPath() const { return model_->filePath(CurrentSource()); }
    QString ChosenName() const { return model_->data(CurrentSource()).toString(); }

protected:
    void showEvent(QShowEvent* event) override {
        // Moved once per Execute, when the size is final and before the window is mapped.
        if (!browse_.positioned_) {
            browse_.positioned_ = true;
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QRect workArea = screen != nullptr ? screen->availableGeometry() : QRect();
            const QRect ownerFrame =
                browse_.ownerWindow_ != nullptr ? browse_.ownerWindow_->frameGeometry() : QRect();
            move(DialogPosition(browse_.Position(), size(), workArea, ownerFrame,
                                DialogFrameOf(*this)));
        }
        QDialog::showEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        // A wider or narrower dialog fits the path anew.
        if (shortened_) {
            status_->setText(ShortenPath(statusPath_, status_->fontMetrics(), StatusWidth()));
        }
    }

private:
    QModelIndex CurrentSource() const { return proxy_->mapToSource(tree_->currentIndex()); }

    // Selects an existing entry of the tree; false when path is none.
    bool SelectPath(const QString& path) {
        const QString clean = QDir::cleanPath(path);
        if (clean.isEmpty() || !QFileInfo::exists(clean) || !IsWithin(clean, root_)) {
            return false;
        }
        const QModelIndex index = proxy_->mapFromSource(model_->index(clean));
        if (!index.isValid()) {
            return false;
        }
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
        return true;
    }

    void SelectionChanged(const QModelIndex& current) {
        const std::string path = StdPath(model_->filePath(proxy_->mapToSource(current)));
        bool accept = true;
        Guarded([&] {
            if (browse_.OnAcceptChange) {
                browse_.OnAcceptChange(browse_, path, accept);
            }
        });
        ok_->setEnabled(accept);
        edit_->setText(QPath(path));
        UpdateStatusText(path);
        Guarded([&] {
            if (browse_.OnChange) {
                browse_.OnChange(browse_, path);
            }
        });
    }

    // The status line holds the fixed StatusText as it is, else the path shortened to fit.
    void UpdateStatusText(const std::string& path) {
        if ((flags_ & BIF_STATUSTEXT) == 0) {
            return;
        }
        const std::string& fixed = browse_.StatusText();
        shortened_ = fixed.empty();
        if (!shortened_) {
            status_->setText(QText(fixed));
            return;
        }
        statusPath_ = QPath(path);
        status_->setText(ShortenPath(statusPath_, status_->fontMetrics(), StatusWidth()));
    }

    // The dialog's width less the status line's margin on both sides and 8 pixels.
    int StatusWidth() const { return width() - 2 * status_->mapTo(this, QPoint(0, 0)).x() - 8; }

    void OkClicked() {
        // A path typed into the box counts when it names an entry of the tree; otherwise the
        // dialog stays open for the user to correct it.
        if ((flags_ & BIF_EDITBOX) != 0 && edit_->text() != ChosenPath() &&
            !SelectPath(edit_->text())) {
            return;
        }
        if (ok_->isEnabled()) {
            accept();
        }
    }

    // An error raised by one of the application's handlers is shown, as the application shows
    // its errors, and the dialog stays open: an exception must not cross Qt's event loop.
    template <typename Action>
    void Guarded(Action action) {
        try {
            action();
        } catch (const std::exception& error) {
            QMessageBox::critical(this, QApplication::applicationDisplayName(),
                                  QText(error.what()));
        } catch (...) {
            QMessageBox::critical(this, QApplication::applicationDisplayName(),
                                  QStringLiteral("Unknown error"));
        }
    }

    TBrowseFolder& browse_;
    std::uint32_t flags_;
    QString root_;
    QLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QTreeView* tree_ = nullptr;
    QLineEdit* edit_ = nullptr;
    TButton* ok_ = nullptr;
    QString statusPath_;
    bool shortened_ = false;
};

namespace {

// The window the dialog belongs to: the owner's window, else the active window, else the window
// with the keyboard focus.
QWidget* FindOwnerWindow(QWidget* owner) {
    if (owner != nullptr) {
        return owner->window();
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus->window();
    }
    return nullptr;
}

}  // namespace

TBrowseFolder::TBrowseFolder(QWidget* owner)
    : QObject(owner), ownerWindow_(FindOwnerWindow(owner)) {}

TBrowseFolder::~TBrowseFolder() = default;

bool TBrowseFolder::Execute() {
    bool result = false;
    positioned_ = false;
    try {
        // The owner is looked for anew: the window that was active at construction may be gone.
        TBrowseFolderDialog dialog(*this, FindOwnerWindow(qobject_cast<QWidget*>(parent())));
        if (OnCreateDialog) {
            OnCreateDialog(*this, dialog);
        }
        dialogWindow_ = &dialog;
        dialog.Initialize();
        if (dialog.exec() == QDialog::Accepted) {
            const QString path = dialog.ChosenPath();
            if (!path.isEmpty()) {
                directory_ = StdPath(path);
                result = true;
            }
            displayName_ = StdPath(dialog.ChosenName());
        }
    } catch (...) {
        // A failed dialog shows no message; what was reached stands.
    }
    dialogWindow_ = nullptr;
    return result;
}

#include "TBrowseFolder.moc"
