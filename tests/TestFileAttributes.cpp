#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "filesystem/DateTime.h"
#include "filesystem/FileAttributes.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace {

using namespace platform;

struct AttrCase {
    uint32_t word;
    const char* text;
};

class FileAttributesText : public testing::TestWithParam<AttrCase> {};

TEST_P(FileAttributesText, ShowsOneLetterPerFlag) {
    TFileAttributes attributes;
    attributes.SetAttr(GetParam().word);
    EXPECT_EQ(attributes.FileAttr, GetParam().word);
    EXPECT_EQ(attributes.AttrText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    FileAttributesExamples, FileAttributesText,
    testing::Values(AttrCase{0, "-------"}, AttrCase{faArchive, "a------"},
                    AttrCase{faReadOnly | faHidden | faSysFile, "-rhs---"},
                    AttrCase{faArchive | faCompressed | faTemporary | faOffline, "a---cto"},
                    AttrCase{faDirectory, "-------"},
                    AttrCase{faDirectory | faArchive | faHidden, "a-h----"},
                    AttrCase{faReparsePoint | faVolumeID, "-------"}));

TEST(FileAttributes, TheWordOfAnEntryFollowsItsKindAndFlags) {
    struct EntryCase {
        EntryKind kind;
        bool writable;
        bool compressed;
        bool hidden;
        bool system;
        uint32_t word;
    };
    const EntryCase cases[] = {
        {EntryKind::File, true, false, false, false, faArchive},
        {EntryKind::File, false, false, false, false, faArchive | faReadOnly},
        {EntryKind::File, true, true, true, false, faArchive | faHidden | faCompressed},
        {EntryKind::Folder, false, false, true, false, faDirectory | faReadOnly | faHidden},
        {EntryKind::File, true, false, true, true, faArchive | faHidden | faSysFile},
        // A link's own rights say nothing: it is never read-only.
        {EntryKind::SymbolicLink, false, false, false, false, faReparsePoint},
        {EntryKind::Special, true, false, false, false, faSysFile},
    };
    for (const EntryCase& test : cases) {
        EntryInfo entry;
        entry.kind = test.kind;
        entry.writable = test.writable;
        entry.compressed = test.compressed;
        entry.hidden = test.hidden;
        entry.system = test.system;
        EXPECT_EQ(AttributeWordOf(entry), test.word)
            << static_cast<int>(test.kind) << test.writable << test.hidden << test.system;
    }
}

TEST(FileAttributes, SetAttrDecodesEveryFlagAndClearsOldOnes) {
    TFileAttributes attributes;
    attributes.SetAttr(0xFFFFFFFFu);
    EXPECT_TRUE(attributes.Archive && attributes.ReadOnly && attributes.Hidden &&
                attributes.System && attributes.Directory && attributes.Compressed &&
                attributes.Offline && attributes.Temporary);
    attributes.SetAttr(faDirectory);
    EXPECT_TRUE(attributes.Directory);
    EXPECT_FALSE(attributes.Archive || attributes.ReadOnly || attributes.Hidden ||
                 attributes.System || attributes.Compressed || attributes.Offline ||
                 attributes.Temporary);
}

TEST(FileAttributes, RightsTakeOverTheTextWhenPresent) {
    TFileAttributes attributes;
    attributes.SetAttr(faArchive);
    attributes.OwnerRights = std::make_unique<TFTPAccessRights>(TFTPAccessRights{true, true, true});
    attributes.GroupRights =
        std::make_unique<TFTPAccessRights>(TFTPAccessRights{true, false, false});
    attributes.OtherRights = std::make_unique<TFTPAccessRights>();
    EXPECT_EQ(attributes.AttrText(), "rwx r-- ---");
    EXPECT_EQ((TFTPAccessRights{false, true, true}.RightsText()), "-wx");
}

TEST(FileAttributes, AssignCopiesRightsOnlyWhenTheSourceHasThem) {
    TFileAttributes withRights;
    withRights.SetAttr(faHidden);
    withRights.LastWriteTime = 3.25;
    withRights.OwnerRights =
        std::make_unique<TFTPAccessRights>(TFTPAccessRights{true, false, true});
    withRights.GroupRights = std::make_unique<TFTPAccessRights>();
    withRights.OtherRights = std::make_unique<TFTPAccessRights>();

    TFileAttributes target;
    target.Assign(withRights);
    ASSERT_TRUE(target.OwnerRights && target.GroupRights && target.OtherRights);
    EXPECT_NE(target.OwnerRights.get(), withRights.OwnerRights.get());
    EXPECT_EQ(target.AttrText(), "r-x --- ---");
    EXPECT_EQ(target.LastWriteTime, 3.25);

    // A source without rights leaves the target's in place.
    TFileAttributes plain;
    plain.SetAttr(faArchive);
    target.Assign(plain);
    EXPECT_TRUE(target.Archive);
    EXPECT_FALSE(target.Hidden);
    EXPECT_EQ(target.AttrText(), "r-x --- ---");
}

TEST(FileAttributes, ModifiedDateAndTimeSplitTheLastWrite) {
    TFileAttributes attributes;
    // 1 January 2000, 15:30.
    attributes.LastWriteTime = 36526.0 + (15 * 60 + 30) / 1440.0;
    EXPECT_EQ(attributes.ModifiedDate(), 36526.0);
    EXPECT_NEAR(attributes.ModifiedTime(), 0.6458333, 1e-7);
    EXPECT_EQ(attributes.ModifiedDate() + attributes.ModifiedTime(), attributes.LastWriteTime);

    // Before 30 December 1899 the day is truncated toward zero as well.
    attributes.LastWriteTime = -1.25;
    EXPECT_EQ(attributes.ModifiedDate(), -1.0);
    EXPECT_EQ(attributes.ModifiedTime(), -0.25);
}

// 1 January 2000 00:00 as 100-ns ticks since 1 January 1601.
constexpr int64_t kYear2000Ticks = 125911584000000000;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kUnixEpochTicks = 116444736000000000;

TEST(FileAttributesTime, LocalFileTimeCountsDaysFrom1899) {
    EXPECT_EQ(LocalFileTimeToDateTime(kYear2000Ticks), 36526.0);
    const int64_t afternoon = kYear2000Ticks + (15 * 3600 + 30 * 60) * kTicksPerSecond;
    EXPECT_NEAR(LocalFileTimeToDateTime(afternoon), 36526.0 + 0.6458333, 1e-7);
    EXPECT_EQ(LocalFileTimeToDateTime(0), -109205.0);
}

TEST(FileAttributesTime, FileTimeIsReadAsUtcAndShownLocal) {
    // Whatever the time zone, the local value is the Unix moment the ticks stand for.
    const int64_t seconds = 946728000;  // 2000-01-01 12:00 UTC
    EXPECT_EQ(FileTimeToDateTime(kUnixEpochTicks + seconds * kTicksPerSecond + 1234567),
              UnixTimeToLocalDateTime(seconds, 123456700));
    // Before 1970 the sub-second part still counts forward from a whole second.
    EXPECT_EQ(FileTimeToDateTime(kUnixEpochTicks - 5), UnixTimeToLocalDateTime(-1, 999999500));
    // And no time zone is further than 14 hours from UTC.
    EXPECT_LE(
        std::abs(FileTimeToDateTime(kYear2000Ticks) - LocalFileTimeToDateTime(kYear2000Ticks)),
        14.0 / 24.0 + 1e-9);
}

}  // namespace
