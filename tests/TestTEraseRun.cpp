#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/FileContents.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <stdexcept>

#include "erase/TEraseRun.h"
#include "filesystem/TLocalFileSystemItem.h"
#include "support/AbortHookScript.h"
#include "support/FaultyFileSystem.h"
#include "support/Links.h"
#include "support/SystemCodes.h"
#include "support/TempDir.h"

namespace {

// Builds below top a chain of depth folders with names of nameLength characters and a file at
// the bottom; returns the file's full path. The chain is built relative to open folders, since
// its full path may be beyond what the system takes in one piece.
#ifdef _WIN32
// Beyond the 260 characters of MAX_PATH (PATH_MAX here); Wine, which runs the tests on Linux,
// stops at Linux's own limit of 4096.
constexpr int kDeepTreeDepth = 10;
constexpr size_t kDeepTreeNameLength = 60;

std::string MakeDeepTree(const std::string& top, int depth, size_t nameLength) {
    // The platform's own calls take paths of any length here.
    std::string path = top;
    for (int level = 0; level < depth; ++level) {
        path +=
            platform::PathDelimiter + std::string(nameLength, static_cast<char>('a' + level % 26));
        if (platform::LocalFileSystem().CreateFolder(path) != 0) {
            throw std::runtime_error("cannot build the deep tree below " + top);
        }
    }
    path += platform::PathDelimiter + std::string("deep-file");
    if (platform::ReplaceFileContents(path, "secret") != 0) {
        throw std::runtime_error("cannot build the deep tree below " + top);
    }
    return path;
}
#else
// Beyond the 4096 bytes of PATH_MAX.
constexpr int kDeepTreeDepth = 25;
constexpr size_t kDeepTreeNameLength = 200;

std::string MakeDeepTree(const std::string& top, int depth, size_t nameLength) {
    int folder = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string path = top;
    for (int level = 0; level < depth && folder >= 0; ++level) {
        const std::string name(nameLength, static_cast<char>('a' + level % 26));
        const int next = mkdirat(folder, name.c_str(), 0700) == 0
                             ? openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                             : -1;
        close(folder);
        folder = next;
        path += "/" + name;
    }
    const int file =
        folder < 0 ? -1
                   : openat(folder, "deep-file", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool written = file >= 0 && write(file, "secret", 6) == 6;
    if (file >= 0) {
        close(file);
    }
    if (folder >= 0) {
        close(folder);
    }
    if (!written) {
        throw std::runtime_error("cannot build the deep tree below " + top);
    }
    return path + kSep + "deep-file";
}
#endif

class RecordingView : public TEraseRunView {
public:
    void RunStarted() override { ++started; }
    void FileStarted(const std::string& fullPath) override { files.push_back(fullPath); }
    void FileErased() override { ++erased; }
    void ProgressChanged(const TRunProgress& shown) override { progress.push_back(shown); }
    void Failed() override { ++failures; }
    void Notice(const std::string& text) override { notices.push_back(text); }
    void RunEnded() override { ++ended; }

    int started = 0;
    int ended = 0;
    int erased = 0;
    std::vector<std::string> files;
    std::vector<TRunProgress> progress;
    int failures = 0;  // reports of a failure, each after its log entry
    std::vector<std::string> notices;
};

// The storage under the test's folder, whatever disk the machine has: told by the test.
struct StorageStub {
    bool known = false;
    platform::StorageInfo info;
    bool operator()(const std::string&, platform::StorageInfo& described) const {
        described = info;
        return known;
    }
};

class EraseRunTest : public ::testing::Test {
protected:
    TEraseOutcome Erase(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            eraseList.Add(TLocalFileSystemItem::CreateFromPath(path));
        }
        return run.Execute(eraseList, wmDoD);
    }

    TempDir dir;
    FaultyFileSystem files;
    TWipeEnvironment environment{files, [] { return 1u; }};
    TLog log{[] { return std::string("09:07"); }};
    RecordingView view;
    StorageStub storage;
    TEraseRun run{log, view, environment,
                  [this](const std::string& path, auto& info) { return storage(path, info); }};
    TFileSystemList eraseList;
    AbortHookScript hook;
};

// Where overwriting may not reach the old data, the run says so once, before the first file,
// in the log and to the view; it is no failure, and the run is done.
TEST_F(EraseRunTest, ANoticeBeforeTheFirstFileIsNoFailure) {
    storage = {true, {"/mnt/x", "btrfs", std::nullopt}};
    const std::string a = dir.MakeFolder("a");
    dir.WriteFile("a/f1", "one");
    dir.WriteFile("a/f2", "two");
    EXPECT_EQ(Erase({a}), TEraseOutcome::Done);
    const std::string notice =
        "/mnt/x is on btrfs (copy-on-write): old data may survive the overwrite; see "
        "LIMITATIONS in the README";
    EXPECT_EQ(view.notices, std::vector<std::string>{notice});
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0], "09:07 - Notice: " + notice);
    EXPECT_TRUE(log.IsNotice(0));
    EXPECT_FALSE(log.HasFailures());
    EXPECT_EQ(view.failures, 0);
    EXPECT_FALSE(PathExists(a));
}

