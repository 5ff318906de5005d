#pragma once

#include <QPlainTextEdit>

// A plain-text edit field of several lines. Publishes the property names that language files use.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TMemo(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);
};
