#include "controls/TTabControl.h"

TTabControl::TTabControl(QWidget* parent) : QTabBar(parent) {}

void TTabControl::SetTabs(const QStringList& captions) {
    while (count() > 0) {
        removeTab(count() - 1);
    }
    for (const QString& caption : captions) {
        addTab(caption);
    }
}

QString TTabControl::Hint() const {
    return toolTip();
}

void TTabControl::SetHint(const QString& value) {
    setToolTip(value);
}
