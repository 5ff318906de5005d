#pragma once

#include <QMenu>

// A menu of the menu bar or a submenu. Publishes the property names that language files use.
class TMenu : public QMenu {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TMenu(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& value);
};
