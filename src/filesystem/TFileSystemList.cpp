#include "filesystem/TFileSystemList.h"

#include <stdexcept>
#include <utility>

#include "filesystem/EListError.h"

TFileSystemList::~TFileSystemList() {
    Clear();
}

void TFileSystemList::Add(TFileSystemItem* item) {
    if (ownsItems_) {
        // The caller has given the item away, so it must not leak when the list cannot grow.
        Add(std::unique_ptr<TFileSystemItem>(item));
        return;
    }
    if (item == nullptr) {
        throw std::invalid_argument("TFileSystemList::Add: no item");
    }
    items_.push_back(item);
}

void TFileSystemList::Add(std::unique_ptr<TFileSystemItem> item) {
    if (!item) {
        throw std::invalid_argument("TFileSystemList::Add: no item");
    }
    items_.push_back(item.get());
    item.release();
}

TFileSystemItem& TFileSystemList::Items(int index) const {
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
    return *items_[static_cast<size_t>(index)];
}

void TFileSystemList::Delete(int index) {
    TFileSystemItem* item = &Items(index);
    items_.erase(items_.begin() + index);
    if (ownsItems_) {
        delete item;
    }
}

void TFileSystemList::Clear() {
    // Detach first: the list is consistent (empty) while the items go.
    std::vector<TFileSystemItem*> items = std::exchange(items_, {});
    if (ownsItems_) {
        for (TFileSystemItem* item : items) {
            delete item;
        }
    }
}

std::vector<std::unique_ptr<TFileSystemItem>> TFileSystemList::TakeAll() {
    if (!ownsItems_) {
        throw std::logic_error("TFileSystemList::TakeAll: the list does not own its items");
    }
    std::vector<std::unique_ptr<TFileSystemItem>> taken;
    taken.reserve(items_.size());  // the only step that can fail, before anything moves
    for (TFileSystemItem* item : items_) {
        taken.emplace_back(item);
    }
    items_.clear();
    return taken;
}
