#pragma once

#include <QStringList>
#include <QTabBar>

// A row of tabs. A language file replaces the tabs as a whole.
class TTabControl : public QTabBar {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TTabControl(QWidget* parent = nullptr);

    // Replaces every tab with one per text, in order.
    void SetTabs(const QStringList& captions);

    QString Hint() const;
    void SetHint(const QString& value);
};
