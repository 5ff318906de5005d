#include "erase/TEraseRun.h"

#include <memory>
#include <utility>

#include "erase/AbortCheck.h"
#include "filesystem/FileUtils.h"
#include "filesystem/TLocalFileSystemItem.h"
#include "platform/SystemError.h"

TEraseRun::TEraseRun(TLog& log, TEraseRunView& view, TWipeEnvironment environment,
                     TStorageNotices::TDescribe describeStorage)
    : log_(log),
      view_(view),
      environment_(std::move(environment)),
      describeStorage_(std::move(describeStorage)) {}

TEraseOutcome TEraseRun::Execute(TFileSystemList& eraseList, TWipeMethod method,
                                 bool verifyLastPass) {
    TFileSystemList runList;
    view_.RunStarted();
    log_.Clear();
    folderList_.clear();
    mountPoints_.clear();
    listErrors_.clear();

    bool aborted = false;
    try {
        try {
            Collect(eraseList, runList);
        } catch (const EAbort&) {
            aborted = true;
        }
        if (!aborted && EraseFiles(runList, method, verifyLastPass)) {
            RemoveFolders();
        }
    } catch (...) {
        eraseList.Clear();
        view_.RunEnded();
        throw;
    }

    // Everything the user had listed leaves the list, also what the run did not get to.
    eraseList.Clear();
    view_.RunEnded();
    if (log_.HasFailures()) {
        return TEraseOutcome::Failed;
    }
    return aborted ? TEraseOutcome::Aborted : TEraseOutcome::Done;
}

void TEraseRun::Collect(const TFileSystemList& eraseList, TFileSystemList& runList) {
    for (int i = 0; i < eraseList.Count(); ++i) {
        const TFileSystemItem& item = eraseList.Items(i);
        if (item.IsFolder) {
            folderList_.push_back(item.FullPath);
            ExpandFolder(item, runList);
        } else {
            // A copy: the listed item stays with the erase list.
            auto copy = std::make_unique<TFileSystemItem>();
            copy->Assign(item);
            runList.Add(std::move(copy));
        }
    }
}

bool TEraseRun::EraseFiles(const TFileSystemList& runList, TWipeMethod method,
                           bool verifyLastPass) {
    int64_t total = 0;
    for (int i = 0; i < runList.Count(); ++i) {
        total += runList.Items(i).Size;
    }
    TRunMeter meter(runList.Count(), total, static_cast<int>(PassesOf(method).size()),
                    verifyLastPass,
                    [this](const TRunProgress& progress) { view_.ProgressChanged(progress); });
    TStorageNotices notices(describeStorage_);
    for (int i = 0; i < runList.Count(); ++i) {
        const TFileSystemItem& item = runList.Items(i);
        if (const std::optional<TStorageNotice> notice = notices.NoticeFor(item.FullPath)) {
            const std::string text = view_.WordNotice(*notice);
            log_.AddNotice(text);
            view_.Notice(text);
        }
        view_.FileStarted(item.FullPath);
        view_.ProcessPendingMessages();
        meter.FileStarted(item.Size);
        try {
            WipeFile(item.FullPath, method, environment_, verifyLastPass, &meter);
        } catch (const EWipeError& error) {
            // The first failure stops the run: nothing after it is touched, no folder removed.
            Fail(item.FullPath, error.what());
            return false;
        }
        view_.FileErased();
        meter.FileErased();
        view_.ProcessPendingMessages();
    }
    return true;
}

void TEraseRun::RemoveFolders() {
    // Each folder was recorded before the folders below it, so going backwards removes every
    // folder after its sub-folders. A folder that stays is reported, and the others are still
    // tried: the user asked for all of them to go.
    for (auto path = folderList_.rbegin(); path != folderList_.rend(); ++path) {
        if (const int error = environment_.files.RemoveFolder(*path)) {
            const auto listError = listErrors_.find(*path);
            Fail(*path, platform::SystemErrorText(listError != listErrors_.end() ? listError->second
                                                                                 : error));
        }
    }
}

void TEraseRun::Fail(const std::string& path, const std::string& message) {
    log_.Add("(" + path + ") " + message);
    view_.Failed();
}

void TEraseRun::ExpandFolder(const TFileSystemItem& folder, TFileSystemList& target) {
    CheckAbort();
    TFileSystemList entries;
    ListFolder(folder, entries);
    // Each entry is owned by exactly one place at every moment: a file by the target from the
    // moment it is handed over, a folder by this loop until its own expansion is over. An abort
    // in the middle frees only what was not handled yet.
    for (std::unique_ptr<TFileSystemItem>& entry : entries.TakeAll()) {
        if (!entry->IsFolder) {
            target.Add(std::move(entry));
            continue;
        }
        folderList_.push_back(entry->FullPath);
        // Another file system attached here is not part of the folder the user chose: it is
        // left as it is, and its removal at the end fails and is reported.
        if (mountPoints_.count(entry->FullPath) != 0) {
            continue;
        }
        CheckAbort();
        ExpandFolder(*entry, target);
        entry.reset();
    }
}

void TEraseRun::ListFolder(const TFileSystemItem& folder, TFileSystemList& list) {
    const std::string prefix = AddBackslash(folder.FullPath);
    // A folder that cannot be listed (or only in part) contributes what was listed; should its
    // removal at the end fail, it is reported with the listing's reason.
    const int error =
        environment_.files.ListFolder(folder.FullPath, [&](const platform::EntryInfo& entry) {
            CheckAbort();
            if (entry.name == "." || entry.name == "..") {
                return;
            }
            const std::string fullPath = prefix + entry.name;
            if (entry.isMountPoint) {
                mountPoints_.insert(fullPath);
            }
            list.Add(TLocalFileSystemItem::CreateFromSearch(entry, 0, fullPath));
        });
    if (error != 0) {
        listErrors_[folder.FullPath] = error;
    }
}
