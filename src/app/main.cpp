// Tamblit: the window.

#include <QDir>
#include <QMessageBox>
#include <iostream>

#include "app/StartArguments.h"
#include "app/TApplication.h"
#include "app/TfrmMain.h"
#include "platform/Display.h"
#include "platform/Product.h"
#include "qttext/QtText.h"
#include "shell/DesktopLinks.h"
#include "shell/TInstanceChannel.h"

int main(int argc, char** argv) {
    if (!platform::DisplayAvailable()) {
        std::cerr << "tamblit: no graphical display is available (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); start it from a desktop session, or under a virtual display: "
                     "xvfb-run "
                  << argv[0] << "\n";
        return 1;
    }
    TApplication application(argc, argv);
    const QStringList paths =
        PathsFromArguments(QApplication::arguments().mid(1), QDir::currentPath());
    // A window already open in this session takes the paths: one list, one settings file.
    TInstanceChannel channel;
    if (channel.HandOverOrListen(paths)) {
        return 0;
    }
    std::unique_ptr<TfrmMain> window;
    try {
        window = std::make_unique<TfrmMain>();
    } catch (const std::exception& error) {
        // Without its settings, texts or counters the window cannot work: say why and end.
        QMessageBox::critical(nullptr, ProductTitle, QText(error.what()));
        return 1;
    }
    window->show();
    window->TakePaths(paths);
    QObject::connect(&channel, &TInstanceChannel::PathsArrived, window.get(),
                     [&window](const QStringList& handedOver) {
                         window->TakePaths(handedOver);
                         window->BringToFront();
                     });
    return QApplication::exec();
}
