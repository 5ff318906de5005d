#pragma once

#include <QFrame>
#include <QString>

// The strip along the bottom of a dialog that holds its buttons (TFooterBtn). A two-pixel etched
// line separates it from the dialog's body. The dialog's layout places the footer at the bottom;
// the footer keeps its buttons in place when its size changes.
class TFooter : public QFrame {
    Q_OBJECT
    Q_PROPERTY(TBevelStyle BevelStyle READ BevelStyle WRITE SetBevelStyle)
    Q_PROPERTY(bool BevelVisible READ BevelVisible WRITE SetBevelVisible)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    // Which of the two line colours is on top: lowered puts the shadow above the highlight.
    enum TBevelStyle { bsLowered, bsRaised };
    Q_ENUM(TBevelStyle)

    explicit TFooter(QWidget* parent = nullptr);

    TBevelStyle BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TBevelStyle value);
    bool BevelVisible() const { return bevelVisible_; }
    void SetBevelVisible(bool value);
    QString Hint() const;
    void SetHint(const QString& value);

    // 350 wide, 37 high; layouts keep the height and stretch the width.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TBevelStyle bevelStyle_ = bsLowered;
    bool bevelVisible_ = true;
};
