#include "controls/TMemo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

QString TMemo::Text() const {
    return toPlainText();
}

void TMemo::SetText(const QString& value) {
    setPlainText(value);
}

QString TMemo::Hint() const {
    return toolTip();
}

void TMemo::SetHint(const QString& value) {
    setToolTip(value);
}
