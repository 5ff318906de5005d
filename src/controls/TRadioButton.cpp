#include "controls/TRadioButton.h"

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {}

QString TRadioButton::Caption() const {
    return text();
}

void TRadioButton::SetCaption(const QString& value) {
    setText(value);
}

QString TRadioButton::Hint() const {
    return toolTip();
}

void TRadioButton::SetHint(const QString& value) {
    setToolTip(value);
}
