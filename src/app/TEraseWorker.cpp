#include "app/TEraseWorker.h"

#include <QThread>
#include <functional>
#include <utility>

#include "log/TLog.h"
#include "qttext/QtText.h"

TEraseWorker::TEraseWorker(QObject* parent) : QObject(parent) {}

TEraseWorker::~TEraseWorker() {
    if (thread_ != nullptr) {
        thread_->wait();
        delete thread_;
    }
}

void TEraseWorker::Start(TFileSystemList& eraseList, TLog& log, TWipeMethod method,
                         bool verifyLastPass, TNoticeWording wording) {
    error_.clear();
    wording_ = std::move(wording);
    latestPath_.clear();
    latestProgress_.reset();
    thread_ = QThread::create([this, &eraseList, &log, method, verifyLastPass] {
        try {
            TEraseRun run(log, *this);
            run.Execute(eraseList, method, verifyLastPass);
        } catch (const std::exception& error) {
            error_ = error.what();
        } catch (...) {
            error_ = "Unexpected failure of the erase run";
        }
    });
    // Queued behind every report the run made, so the window sees them all before the end.
    connect(thread_, &QThread::finished, this, &TEraseWorker::ThreadEnded, Qt::QueuedConnection);
    thread_->start();
}

void TEraseWorker::ThreadEnded() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    DeliverLatest();
    emit RunFinished(QText(error_));
}

void TEraseWorker::ReportStatus(const std::string& text) {
    PostAfterLatest([this, status = QText(text)] { emit StatusChanged(status); });
}

void TEraseWorker::PostAfterLatest(std::function<void()> report) {
    // The path and share reported before this come first, as the run made them.
    QMetaObject::invokeMethod(
        this,
        [this, report = std::move(report)] {
            DeliverLatest();
            report();
        },
        Qt::QueuedConnection);
}

void TEraseWorker::FileStarted(const std::string& fullPath) {
    {
        const std::lock_guard lock(latestLock_);
        latestPath_ = fullPath;
    }
    PostLatest();
}

void TEraseWorker::ProgressChanged(const TRunProgress& progress) {
    {
        const std::lock_guard lock(latestLock_);
        latestProgress_ = progress;
    }
    PostLatest();
}

void TEraseWorker::PostLatest() {
    // One delivery waits in the window's queue at most; it takes whatever is newest then.
    if (!latestPosted_.exchange(true)) {
        QMetaObject::invokeMethod(this, &TEraseWorker::DeliverLatest, Qt::QueuedConnection);
    }
}

void TEraseWorker::DeliverLatest() {
    latestPosted_ = false;
    std::string path;
    std::optional<TRunProgress> progress;
    {
        const std::lock_guard lock(latestLock_);
        path.swap(latestPath_);
        progress.swap(latestProgress_);
    }
    if (!path.empty()) {
        emit PathChanged(QPath(path));
    }
    if (progress) {
        emit ProgressShown(*progress);
    }
}

void TEraseWorker::FileErased() {
    QMetaObject::invokeMethod(
        this, [this] { emit FileCounted(); }, Qt::QueuedConnection);
}

void TEraseWorker::Failed() {
    PostAfterLatest([this] { emit FailureLogged(); });
}

std::string TEraseWorker::WordNotice(const TStorageNotice& notice) {
    return wording_ ? wording_(notice) : TEraseRunView::WordNotice(notice);
}

void TEraseWorker::Notice(const std::string& text) {
    PostAfterLatest([this, notice = QText(text)] { emit NoticeGiven(notice); });
}
