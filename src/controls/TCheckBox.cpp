/*
 * Caption and Hint forward straight to the check box's own text and tooltip, unchanged.
 */
#include "controls/TCheckBox.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}

QString TCheckBox::Caption() const {
    return text();
}

void TCheckBox::SetCaption(const QString& value) {
    setText(value);
}

QString TCheckBox::Hint() const {
    return toolTip();
}

void TCheckBox::SetHint(const QString& value) {
    setToolTip(value);
}
