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
    // A later start may hand paths over while the window is still being made (the statistics
    // dialog of the 30th start waits for an answer then): they wait for it.
    QStringList early;
    QObject::connect(&channel, &TInstanceChannel::PathsArrived,
                     [&window, &early](const QStringList& handedOver) {
                         if (!window) {
                             early << handedOver;
                             return;
                         }
                         window->TakePaths(handedOver);
                         window->BringToFront();
                     });
    try {
        window = std::make_unique<TfrmMain>();
    } catch (const std::exception& error) {
        // Without its settings, texts or counters the window cannot work: say why and end.
        QMessageBox::critical(nullptr, ProductTitle, QText(error.what()));
        return 1;
    }
    window->show();
    window->TakePaths(paths + early);
    return QApplication::exec();
}
