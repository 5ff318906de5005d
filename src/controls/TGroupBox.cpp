#include "controls/TGroupBox.h"

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

QString TGroupBox::Caption() const {
    return title();
}

void TGroupBox::SetCaption(const QString& value) {
    setTitle(value);
}

QString TGroupBox::Hint() const {
    return toolTip();
}

void TGroupBox::SetHint(const QString& value) {
    setToolTip(value);
}
