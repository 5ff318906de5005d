#pragma once

#include <QMainWindow>

// The base of the main window. A form class needs Q_OBJECT: its class name is what the language
// file's section names. Publishes the property names that language files use.
class TMainForm : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TMainForm(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);

    // Shows the window over the others, restored from the taskbar, and asks for the focus (which
    // the window manager may only flag instead).
    void BringToFront();
};
