#pragma once

#include <memory>
#include <vector>

#include "filesystem/TFileSystemItem.h"

// The items of a list in the order they were added. While OwnsItems is on (as it is when the
// list is made), the list frees its items when it is cleared or destroyed; an item belongs to
// one owning list at a time.
class TFileSystemList {
public:
    TFileSystemList() = default;
    ~TFileSystemList();
    TFileSystemList(const TFileSystemList&) = delete;
    TFileSystemList& operator=(const TFileSystemList&) = delete;

    // Appends an item; the list frees it later while it owns its items. Null is refused with
    // std::invalid_argument. Should appending fail, an owning list frees the item at once.
    void Add(TFileSystemItem* item);
    // Appends an item; on failure the caller keeps it.
    void Add(std::unique_ptr<TFileSystemItem> item);
    int Count() const { return static_cast<int>(items_.size()); }
    // The item at a zero-based index; EListError outside 0..Count()-1.
    TFileSystemItem& Items(int index) const;

    bool OwnsItems() const { return ownsItems_; }
    // Switching ownership frees nothing by itself.
    void SetOwnsItems(bool owns) { ownsItems_ = owns; }

    // Removes the item at a zero-based index, freeing it while the list owns it; the items after
    // it move up. EListError outside 0..Count()-1, the list unchanged.
    void Delete(int index);
    // Removes every item, freeing each one while the list owns them.
    void Clear();
    // Hands every item to the caller and leaves the list empty, so that items can move to
    // another owner without a moment where two lists would free them. Only an owning list can
    // hand out ownership; otherwise std::logic_error is raised and the list stays as it was.
    std::vector<std::unique_ptr<TFileSystemItem>> TakeAll();

private:
    std::vector<TFileSystemItem*> items_;
    bool ownsItems_ = true;
};
