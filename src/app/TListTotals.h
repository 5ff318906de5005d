#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "filesystem/FolderTotals.h"

// The count and size of what the erase list would erase: the files listed, and the files below
// every folder listed. Folders are measured on a thread of their own, one at a time, so that a
// large one never holds up the window; what was measured is kept until Forget.
class TListTotals : public QObject {
    Q_OBJECT

public:
    struct TEntry {
        std::string path;
        bool isFolder = false;
        int64_t size = 0;  // of a file
    };
    struct TTotals {
        int64_t files = 0;
        int64_t bytes = 0;
        bool complete = true;  // false while a folder of the list is still being measured
    };

    explicit TListTotals(platform::FileSystem& files, QObject* parent = nullptr);
    ~TListTotals() override;  // stops a measurement and waits for it

    // The list as it stands now.
    void SetEntries(std::vector<TEntry> entries);
    // The folders may have changed (a run went through them): they are measured again.
    void Forget();
    TTotals Totals() const;

signals:
    // Totals() has something new.
    void Changed();

private:
    void MeasureNext();
    void Measured(const std::string& folder, TFolderTotals totals, unsigned generation);

    platform::FileSystem& files_;
    std::vector<TEntry> entries_;
    std::unordered_map<std::string, TFolderTotals> measured_;
    std::thread thread_;
    bool measuring_ = false;
    unsigned generation_ = 0;  // what Forget makes stale
    std::atomic<bool> stop_{false};
};
