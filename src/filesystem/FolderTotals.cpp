#include "filesystem/FolderTotals.h"

#include <vector>

#include "filesystem/FileUtils.h"

TFolderTotals MeasureFolder(platform::FileSystem& files, const std::string& folder,
                            const std::atomic<bool>& stop) {
    TFolderTotals totals;
    // A list of folders still to enter instead of recursion: a deep tree cannot exhaust the
    // stack of the thread that measures it.
    std::vector<std::string> waiting{folder};
    while (!waiting.empty() && !stop) {
        const std::string current = std::move(waiting.back());
        waiting.pop_back();
        const std::string prefix = AddBackslash(current);
        files.ListFolder(current, [&](const platform::EntryInfo& entry) {
            if (stop || entry.name == "." || entry.name == "..") {
                return;
            }
            if (entry.kind != platform::EntryKind::Folder) {
                ++totals.files;
                totals.bytes += entry.size;
            } else if (!entry.isMountPoint) {
                waiting.push_back(prefix + entry.name);
            }
        });
    }
    return totals;
}
