#include "controls/TFooterBtn.h"

#include <QMoveEvent>
#include <algorithm>

namespace {

constexpr int Margin = 5;

QWidget* ParentFor(QWidget* parent) {
    if (auto* button = qobject_cast<TFooterBtn*>(parent)) {
        return button->parentWidget();
    }
    return parent;
}

int PositionIn(const QWidget& container, const QWidget* child) {
    return static_cast<int>(ChildControls(container).indexOf(child));
}

}  // namespace

TFooterBtn::TFooterBtn(QWidget* parent) : TButton(ParentFor(parent)) {
    // A fixed size: a long caption does not widen the button, and a layout does not stretch it.
    setFixedSize(74, 23);
}

TFooterBtn::~TFooterBtn() {
    destroying_ = true;
}

void TFooterBtn::SetAlignment(TAlignment value) {
    if (value != alignment_) {
        alignment_ = value;
        Relayout();
    }
}

int TFooterBtn::ButtonIndex() const {
    if (const QWidget* parent = parentWidget()) {
        return PositionIn(*parent, this);
    }
    return buttonIndex_;
}

void TFooterBtn::SetButtonIndex(int value) {
    if (value == buttonIndex_) {
        return;
    }
    if (QWidget* parent = parentWidget()) {
        QList<QWidget*> siblings = ChildControls(*parent);
        siblings.removeOne(this);
        // raise() and stackUnder() reorder the parent's child list, and with it the stacking.
        const int target = std::clamp(value, 0, static_cast<int>(siblings.size()));
        if (target == siblings.size()) {
            raise();
        } else {
            stackUnder(siblings[target]);
        }
    }
    buttonIndex_ = ButtonIndex();
    Relayout();
}

void TFooterBtn::SetSpaceInterval(int value) {
    if (value != spaceInterval_) {
        spaceInterval_ = value;
        Relayout();
    }
}

void TFooterBtn::SetParent(QWidget* parent) {
    setParent(ParentFor(parent));
}

void TFooterBtn::moveEvent(QMoveEvent* event) {
    TButton::moveEvent(event);
    // Every move lays the group out, also the first one that a button gets when it is shown, so a
    // button created at run time finds its place by itself. A move made by the layout lays out
    // again from within; that pass finds every button in place and moves none, which ends it.
    Relayout();
}

void TFooterBtn::Relayout() {
    if (QWidget* parent = parentWidget(); parent && !destroying_) {
        ArrangeFooterButtons(*parent);
    }
}

QList<QWidget*> ChildControls(const QWidget& container) {
    QList<QWidget*> controls;
    for (QObject* child : container.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            controls.append(widget);
        }
    }
    return controls;
}

TAlignedButtons CountAlignedButtons(const QWidget& container, int position,
                                    TFooterBtn::TAlignment alignment, int direction) {
    const QList<QWidget*> controls = ChildControls(container);
    const int count = static_cast<int>(controls.size());
    int first = 0;
    int last = count - 1;
    if (direction < 0) {
        last = position - 1;
    } else if (direction > 0) {
        first = position + 1;
    }
    TAlignedButtons result;
    for (int i = std::max(first, 0); i <= std::min(last, count - 1); ++i) {
        const auto* button = qobject_cast<const TFooterBtn*>(controls[i]);
        if (button && button->Alignment() == alignment) {
            ++result.Count;
            result.SpacingSum += button->SpaceInterval();
        }
    }
    return result;
}

void ArrangeFooterButtons(QWidget& container) {
    const int containerWidth = container.width();
    const int containerHeight = container.height();
    const QList<QWidget*> controls = ChildControls(container);
    for (int i = 0; i < controls.size(); ++i) {
        auto* button = qobject_cast<TFooterBtn*>(controls[i]);
        if (!button) {
            continue;
        }
        // The button's own width stands for every member of its group.
        const int w = button->width();
        const int h = button->height();
        const int s = button->SpaceInterval();
        const TFooterBtn::TAlignment alignment = button->Alignment();
        int left = 0;
        switch (alignment) {
            case TFooterBtn::taLeftJustify: {
                const TAlignedButtons before = CountAlignedButtons(container, i, alignment, -1);
                left = before.Count == 0 ? Margin : before.Count * w + before.SpacingSum + s;
                break;
            }
            case TFooterBtn::taRightJustify: {
                const TAlignedButtons after = CountAlignedButtons(container, i, alignment, +1);
                left = after.Count == 0
                           ? containerWidth - w - Margin
                           : containerWidth - (after.Count + 1) * w - after.SpacingSum - s;
                break;
            }
            case TFooterBtn::taCenter: {
                const TAlignedButtons before = CountAlignedButtons(container, i, alignment, -1);
                const TAlignedButtons all = CountAlignedButtons(container, i, alignment, 0);
                left = containerWidth / 2 - (all.Count * w + all.SpacingSum) / 2 +
                       before.Count * w + before.SpacingSum;
                break;
            }
        }
        // Moving to where the button already stands sends no move event.
        button->move(left, containerHeight - h - Margin);
    }
}