TEST_F(EraseRunTest, NestedFoldersGoDeepestFirstWithTheirHiddenFiles) {
    const std::string a = dir.MakeFolder("a");
    dir.MakeFolder("a/b/c");
    dir.WriteFile("a/.hidden", "secret");
    dir.WriteFile("a/b/f2", "two");
    dir.WriteFile("a/b/c/f3", "three");

    EXPECT_EQ(Erase({a}), TEraseOutcome::Done);

    EXPECT_EQ(run.FolderList(), (std::vector<std::string>{a, a + kSep + "b", a + Native("/b/c")}));
    EXPECT_EQ(files.removedFolders,
              (std::vector<std::string>{a + Native("/b/c"), a + kSep + "b", a}));
    EXPECT_FALSE(PathExists(a));
    EXPECT_EQ(view.erased, 3);
    EXPECT_EQ(view.failures, 0);
    EXPECT_FALSE(log.HasEntries());
    EXPECT_EQ(eraseList.Count(), 0);
    EXPECT_EQ(view.started, 1);
    EXPECT_EQ(view.ended, 1);
}

// The bar starts at 0 and moves through every pass of a file, not once at its end.
TEST_F(EraseRunTest, ProgressMovesThroughThePassesOfEveryFile) {
    const int64_t large = 4 * WipeChunkSize;
    EXPECT_EQ(Erase({dir.WriteFile("small", std::string(100, 'x')),
                     dir.WriteFile("large", std::string(large, 'y'))}),
              TEraseOutcome::Done);
    ASSERT_FALSE(view.progress.empty());
    EXPECT_EQ(view.progress.front().Percent(), 0);
    EXPECT_EQ(view.progress.front().pass, 0);
    EXPECT_EQ(view.progress.back().Percent(), 100);
    EXPECT_EQ(view.progress.back().filesDone, 2);
    EXPECT_EQ(view.progress.back().total, 3 * (100 + large));
    std::vector<int> passesOfLarge;
    int percent = 0;
    for (const TRunProgress& shown : view.progress) {
        EXPECT_GE(shown.Percent(), percent) << "the bar never goes back";
        percent = shown.Percent();
        EXPECT_EQ(shown.passes, 3);
        const bool atLarge = shown.filesDone == 1 && shown.done > 3 * 100;
        if (atLarge && (passesOfLarge.empty() || passesOfLarge.back() != shown.pass)) {
            passesOfLarge.push_back(shown.pass);
        }
    }
    EXPECT_EQ(passesOfLarge, (std::vector<int>{1, 2, 3}));
    // Within the large file's passes the share moved between the ends.
    EXPECT_TRUE(std::any_of(view.progress.begin(), view.progress.end(), [](const auto& shown) {
        return shown.filesDone == 1 && shown.Percent() > 5 && shown.Percent() < 95;
    }));

    // Only empty files and an empty folder: no bytes to count, so the files done are.
    view.progress.clear();
    EXPECT_EQ(
        Erase({dir.MakeFolder("empty"), dir.WriteFile("zero1", ""), dir.WriteFile("zero2", "")}),
        TEraseOutcome::Done);
    EXPECT_EQ(view.progress.front().Percent(), 0);
    EXPECT_EQ(view.progress.back().Percent(), 100);
    EXPECT_FALSE(PathExists(dir / "empty"));
    EXPECT_FALSE(PathExists(dir / "zero1"));
}

