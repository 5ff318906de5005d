#include "controls/TPanel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

QString TPanel::Caption() const {
    return caption_;
}

void TPanel::SetCaption(const QString& value) {
    caption_ = value;
    update();
}

QString TPanel::Hint() const {
    return toolTip();
}

void TPanel::SetHint(const QString& value) {
    setToolTip(value);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!caption_.isEmpty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }
}
