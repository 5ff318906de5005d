#include "shell/Help.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/FileContents.h"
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
        show();
        raise();
        activateWindow();
    }

private:
    QTextBrowser* browser_;
};

QPointer<THelpWindow> helpWindow;

}  // namespace

void ShowHelpTopic(const std::string& topic) {
    const QString folder = QFileInfo(QString::fromStdString(platform::ExecutablePath())).path();
    if (helpWindow.isNull()) {
        helpWindow = new THelpWindow();
    }
    helpWindow->Show(
        QDir(folder).filePath(QString(HelpFileName) + "/" + QString::fromStdString(topic)));
}
