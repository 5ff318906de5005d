#pragma once

#include <QGroupBox>

// A frame with a title around a group of controls. Publishes the property names that language files
// use.
class TGroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TGroupBox(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);
};
