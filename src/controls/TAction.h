#pragma once

#include <QAction>

// A command shown by menu items and toolbar buttons. Its hint is both the tool tip of its buttons
// and the text the status bar shows while the mouse is over it.
class TAction : public QAction {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TAction(QObject* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& value);
    QString Hint() const;
    void SetHint(const QString& value);
};
