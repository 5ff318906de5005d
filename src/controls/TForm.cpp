#include "controls/TForm.h"

TForm::TForm(QWidget* parent) : QDialog(parent) {}

QString TForm::Caption() const {
    return windowTitle();
}

void TForm::SetCaption(const QString& value) {
    setWindowTitle(value);
}

QString TForm::Hint() const {
    return toolTip();
}

void TForm::SetHint(const QString& value) {
    setToolTip(value);
}
