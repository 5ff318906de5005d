#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// The machine's file system with faults on demand, and a record of what was written. Every
// operation goes to the real file system unless a fault is set for it.
class FaultyFileSystem : public platform::FileSystem {
public:
    struct Write {
        int64_t position;
        std::vector<uint8_t> bytes;
    };
    // The writes between two data syncs: one overwrite pass.
    using Pass = std::vector<Write>;

    // Faults, 0 meaning none.
    int queryError = 0;          // every QueryEntry fails with this
    int writeError = 0;          // writes fail with this ...
    int64_t writableBytes = -1;  // ... once this many bytes have been written (-1: never)
    bool writesMoveNothing = false;
    int syncError = 0;
    int readError = 0;
    int64_t growthPerPass = 0;   // another program appends this many bytes after every pass
    int64_t corruptByteAt = -1;  // reads return this byte of the file changed (-1: none)
    int removeFileError = 0;
    std::map<std::string, int> removeFolderErrors;  // by path
    std::map<std::string, int> listFolderErrors;    // by path; nothing is listed then
    std::set<std::string> mountPoints;              // entries reported as mount points

    // What happened.
    std::vector<Pass> passes;  // completed passes, in order
    Pass currentPass;          // writes since the last sync
    int writeAttempts = 0;
    int reads = 0;
    std::vector<std::string> removedFolders;

    int QueryEntry(const std::string& path, platform::EntryInfo& info) override;
    int ListFolder(const std::string& folder, const platform::EntryCallback& onEntry) override;
    int OpenForOverwrite(const std::string& path,
                         std::unique_ptr<platform::OpenFile>& file) override;
    int ResetAttributes(const std::string& path) override;
    int RemoveFile(const std::string& path) override;
    int CreateFolder(const std::string& path) override;
    int RemoveFolder(const std::string& path) override;

private:
    class File;
    int64_t bytesWritten_ = 0;
};
