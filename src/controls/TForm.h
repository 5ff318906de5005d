#pragma once

#include <QDialog>

// The base of the program's dialogs. A form class needs Q_OBJECT: its class name is what the
// language file's section names. Publishes the property names that language files use.
class TForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);
};
