// Tamblit: the window.

#include <QMessageBox>
#include <iostream>

#include "app/TApplication.h"
#include "app/TfrmMain.h"
#include "platform/Display.h"
#include "platform/Product.h"
#include "qttext/QtText.h"
#include "shell/DesktopLinks.h"

int main(int argc, char** argv) {
    if (!platform::DisplayAvailable()) {
        std::cerr << "tamblit: no graphical display is available (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); start it from a desktop session, or under a virtual display: "
                     "xvfb-run "
                  << argv[0] << "\n";
        return 1;
    }
    TApplication application(argc, argv);
    std::unique_ptr<TfrmMain> window;
    try {
        window = std::make_unique<TfrmMain>();
    } catch (const std::exception& error) {
        // Without its settings, texts or counters the window cannot work: say why and end.
        QMessageBox::critical(nullptr, ProductTitle, QText(error.what()));
        return 1;
    }
    window->show();
    return QApplication::exec();
}
