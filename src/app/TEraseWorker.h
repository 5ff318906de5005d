#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "erase/TEraseRun.h"

class QThread;
class TFileSystemList;
class TLog;

// Runs one erase at a time on a thread of its own, so that the window keeps painting and
// answering keys while a file is overwritten and flushed. What the run reports reaches the
// window as queued signals; the path and the progress are handed over as their latest values
// only, so that thousands of small files do not flood the window with events.
class TEraseWorker : public QObject, private TEraseRunView {
    Q_OBJECT

public:
    explicit TEraseWorker(QObject* parent = nullptr);
    ~TEraseWorker() override;  // waits for a run still going

    // The words of the run's notices, used on the run's thread: a function of its own, holding
    // everything it needs. In English unless set.
    using TNoticeWording = std::function<std::string(const TStorageNotice&)>;

    // Erases what eraseList holds; the list belongs to the run until RunFinished. The log and the
    // list must not be touched by anyone else until then.
    void Start(TFileSystemList& eraseList, TLog& log, TWipeMethod method, bool verifyLastPass,
               TNoticeWording wording = {});
    bool Running() const { return thread_ != nullptr; }

    // Called from the run's thread: tells the window something, in order with the rest.
    void ReportStatus(const std::string& text);

signals:
    void PathChanged(const QString& fullPath);
    void ProgressShown(const TRunProgress& progress);
    void StatusChanged(const QString& text);
    void FileCounted();
    // A file or folder failed; the log holds its entry.
    void FailureLogged();
    // Overwriting may not reach the old data on the file system of the next file; the log holds
    // the notice.
    void NoticeGiven(const QString& text);
    // The run is over: the list is empty and every report has arrived. error holds the message
    // of an unexpected failure (not one file's), empty otherwise.
    void RunFinished(const QString& error);

private:
    void FileStarted(const std::string& fullPath) override;
    void FileErased() override;
    void ProgressChanged(const TRunProgress& progress) override;
    void Failed() override;
    std::string WordNotice(const TStorageNotice& notice) override;
    void Notice(const std::string& text) override;
    // Queues a report for the window behind the latest path and share.
    void PostAfterLatest(std::function<void()> report);
    void PostLatest();
    void DeliverLatest();
    void ThreadEnded();

    QThread* thread_ = nullptr;
    std::string error_;
    TNoticeWording wording_;

    std::mutex latestLock_;
    std::string latestPath_;
    std::optional<TRunProgress> latestProgress_;
    std::atomic<bool> latestPosted_{false};
};
