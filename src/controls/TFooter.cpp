#include "controls/TFooter.h"

#include <QPainter>
#include <QResizeEvent>

#include "controls/TFooterBtn.h"

namespace {

constexpr int DefaultWidth = 350;
constexpr int DefaultHeight = 37;

}  // namespace

TFooter::TFooter(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    // Filled in the button-face colour, like the buttons it holds.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(DefaultWidth, DefaultHeight);
}

void TFooter::SetBevelStyle(TBevelStyle value) {
    if (value != bevelStyle_) {
        bevelStyle_ = value;
        update();
    }
}

void TFooter::SetBevelVisible(bool value) {
    bevelVisible_ = value;
    update();
}

QString TFooter::Hint() const {
    return toolTip();
}

void TFooter::SetHint(const QString& value) {
    setToolTip(value);
}

QSize TFooter::sizeHint() const {
    return {DefaultWidth, DefaultHeight};
}

void TFooter::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!bevelVisible_) {
        return;
    }
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const bool lowered = bevelStyle_ == bsLowered;
    // Whole pixel rows, so the edge is exact at any width and never antialiased.
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, lowered ? shadow : highlight);
    painter.fillRect(0, 1, width(), 1, lowered ? highlight : shadow);
}

void TFooter::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Re-running the layout keeps left-aligned buttons at their distance from the left edge,
    // right-aligned ones from the right edge and all from the bottom edge, as anchors would.
    // Centred buttons differ from a control anchored neither left nor right, which would keep its
    // middle at the same fraction of the width and so stretch the gaps: here the group is centred
    // anew and keeps its gaps. Resizing also covers a footer shown for the first time, whose
    // pending resize arrives then.
    ArrangeFooterButtons(*this);
}
