#include "shell/Help.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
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
        setWindowTitle("Help");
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

void ShowHelpTopic(const std::string& topic) {
    const QString folder = QPath(ProgramPlaces().dataFolder);
    if (helpWindow.isNull()) {
        helpWindow = new THelpWindow();
    }
    helpWindow->Show(QDir(folder).filePath(QString(HelpFileName) + "/" + QPath(topic)));
}
