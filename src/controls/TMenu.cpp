#include "controls/TMenu.h"

TMenu::TMenu(QWidget* parent) : QMenu(parent) {}

QString TMenu::Caption() const {
    return title();
}

void TMenu::SetCaption(const QString& value) {
    setTitle(value);
}
