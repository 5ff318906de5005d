#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"

// What an erase run would find below a folder: every entry that is not a folder counts as a
// file (links and devices included, with no bytes), folders are entered at any depth, and a
// folder where another file system is attached is left out, as the run leaves it.
struct TFolderTotals {
    int64_t files = 0;
    int64_t bytes = 0;
};

// Walks the folder; returns early, with what it had counted, once stop is set.
TFolderTotals MeasureFolder(platform::FileSystem& files, const std::string& folder,
                            const std::atomic<bool>& stop);
