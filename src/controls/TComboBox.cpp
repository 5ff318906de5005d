/*
 * Hint reads and writes the combo box's own tooltip.
 */
#include "controls/TComboBox.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {}

QString TComboBox::Hint() const {
    return toolTip();
}

void TComboBox::SetHint(const QString& value) {
    setToolTip(value);
}
