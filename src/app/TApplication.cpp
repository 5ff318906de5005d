#include "app/TApplication.h"

#include <QMessageBox>

#include "erase/AbortCheck.h"
#include "platform/Product.h"
#include "qttext/QtText.h"
#include "shell/DesktopLinks.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort&) {
        return true;
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unexpected error");
    }
    return true;
}

void TApplication::ShowException(const char* message) {
    QMessageBox::critical(activeWindow(), ProductTitle, QText(message));
}
