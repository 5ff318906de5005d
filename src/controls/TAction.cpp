#include "controls/TAction.h"

TAction::TAction(QObject* parent) : QAction(parent) {}

QString TAction::Caption() const {
    return text();
}

void TAction::SetCaption(const QString& value) {
    setText(value);
}

QString TAction::Hint() const {
    // The status tip, because QAction makes up a tool tip from the text when it has none.
    return statusTip();
}

void TAction::SetHint(const QString& value) {
    setToolTip(value);
    setStatusTip(value);
}
