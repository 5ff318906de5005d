#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "filesystem/DateTime.h"
#include "filesystem/TFileSystemItem.h"
#include "filesystem/TLocalFileSystemItem.h"
#include "platform/FileSystem.h"
#include "support/Links.h"
#include "support/Platforms.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

struct ExtensionCase {
    const char* name;
    bool isFolder;
    const char* extension;
};

class FileSystemItemExtension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(FileSystemItemExtension, IsTheLowerCaseTextAfterTheLastDotOfTheName) {
    TFileSystemItem item;
    item.IsFolder = GetParam().isFolder;
    item.Extension = "stale";
    item.UpdateExtension(GetParam().name);
    EXPECT_EQ(item.Extension, GetParam().isFolder ? "stale" : GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(
    FileSystemItemExamples, FileSystemItemExtension,
    testing::Values(ExtensionCase{"Report.TXT", false, "txt"},
                    ExtensionCase{"archive.tar.gz", false, "gz"},
                    ExtensionCase{"ends.with.dot.", false, ""},
                    ExtensionCase{"Makefile", false, ""},
                    ExtensionCase{".profile", false, "profile"}, ExtensionCase{"/a.b/c", false, ""},
                    ExtensionCase{"/a.b/c.D", false, "d"}, ExtensionCase{"", false, ""},
                    // Only ASCII letters change; the bytes of other letters stay intact.
                    ExtensionCase{"note.\xC3\x84RGER", false, "\xC3\x84rger"},
                    // A folder keeps whatever it had.
                    ExtensionCase{"dir.old", true, ""}));

TEST(FileSystemItem, SizeTextIsEmptyOnlyWhereNoSizeApplies) {
    TFileSystemItem item;
    EXPECT_EQ(item.SizeText(), "0 b");
    item.Size = 1536;
    EXPECT_EQ(item.SizeText(), "1.50 K");

    item.Size = 0;
    item.IsFolder = true;
    EXPECT_EQ(item.SizeText(), "");

    item.IsFolder = false;
    item.ShellItem = std::make_unique<TShellItem>();
    item.ShellItem->SizeApplies = false;
    EXPECT_EQ(item.SizeText(), "");
    item.ShellItem->SizeApplies = true;
    EXPECT_EQ(item.SizeText(), "0 b");
}

class CountedAttributes : public TFileAttributes {
public:
    explicit CountedAttributes(int& alive) : alive_(alive) { ++alive_; }
    ~CountedAttributes() override { --alive_; }

private:
    int& alive_;
};

TEST(FileSystemItem, DestroyingAnItemDestroysItsAttributes) {
    int alive = 0;
    {
        TFileSystemItem item;
        item.Attributes = std::make_unique<CountedAttributes>(alive);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(FileSystemItem, AssignMakesAnIndependentCopy) {
    TempDir dir;
    const auto source = TLocalFileSystemItem::CreateFromPath(dir.WriteFile("Data.Bin", "12345"));
    source->ImageIndex = 4;
    source->ExtraText = "extra";
    source->ExtraFlag = true;
    source->Picture = std::make_unique<std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3});
    source->ShellItem = std::make_unique<TShellItem>();
    source->ShellItem->AbsoluteIdList = {4, 0, 9, 9, 0, 0};
    source->ShellItem->Folder = std::make_shared<int>(1);
    source->ShellItem->SizeApplies = true;

    TFileSystemItem copy;
    copy.Assign(*source);
    EXPECT_EQ(copy.FullPath, source->FullPath);
    EXPECT_EQ(copy.DisplayName, "Data.Bin");
    EXPECT_EQ(copy.Extension, "bin");
    EXPECT_EQ(copy.Size, 5);
    EXPECT_EQ(copy.SizeText(), source->SizeText());
    EXPECT_EQ(copy.Attributes->AttrText(), source->Attributes->AttrText());
    EXPECT_EQ(copy.Attributes->CreationTime, source->Attributes->CreationTime);
    EXPECT_EQ(copy.Attributes->LastWriteTime, source->Attributes->LastWriteTime);
    EXPECT_EQ(copy.Attributes->LastAccessTime, source->Attributes->LastAccessTime);
    EXPECT_EQ(copy.ImageIndex, 4);
    EXPECT_EQ(copy.ExtraText, "extra");
    EXPECT_TRUE(copy.ExtraFlag);

    // Owned parts are copies; the shell's interfaces are shared.
    ASSERT_NE(copy.Attributes.get(), source->Attributes.get());
    copy.Attributes->SetAttr(faHidden);
    EXPECT_EQ(source->Attributes->AttrText(), "a------");
    ASSERT_TRUE(copy.Picture && copy.ShellItem);
    EXPECT_NE(copy.Picture.get(), source->Picture.get());
    EXPECT_EQ(*copy.Picture, *source->Picture);
    EXPECT_NE(copy.ShellItem.get(), source->ShellItem.get());
    EXPECT_EQ(copy.ShellItem->AbsoluteIdList, source->ShellItem->AbsoluteIdList);
    EXPECT_EQ(copy.ShellItem->Folder, source->ShellItem->Folder);

    // What the source lacks, the target keeps.
    TFileSystemItem bare;
    copy.Assign(bare);
    EXPECT_TRUE(copy.Picture && copy.ShellItem);
    EXPECT_EQ(copy.FullPath, "");
    EXPECT_EQ(copy.Attributes->AttrText(), "-------");
}

TEST(FileSystemItemLocal, FileFromPath) {
    TempDir dir;
    const std::string path = dir.WriteFile("Report.TXT", "hello");
    const auto item = TLocalFileSystemItem::CreateFromPath(path);
    EXPECT_EQ(item->Kind, 0);
    EXPECT_EQ(item->FullPath, path);
    EXPECT_EQ(item->DisplayName, "Report.TXT");
    EXPECT_EQ(item->Extension, "txt");
    EXPECT_FALSE(item->IsFolder);
    EXPECT_EQ(item->Size, 5);
    EXPECT_EQ(item->SizeText(), "5 b");
    EXPECT_EQ(item->Attributes->AttrText(), "a------");
    EXPECT_EQ(item->ImageIndex, 0);
    EXPECT_GT(item->Attributes->LastWriteTime, 36526.0);  // written after 2000
}

TEST(FileSystemItemLocal, FolderFromPath) {
    TempDir dir;
    const std::string path = dir.MakeFolder("dir.old");
    const auto item = TLocalFileSystemItem::CreateFromPath(path);
    EXPECT_TRUE(item->IsFolder);
    EXPECT_TRUE(item->Attributes->Directory);
    EXPECT_EQ(item->DisplayName, "dir.old");
    EXPECT_EQ(item->Extension, "");
    EXPECT_EQ(item->Size, 0);
    EXPECT_EQ(item->SizeText(), "");
    EXPECT_EQ(item->Attributes->AttrText(), "-------");
}

TEST(FileSystemItemLocal, HiddenAndReadOnlyFilesFromPath) {
    SKIP_ON_WINDOWS("a leading dot for a hidden file");
    TempDir dir;
    const auto hidden = TLocalFileSystemItem::CreateFromPath(dir.WriteFile(".profile", ""));
    EXPECT_EQ(hidden->DisplayName, ".profile");
    EXPECT_EQ(hidden->Extension, "profile");
    EXPECT_EQ(hidden->Attributes->AttrText(), "a-h----");
    EXPECT_EQ(hidden->SizeText(), "0 b");

    const std::string locked = dir.WriteFile("locked", "x");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    EXPECT_EQ(TLocalFileSystemItem::CreateFromPath(locked)->Attributes->AttrText(), "ar-----");
}

TEST(FileSystemItemLocal, LinkToAFolderIsTheLinkItself) {
    TempDir dir;
    const std::string target = dir.MakeFolder("target");
    MAKE_LINK_OR_SKIP(target, dir / "link");
    const auto item = TLocalFileSystemItem::CreateFromPath(dir / "link");
    EXPECT_FALSE(item->IsFolder);
    EXPECT_NE(item->Attributes->FileAttr & faReparsePoint, 0u);
    EXPECT_EQ(item->DisplayName, "link");
    EXPECT_EQ(item->Size, 0);
    EXPECT_EQ(item->Attributes->AttrText(), "-------");
}

class FileSystemItemNotFound : public testing::TestWithParam<std::string> {};

TEST_P(FileSystemItemNotFound, GivesTheAllZeroItem) {
    TempDir dir;
    dir.MakeFolder("sub");
    const std::string path =
        GetParam().empty() || GetParam()[0] == '/' ? GetParam() : dir / GetParam();
    const auto item = TLocalFileSystemItem::CreateFromPath(path);
    EXPECT_EQ(item->FullPath, path);
    EXPECT_EQ(item->DisplayName, "");
    EXPECT_EQ(item->Extension, "");
    EXPECT_FALSE(item->IsFolder);
    EXPECT_EQ(item->Attributes->FileAttr, 0u);
    EXPECT_EQ(item->Size, 0);
    EXPECT_EQ(item->SizeText(), "0 b");
    EXPECT_EQ(item->Attributes->AttrText(), "-------");
    const double zero = FileTimeToDateTime(0);
    EXPECT_EQ(item->Attributes->CreationTime, zero);
    EXPECT_EQ(item->Attributes->LastWriteTime, zero);
    EXPECT_EQ(item->Attributes->LastAccessTime, zero);
}

INSTANTIATE_TEST_SUITE_P(FileSystemItemPaths, FileSystemItemNotFound,
                         testing::Values("missing.txt", "sub/", "sub/missing/deeper", "/", ""));

TEST(FileSystemItemLocal, FromSearchAndFindDataTakeTheEntryAsGiven) {
    EntryInfo entry;
    entry.name = "Photo.JPG";
    entry.kind = EntryKind::File;
    entry.writable = false;
    entry.creationTime = {1'000'000'000, 0};
    entry.lastAccessTime = {1'100'000'000, 250'000'000};
    entry.lastWriteTime = {1'200'000'000, 500'000'000};
    entry.size = 6442450944;

    const auto found = TLocalFileSystemItem::CreateFromSearch(entry, 7, "/pics/Photo.JPG");
    EXPECT_EQ(found->ImageIndex, 7);
    EXPECT_EQ(found->FullPath, "/pics/Photo.JPG");
    EXPECT_EQ(found->DisplayName, "Photo.JPG");
    EXPECT_EQ(found->Extension, "jpg");
    EXPECT_EQ(found->Size, 6442450944);
    EXPECT_EQ(found->Attributes->AttrText(), "ar-----");
    EXPECT_EQ(found->Attributes->CreationTime, LocalDateTime(entry.creationTime));
    EXPECT_EQ(found->Attributes->LastAccessTime, LocalDateTime(entry.lastAccessTime));
    EXPECT_EQ(found->Attributes->LastWriteTime, LocalDateTime(entry.lastWriteTime));

    // A name read from a record ends at its first zero byte.
    entry.name = std::string("short.c\0garbage.x", 17);
    const auto read = TLocalFileSystemItem::CreateFromFindData(entry, "/src/short.c");
    EXPECT_EQ(read->ImageIndex, 0);
    EXPECT_EQ(read->DisplayName, "short.c");
    EXPECT_EQ(read->Extension, "c");

    // A folder has no size, whatever the record says.
    entry.name = "pics.d";
    entry.kind = EntryKind::Folder;
    const auto folder = TLocalFileSystemItem::CreateFromFindData(entry, "/pics.d");
    EXPECT_TRUE(folder->IsFolder);
    EXPECT_EQ(folder->Extension, "");
    EXPECT_EQ(folder->Size, 0);
}

}  // namespace
