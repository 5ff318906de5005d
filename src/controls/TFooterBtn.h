#pragma once

#include <QList>

#include "controls/TButton.h"

// A button of a footer (TFooter) that places itself: it belongs to the left, right or centred
// group, stands at its position among its parent's children, and wants SpaceInterval pixels after
// its neighbour. The buttons keep a margin of 5 pixels from the footer's edges. 74 × 23 by default;
// the layout never changes a button's size.
class TFooterBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int ButtonIndex READ ButtonIndex WRITE SetButtonIndex)
    Q_PROPERTY(int SpaceInterval READ SpaceInterval WRITE SetSpaceInterval)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    // A footer button given as parent stands for its own parent (see SetParent).
    explicit TFooterBtn(QWidget* parent = nullptr);
    ~TFooterBtn() override;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

    // The position among the parent's child widgets; without a parent, the value last stored.
    int ButtonIndex() const;
    // Moves the button to that position (limited to the first and last), which renumbers the
    // buttons in between, and lays the buttons out again. Nothing happens when the value equals
    // the position stored by the previous write.
    void SetButtonIndex(int value);

    int SpaceInterval() const { return spaceInterval_; }
    void SetSpaceInterval(int value);

    // Parents the button; a footer button dropped onto another one joins that one's parent, so
    // such buttons end up side by side in one footer. No relayout here: the button is placed when
    // it is shown. QWidget::setParent is not virtual, hence a function of its own.
    void SetParent(QWidget* parent);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    // Lays out the parent's buttons, unless there is no parent or the button is going away.
    void Relayout();

    TAlignment alignment_ = taRightJustify;
    int buttonIndex_ = 0;
    int spaceInterval_ = 6;
    bool destroying_ = false;
};

// The child widgets of a container in child order: what ButtonIndex counts.
QList<QWidget*> ChildControls(const QWidget& container);

// Places every footer button among the container's children by its alignment, position and
// spacing; other children are left alone.
void ArrangeFooterButtons(QWidget& container);

struct TAlignedButtons {
    int Count = 0;
    int SpacingSum = 0;  // of their SpaceInterval
};

// Counts the footer buttons with the given alignment among the container's child widgets before
// position (direction -1), after it (+1) or among all of them (0), and sums their SpaceInterval.
TAlignedButtons CountAlignedButtons(const QWidget& container, int position,
                                    TFooterBtn::TAlignment alignment, int direction);
