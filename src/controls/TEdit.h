#pragma once

#include <QLineEdit>

// A one-line edit field. Publishes the property names that language files use.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);
};
