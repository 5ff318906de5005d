#include "controls/TListView.h"

#include "filesystem/EListError.h"

TListView::TListView(QWidget* parent) : QTreeWidget(parent) {
    // Rows never have children, so the space for the expand arrows would only push the first
    // column to the right.
    setRootIsDecorated(false);
}

QString TListView::ColumnCaption(int index) const {
    CheckColumn(index);
    return headerItem()->text(index);
}

void TListView::SetColumnCaption(int index, const QString& caption) {
    CheckColumn(index);
    headerItem()->setText(index, caption);
}

QString TListView::Hint() const {
    return toolTip();
}

void TListView::SetHint(const QString& value) {
    setToolTip(value);
}

void TListView::CheckColumn(int index) const {
    if (index < 0 || index >= columnCount()) {
        throw EListError(index);
    }
}
