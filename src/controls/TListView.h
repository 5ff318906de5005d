#pragma once

#include <QTreeWidget>

// A list in report style: rows of a flat list, one column per field, with a header. Language files
// address its column captions by number.
class TListView : public QTreeWidget {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TListView(QWidget* parent = nullptr);

    // Both raise EListError for a column that does not exist.
    QString ColumnCaption(int index) const;
    void SetColumnCaption(int index, const QString& caption);

    QString Hint() const;
    void SetHint(const QString& value);

private:
    void CheckColumn(int index) const;
};