TEST_F(EraseRunTest, FirstFailureStopsTheRunAndRemovesNoFolder) {
    const std::string first = dir.WriteFile("first", "1");
    const std::string readOnly = dir.WriteFile("readonly", "2");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const std::string third = dir.WriteFile("third", "3");
    const std::string folder = dir.MakeFolder("folder");

    EXPECT_EQ(Erase({first, readOnly, third, folder}), TEraseOutcome::Failed);

    EXPECT_FALSE(PathExists(first));
    EXPECT_EQ(ReadBytes(readOnly), std::vector<uint8_t>{'2'});
    EXPECT_EQ(ReadBytes(third), std::vector<uint8_t>{'3'});
    EXPECT_TRUE(PathExists(folder));
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"09:07 - (" + readOnly + ") " +
                                                      codes::Text(codes::kAccessDenied)});
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.files, (std::vector<std::string>{first, readOnly}));
    EXPECT_EQ(eraseList.Count(), 0);
    EXPECT_EQ(view.ended, 1);
}

TEST_F(EraseRunTest, AFileListedTwiceFailsTheSecondTime) {
    const std::string file = dir.WriteFile("twice", "x");
    EXPECT_EQ(Erase({file, file}), TEraseOutcome::Failed);
    EXPECT_EQ(log.Entries(),
              std::vector<std::string>{"09:07 - (" + file + ") " + codes::Text(codes::kNotFound)});
}

TEST_F(EraseRunTest, AbortWhileCollectingTouchesNothingAndEndsQuietly) {
    const std::string file = dir.WriteFile("kept", "x");
    const std::string folder = dir.MakeFolder("folder");
    dir.WriteFile("folder/inside", "y");
    hook.abortAtCall = 1;  // the folder's expansion asks first

    EXPECT_EQ(Erase({file, folder}), TEraseOutcome::Aborted);

    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(PathExists(dir / "folder/inside"));
    EXPECT_FALSE(log.HasEntries());
    EXPECT_EQ(view.failures, 0);
    EXPECT_EQ(eraseList.Count(), 0);
}

TEST_F(EraseRunTest, AbortDuringAnOverwriteFailsThatFile) {
    const std::string file = dir.WriteFile("big", std::string(200000, 'z'));
    hook.abortAtCall = 2;
    EXPECT_EQ(Erase({file}), TEraseOutcome::Failed);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"09:07 - (" + file + ") " +
                                                      codes::Text(platform::CancelledErrorCode())});
    EXPECT_TRUE(PathExists(file));
}

