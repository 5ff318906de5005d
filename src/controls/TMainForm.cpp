#include "controls/TMainForm.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {}

QString TMainForm::Caption() const {
    return windowTitle();
}

void TMainForm::SetCaption(const QString& value) {
    setWindowTitle(value);
}

QString TMainForm::Hint() const {
    return toolTip();
}

void TMainForm::SetHint(const QString& value) {
    setToolTip(value);
}

void TMainForm::BringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
