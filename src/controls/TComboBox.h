#pragma once

#include <QComboBox>

// A combo box. A language file replaces its items as a whole (see TranslateForm). Publishes the
// property names that language files use.
class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Hint() const;
    void SetHint(const QString& value);
};
