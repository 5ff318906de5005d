#include "app/TListTotals.h"

#include <utility>

TListTotals::TListTotals(platform::FileSystem& files, QObject* parent)
    : QObject(parent), files_(files) {}

TListTotals::~TListTotals() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TListTotals::SetEntries(std::vector<TEntry> entries) {
    entries_ = std::move(entries);
    if (entries_.empty()) {
        // Nothing listed: the next folder added may have changed since it was measured.
        measured_.clear();
    }
    MeasureNext();
    emit Changed();
}

void TListTotals::Forget() {
    measured_.clear();
    ++generation_;
    MeasureNext();
    emit Changed();
}

TListTotals::TTotals TListTotals::Totals() const {
    TTotals totals;
    for (const TEntry& entry : entries_) {
        if (!entry.isFolder) {
            ++totals.files;
            totals.bytes += entry.size;
            continue;
        }
        const auto folder = measured_.find(entry.path);
        if (folder == measured_.end()) {
            totals.complete = false;
            continue;
        }
        totals.files += folder->second.files;
        totals.bytes += folder->second.bytes;
    }
    return totals;
}

void TListTotals::MeasureNext() {
    if (measuring_) {
        return;  // the measurement going on asks again when it ends
    }
    for (const TEntry& entry : entries_) {
        if (!entry.isFolder || measured_.count(entry.path) != 0) {
            continue;
        }
        measuring_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        thread_ = std::thread([this, folder = entry.path, generation = generation_] {
            const TFolderTotals totals = MeasureFolder(files_, folder, stop_);
            // Dropped by Qt when the object is gone by then.
            QMetaObject::invokeMethod(
                this, [this, folder, totals, generation] { Measured(folder, totals, generation); },
                Qt::QueuedConnection);
        });
        return;
    }
}

void TListTotals::Measured(const std::string& folder, TFolderTotals totals, unsigned generation) {
    measuring_ = false;
    if (generation == generation_) {
        measured_[folder] = totals;
    }
    MeasureNext();
    emit Changed();
}
