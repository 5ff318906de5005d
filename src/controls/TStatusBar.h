#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

// A status bar that shows either one text over its whole width (SimplePanel) or its panels, left
// to right. Language files address the panels by number.
class TStatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE SetSimpleText)
    Q_PROPERTY(bool SimplePanel READ SimplePanel WRITE SetSimplePanel)

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // Appends a panel at the right end.
    QLabel* AddPanel(const QString& text = QString());
    int PanelCount() const;
    // Both raise EListError for a panel that does not exist.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

    QString SimpleText() const;
    void SetSimpleText(const QString& value);
    bool SimplePanel() const;
    void SetSimplePanel(bool value);

    QString Hint() const;
    void SetHint(const QString& value);

signals:
    // A click with the left mouse button anywhere on the bar.
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* Panel(int index) const;

    QLabel* simpleLabel_;
    QList<QLabel*> panels_;
    bool simplePanel_ = false;
};
