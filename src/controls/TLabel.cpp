#include "controls/TLabel.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

QString TLabel::Caption() const {
    return text();
}

void TLabel::SetCaption(const QString& value) {
    setText(value);
}

QString TLabel::Hint() const {
    return toolTip();
}

void TLabel::SetHint(const QString& value) {
    setToolTip(value);
}
