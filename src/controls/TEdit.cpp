/*
 * Text and Hint forward straight to the field's own text and tooltip, unchanged.
 */
#include "controls/TEdit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

QString TEdit::Text() const {
    return text();
}

void TEdit::SetText(const QString& value) {
    setText(value);
}

QString TEdit::Hint() const {
    return toolTip();
}

void TEdit::SetHint(const QString& value) {
    setToolTip(value);
}
