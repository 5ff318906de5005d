#pragma once

#include <QFrame>
#include <QString>

// A container that shows its caption centred behind the controls it holds.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
