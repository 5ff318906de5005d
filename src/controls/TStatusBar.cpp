#include "controls/TStatusBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSizePolicy>

#include "filesystem/EListError.h"

namespace {

// The simple text takes the width the window gives it, never more: a long text (a notice that
// names a long mount point, a translation) ends in "…" instead of widening the window under the
// user's hands. The whole text stays the label's text.
class TElidedLabel : public QLabel {
public:
    explicit TElidedLabel(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent), simpleLabel_(new TElidedLabel(this)) {
    // Ordinary widgets rather than showMessage(): status tips use the message and would wipe the
    // simple text as the mouse moves on.
    addWidget(simpleLabel_, 1);
    simpleLabel_->hide();
}

QLabel* TStatusBar::AddPanel(const QString& text) {
    auto* panel = new QLabel(text, this);
    addWidget(panel);
    panel->setVisible(!simplePanel_);
    panels_.append(panel);
    return panel;
}

int TStatusBar::PanelCount() const {
    return static_cast<int>(panels_.size());
}

QString TStatusBar::PanelText(int index) const {
    return Panel(index)->text();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    Panel(index)->setText(text);
}

QString TStatusBar::SimpleText() const {
    return simpleLabel_->text();
}

void TStatusBar::SetSimpleText(const QString& value) {
    simpleLabel_->setText(value);
}

bool TStatusBar::SimplePanel() const {
    return simplePanel_;
}

void TStatusBar::SetSimplePanel(bool value) {
    simplePanel_ = value;
    simpleLabel_->setVisible(value);
    for (QLabel* panel : panels_) {
        panel->setVisible(!value);
    }
}

QString TStatusBar::Hint() const {
    return toolTip();
}

void TStatusBar::SetHint(const QString& value) {
    setToolTip(value);
}

QLabel* TStatusBar::Panel(int index) const {
    if (index < 0 || index >= panels_.size()) {
        throw EListError(index);
    }
    return panels_[index];
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    QStatusBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
