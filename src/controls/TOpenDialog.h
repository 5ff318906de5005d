#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// Lets the user pick existing files in Qt's file dialog, several at once. A component of its form,
// so that the language file reaches the dialog's title.
class TOpenDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    explicit TOpenDialog(QObject* owner = nullptr);

    QString Title() const { return title_; }
    void SetTitle(const QString& value) { title_ = value; }

    // Shows the dialog modally over parent; the chosen files, none when it was cancelled.
    QStringList Execute(QWidget* parent);

private:
    QString title_;
};
