#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "filesystem/EListError.h"
#include "filesystem/TFileSystemList.h"

namespace {

// Counts the items alive, so that a test sees which ones a list freed.
class CountedItem : public TFileSystemItem {
public:
    CountedItem(int& alive, std::string path) : alive_(alive) {
        ++alive_;
        FullPath = std::move(path);
    }
    ~CountedItem() override { --alive_; }

private:
    int& alive_;
};

TEST(FileSystemList, KeepsInsertionOrder) {
    int alive = 0;
    TFileSystemList list;
    list.Add(new CountedItem(alive, "/a"));
    list.Add(std::make_unique<CountedItem>(alive, "/b"));
    list.Add(new CountedItem(alive, "/c"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0).FullPath, "/a");
    EXPECT_EQ(list.Items(1).FullPath, "/b");
    EXPECT_EQ(list.Items(2).FullPath, "/c");
}

TEST(FileSystemList, OwningListFreesItsItems) {
    int alive = 0;
    {
        TFileSystemList list;
        EXPECT_TRUE(list.OwnsItems());
        list.Add(new CountedItem(alive, "/a"));
        list.Add(std::make_unique<CountedItem>(alive, "/b"));
        EXPECT_EQ(alive, 2);
        list.Clear();
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(list.Count(), 0);
        list.Add(new CountedItem(alive, "/c"));
    }
    EXPECT_EQ(alive, 0);
}

TEST(FileSystemList, DeleteTakesOneItemOutAndFreesWhatTheListOwns) {
    int alive = 0;
    TFileSystemList list;
    for (const char* path : {"/a", "/b", "/c"}) {
        list.Add(new CountedItem(alive, path));
    }
    list.Delete(1);
    EXPECT_EQ(alive, 2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1).FullPath, "/c");
    EXPECT_THROW(list.Delete(2), EListError);
    EXPECT_EQ(list.Count(), 2);

    CountedItem kept(alive, "/kept");
    TFileSystemList borrowed;
    borrowed.SetOwnsItems(false);
    borrowed.Add(&kept);
    borrowed.Delete(0);
    EXPECT_EQ(borrowed.Count(), 0);
    EXPECT_EQ(alive, 3);
}

TEST(FileSystemList, ListWithoutOwnershipLeavesItemsAlive) {
    int alive = 0;
    CountedItem first(alive, "/a");
    CountedItem second(alive, "/b");
    {
        TFileSystemList list;
        list.SetOwnsItems(false);
        list.Add(&first);
        list.Add(&second);
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
        list.Add(&first);
    }
    EXPECT_EQ(alive, 2);
}

TEST(FileSystemList, SwitchingOwnershipFreesNothing) {
    int alive = 0;
    TFileSystemList list;
    list.Add(new CountedItem(alive, "/a"));
    list.SetOwnsItems(false);
    EXPECT_EQ(alive, 1);
    list.SetOwnsItems(true);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(list.Count(), 1);
}

TEST(FileSystemList, ClearOnAnEmptyListCanBeRepeated) {
    TFileSystemList list;
    list.Clear();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(FileSystemList, IndexOutsideTheListRaisesTheListError) {
    int alive = 0;
    TFileSystemList list;
    for (int i = 0; i < 5; ++i) {
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) about "/" + a temporary string.
        list.Add(new CountedItem(alive, std::string("/").append(std::to_string(i))));
    }
    EXPECT_EQ(list.Items(4).FullPath, "/4");
    try {
        list.Items(5);
        FAIL() << "no error for index 5";
    } catch (const EListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (5)");
    }
    EXPECT_THROW(list.Items(-1), EListError);
    EXPECT_THROW(TFileSystemList().Items(0), EListError);
}

TEST(FileSystemList, NullItemIsRefused) {
    TFileSystemList list;
    EXPECT_THROW(list.Add(static_cast<TFileSystemItem*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(list.Add(std::unique_ptr<TFileSystemItem>()), std::invalid_argument);
    EXPECT_EQ(list.Count(), 0);
}

TEST(FileSystemList, TakeAllMovesItemsToAnotherOwner) {
    int alive = 0;
    TFileSystemList target;
    {
        TFileSystemList source;
        source.Add(new CountedItem(alive, "/a"));
        source.Add(new CountedItem(alive, "/b"));
        for (auto& item : source.TakeAll()) {
            target.Add(std::move(item));
        }
        EXPECT_EQ(source.Count(), 0);
    }
    EXPECT_EQ(alive, 2);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.Items(0).FullPath, "/a");
    EXPECT_EQ(target.Items(1).FullPath, "/b");
    target.Clear();
    EXPECT_EQ(alive, 0);
}

TEST(FileSystemList, TakeAllRefusesItemsTheListDoesNotOwn) {
    int alive = 0;
    CountedItem item(alive, "/a");
    TFileSystemList list;
    list.SetOwnsItems(false);
    list.Add(&item);
    EXPECT_THROW(list.TakeAll(), std::logic_error);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
