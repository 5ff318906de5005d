#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "erase/RunProgress.h"
#include "erase/StorageNotices.h"
#include "erase/WipeFile.h"
#include "filesystem/TFileSystemList.h"
#include "log/TLog.h"

// What a front end shows of an erase run. Every call has a do-nothing default.
class TEraseRunView {
public:
    virtual ~TEraseRunView() = default;
    virtual void RunStarted() {}  // the list is being worked through: show the progress
    virtual void FileStarted(const std::string& /*fullPath*/) {}
    // Called before and after each file, so that the front end can stay responsive.
    virtual void ProcessPendingMessages() {}
    virtual void FileErased() {}
    // How far the run has come: from 0 before the first file, through every pass of every file,
    // to 100 once the last file is gone.
    virtual void ProgressChanged(const TRunProgress& /*progress*/) {}
    // A file or folder failed: the log has just received its entry. The first file that fails
    // ends the run; each folder that stays is reported on its own.
    virtual void Failed() {}
    // The words of a notice, for the log and for Notice; in English unless the front end speaks
    // another language. Called on the run's thread.
    virtual std::string WordNotice(const TStorageNotice& notice) { return NoticeText(notice); }
    // Before the first file of a file system where overwriting may not reach the old data: the
    // log has just received the notice. A notice is no failure, and the run goes on.
    virtual void Notice(const std::string& /*text*/) {}
    virtual void RunEnded() {}  // always called, however the run ended
};

enum class TEraseOutcome {
    Done,     // everything listed is gone
    Failed,   // the log says what stayed
    Aborted,  // the user stopped the run while the folders were being collected
};

// One erase run over a list of files and folders: folders are expanded into their files, every
// file is overwritten and deleted in order, the first file that fails stops the run, and at the
// end the folders are removed, deepest first.
class TEraseRun {
public:
    TEraseRun(TLog& log, TEraseRunView& view,
              TWipeEnvironment environment = SystemWipeEnvironment(),
              TStorageNotices::TDescribe describeStorage = platform::DescribeStorage);

    // Erases what eraseList holds, which ends empty whatever happens. An EAbort raised by the
    // abort-check hook while the folders are collected ends the run quietly (Aborted: nothing
    // was touched, nothing logged); any other exception passes through after the clean-up.
    TEraseOutcome Execute(TFileSystemList& eraseList, TWipeMethod method,
                          bool verifyLastPass = false);

    // Every folder met by the last run, in the order met: each before the folders below it.
    const std::vector<std::string>& FolderList() const { return folderList_; }

    // Appends every file below the folder, at any depth, to target, and records every folder.
    void ExpandFolder(const TFileSystemItem& folder, TFileSystemList& target);
    // Appends one new item for every entry directly inside the folder.
    void ListFolder(const TFileSystemItem& folder, TFileSystemList& list);

private:
    void Collect(const TFileSystemList& eraseList, TFileSystemList& runList);
    bool EraseFiles(const TFileSystemList& runList, TWipeMethod method, bool verifyLastPass);
    void RemoveFolders();
    void Fail(const std::string& path, const std::string& message);

    TLog& log_;
    TEraseRunView& view_;
    TWipeEnvironment environment_;
    TStorageNotices::TDescribe describeStorage_;
    std::vector<std::string> folderList_;
    // Folders found during the run where another file system is attached: never entered.
    std::unordered_set<std::string> mountPoints_;
    // Folders whose listing failed, with the system's reason: what stays in them was never seen,
    // so that reason, not the folder's failed removal, is what the user needs to hear.
    std::unordered_map<std::string, int> listErrors_;
};