TEST_F(EraseRunTest, EntriesThatLeadElsewhereAreNotFollowed) {
    TempDir outside;
    const std::string precious = outside.WriteFile("precious", "keep me");
    outside.MakeFolder("tree");
    outside.WriteFile("tree/deep", "keep me too");
    const std::string folder = dir.MakeFolder("folder");
    MAKE_LINK_OR_SKIP(precious, folder + kSep + "file-link");
    MAKE_LINK_OR_SKIP(outside / "tree", folder + kSep + "folder-link");
    MakeFifo(folder + kSep + "pipe");
    dir.MakeFolder("folder/mounted");
    const std::string mounted = dir.WriteFile("folder/mounted/other-disk", "not ours");
    files.mountPoints.insert(folder + kSep + "mounted");

    EXPECT_EQ(Erase({folder}), TEraseOutcome::Failed);

    EXPECT_EQ(ReadBytes(precious).size(), 7u);
    EXPECT_TRUE(PathExists(outside / "tree/deep"));
    EXPECT_TRUE(PathExists(mounted));
    EXPECT_FALSE(PathExists(folder + kSep + "file-link"));
    EXPECT_FALSE(PathExists(folder + kSep + "folder-link"));
    EXPECT_FALSE(PathExists(folder + kSep + "pipe"));
    // The attached file system stays, and so does the folder around it: both are reported.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{
                                 "09:07 - (" + folder + ") Directory not empty",
                                 "09:07 - (" + folder + kSep + "mounted) Directory not empty"}));
}

TEST_F(EraseRunTest, AFolderThatStaysIsReportedAndTheOthersStillGo) {
    const std::string a = dir.MakeFolder("a");
    dir.MakeFolder("a/b/c");
    files.removeFolderErrors[a + kSep + "b"] = codes::kBusy;

    EXPECT_EQ(Erase({a}), TEraseOutcome::Failed);

    EXPECT_FALSE(PathExists(a + Native("/b/c")));
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{
                                 "09:07 - (" + a + ") " + codes::Text(codes::kFolderNotEmpty),
                                 "09:07 - (" + a + kSep + "b) " + codes::Text(codes::kBusy)}));
    EXPECT_EQ(view.failures, 2);
}

TEST_F(EraseRunTest, AFolderThatCannotBeListedIsReportedWithTheListingsReason) {
    const std::string a = dir.MakeFolder("a");
    const std::string locked = dir.MakeFolder("a/locked");
    const std::string hidden = dir.WriteFile("a/locked/unseen", "x");
    const std::string beside = dir.WriteFile("a/beside", "y");
    files.listFolderErrors[locked] = codes::kAccessDenied;

    EXPECT_EQ(Erase({a}), TEraseOutcome::Failed);

    EXPECT_FALSE(PathExists(beside));
    EXPECT_EQ(ReadBytes(hidden), std::vector<uint8_t>{'x'});
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{
                                 "09:07 - (" + a + ") " + codes::Text(codes::kFolderNotEmpty),
                                 "09:07 - (" + locked + ") " + codes::Text(codes::kAccessDenied)}));
}

TEST_F(EraseRunTest, ATreeDeeperThanThePathLimitIsErasedAndLoggedWithFullPaths) {
    const std::string top = dir.MakeFolder("deep");
    const std::string deepFile = MakeDeepTree(top, kDeepTreeDepth, kDeepTreeNameLength);
    ASSERT_GT(deepFile.size(), static_cast<size_t>(PATH_MAX));

    // A file that stays is named with its whole path, however long.
    files.removeFileError = codes::kNotPermitted;
    EXPECT_EQ(Erase({top}), TEraseOutcome::Failed);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"09:07 - (" + deepFile + ") " +
                                                      codes::Text(codes::kNotPermitted)});
    EXPECT_EQ(files.passes.size(), 3u) << "the file was overwritten";

    files.removeFileError = 0;
    view.failures = 0;
    view.files.clear();
    EXPECT_EQ(Erase({top}), TEraseOutcome::Done);
    EXPECT_FALSE(log.HasEntries());
    EXPECT_EQ(view.failures, 0);
    EXPECT_EQ(view.files, std::vector<std::string>{deepFile});
    EXPECT_EQ(run.FolderList().size(), kDeepTreeDepth + 1u);
    ASSERT_EQ(files.removedFolders.size(), kDeepTreeDepth + 1u);
    EXPECT_EQ(files.removedFolders.back(), top);
    EXPECT_FALSE(PathExists(top));
}

}  // namespace
