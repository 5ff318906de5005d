#include "shell/Help.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "filesystem/ProgramPlaces.h"
#include "qttext/QtText.h"
#include "shell/DesktopLinks.h"

namespace {

// One help window for the whole program; a topic asked for while it is open replaces the page.
class THelpWindow : public QWidget {
public:
    THelpWindow() : browser_(new QTextBrowser(this)) {
        setObjectName("frmHelp");
        setAttribute(Qt::WA_DeleteOnClose);
        // An open help window does not keep the program running once the main window is closed.
        setAttribute(Qt::WA_QuitOnClose, false);
        browser_->setObjectName("brwHelp");
        // Links between topics stay here; web links go to the desktop's browser.
        browser_->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(680, 560);
    }

    void Show(const QString& file) {
        browser_->setSource(QUrl::fromLocalFile(file));
        FollowModal(QApplication::activeModalWidget());
        if (!isVisible()) {
            PlaceOnScreen();
        }
        show();
        raise();
        activateWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The dialog goes: the help stays, on its own again.
        if (watched == parent() && event->type() == QEvent::Hide) {
            FollowModal(nullptr);
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // Opened, the window stands in the middle of the screen of the window that asked for it, and
    // no larger than that screen: never partly outside it, wherever the asking window stands.
    void PlaceOnScreen() {
        const QWidget* asking = QApplication::activeWindow();
        const QScreen* screen =
            asking != nullptr ? asking->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        const QRect area = screen->availableGeometry();
        // Room for the window manager's frame around the window.
        const QMargins frame(8, 32, 8, 8);
        resize(size().boundedTo(area.marginsRemoved(frame).size()));
        QRect bounds(QPoint(), size());
        bounds.moveCenter(area.center());
        move(bounds.topLeft());
    }

    // A modal dialog blocks input to every window but its own. Asked for from such a dialog (the
    // options' Help button), the help becomes a window of that dialog, so that it can be read and
    // scrolled while the dialog waits, and leaves it again when the dialog closes.
    void FollowModal(QWidget* modal) {
        if (modal == parentWidget() || modal == this) {
            return;
        }
        if (parentWidget() != nullptr) {
            parentWidget()->removeEventFilter(this);
        }
        const bool visible = isVisible();
        const QRect bounds = geometry();
        setParent(modal, Qt::Window);
        if (modal != nullptr) {
            modal->installEventFilter(this);
        }
        if (visible) {
            // Taken out of its place by the change of parent: put back where the user had it.
            setGeometry(bounds);
            show();
        }
    }

    QTextBrowser* browser_;
};

QPointer<THelpWindow> helpWindow;

}  // namespace

void ShowHelpTopic(const std::string& topic, const THelpLanguage& language) {
    const QDir help(QDir(QPath(ProgramPlaces().dataFolder)).filePath(HelpFileName));
    QString file = help.filePath(QPath(topic));
    if (!language.name.empty()) {
        // Links between topics stay in the folder of the page shown: a language's topics link
        // to each other.
        const QString translated = help.filePath(QPath(language.name) + "/" + QPath(topic));
        if (QFileInfo(translated).isFile()) {
            file = translated;
        }
    }
    if (helpWindow.isNull()) {
        helpWindow = new THelpWindow();
    }
    helpWindow->setWindowTitle(QText(language.caption));
    helpWindow->Show(file);
}
