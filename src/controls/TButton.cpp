/*
 * Caption and Hint forward to the button's own text and tooltip; nothing else is stored.
 */
#include "controls/TButton.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

QString TButton::Caption() const {
    return text();
}

void TButton::SetCaption(const QString& value) {
    setText(value);
}

QString TButton::Hint() const {
    return toolTip();
}

void TButton::SetHint(const QString& value) {
    setToolTip(value);
}
