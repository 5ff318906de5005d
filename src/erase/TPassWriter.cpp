#include "erase/TPassWriter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>

#include "erase/SecureZero.h"
#include "erase/WipeFile.h"
#include "platform/SystemError.h"

namespace {

// The bounds of a batch, and the time a batch's write should take: long enough that a write
// moves much at once, short enough that the next chunk's abort check comes soon (the bytes are
// made while the last batch is written, so the longest wait for a check is one batch's write:
// 64 KiB take 30 ms at 2 MB/s, an old memory card's pace).
constexpr int64_t kSmallestBatch = 64 << 10;
constexpr int64_t kFirstBatch = 256 << 10;
constexpr int64_t kLargestBatch = 8 << 20;
constexpr double kFastestWrite = 0.010;
constexpr double kSlowestWrite = 0.030;
// Every batch is a whole number of the largest alignment a file asks for.
constexpr size_t kBatchAlignment = 4096;

}  // namespace

// A buffer that grows, keeping its bytes, and clears what it ever held before it goes.
class TPassWriter::TBuffer {
public:
    explicit TBuffer(size_t boundary) : alignment_(boundary) {}
    ~TBuffer() { Release(); }
    TBuffer(const TBuffer&) = delete;
    TBuffer& operator=(const TBuffer&) = delete;

    uint8_t* Bytes() const { return bytes_; }

    // Room for at least size bytes, keeping the first kept ones.
    void Reserve(size_t size, size_t kept) {
        if (size <= capacity_) {
            return;
        }
        const size_t largest = static_cast<size_t>(kLargestBatch + WipeChunkSize);
        size_t capacity = std::min(std::max(size, 2 * capacity_), std::max(size, largest));
        capacity = (capacity + alignment_ - 1) / alignment_ * alignment_;
        auto* grown = static_cast<uint8_t*>(::operator new(capacity, std::align_val_t(alignment_)));
        if (kept > 0) {
            std::memcpy(grown, bytes_, kept);
        }
        Release();
        bytes_ = grown;
        capacity_ = capacity;
    }

private:
    void Release() {
        if (bytes_ != nullptr) {
            SecureZero(bytes_, capacity_);
            ::operator delete(bytes_, std::align_val_t(alignment_));
            bytes_ = nullptr;
        }
    }

    size_t alignment_;
    size_t capacity_ = 0;
    uint8_t* bytes_ = nullptr;
};

TPassWriter::TBuffers::TBuffers(size_t alignment) {
    const size_t boundary = std::max(kBatchAlignment, alignment);
    buffers_[0] = std::make_unique<TBuffer>(boundary);
    buffers_[1] = std::make_unique<TBuffer>(boundary);
}

TPassWriter::TBuffers::~TBuffers() = default;

uint8_t* TPassWriter::TBuffers::Room(int index, size_t size) {
    TBuffer& buffer = *buffers_[index];
    buffer.Reserve(size, 0);
    return buffer.Bytes();
}

TPassWriter::TPassWriter(platform::OpenFile& file, TBuffers& buffers, bool background)
    : file_(file), background_(background), buffers_(buffers), batch_(kFirstBatch) {}

TPassWriter::~TPassWriter() {
    if (writer_.joinable()) {
        {
            const std::lock_guard guard(lock_);
            stop_ = true;
        }
        changed_.notify_all();
        writer_.join();
    }
}

uint8_t* TPassWriter::Next(int64_t count) {
    const int64_t batch = batch_;
    if (filled_ >= batch) {
        Submit(batch, false);
    }
    TBuffer& buffer = *buffers_.buffers_[current_];
    buffer.Reserve(static_cast<size_t>(filled_ + count), static_cast<size_t>(filled_));
    uint8_t* room = buffer.Bytes() + filled_;
    filled_ += count;
    return room;
}

void TPassWriter::Finish() {
    if (filled_ > 0) {
        Submit(filled_, true);
    }
    WaitUntilIdle();
    ThrowIfFailed();
}

// Hands the first count bytes of the current buffer over to be written, and goes on in the
// other buffer with what is left beyond them.
void TPassWriter::Submit(int64_t count, bool last) {
    WaitUntilIdle();
    ThrowIfFailed();
    TBuffer& full = *buffers_.buffers_[current_];
    TBuffer& next = *buffers_.buffers_[1 - current_];
    const int64_t rest = filled_ - count;
    if (rest > 0) {
        next.Reserve(static_cast<size_t>(rest), 0);
        std::memcpy(next.Bytes(), full.Bytes() + count, static_cast<size_t>(rest));
    }
    // The last batch of a pass that never needed the thread is written here: starting one only
    // to wait for it would cost more than it saves, above all on small files.
    if (background_ && (!last || writer_.joinable())) {
        {
            const std::lock_guard guard(lock_);
            jobBytes_ = full.Bytes();
            jobCount_ = count;
            jobPosition_ = position_;
            busy_ = true;
        }
        if (!writer_.joinable()) {
            writer_ = std::thread(&TPassWriter::WriterLoop, this);
        } else {
            changed_.notify_all();
        }
    } else {
        const auto start = std::chrono::steady_clock::now();
        error_ = WriteAll(full.Bytes(), count, position_);
        Adapt(count,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    current_ = 1 - current_;
    position_ += count;
    filled_ = rest;
}

void TPassWriter::WaitUntilIdle() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return !busy_; });
}

void TPassWriter::ThrowIfFailed() const {
    if (error_ != 0) {
        throw EWipeError(error_);
    }
}

void TPassWriter::WriterLoop() {
    std::unique_lock guard(lock_);
    for (;;) {
        changed_.wait(guard, [this] { return busy_ || stop_; });
        if (!busy_) {
            return;
        }
        const uint8_t* bytes = jobBytes_;
        const int64_t count = jobCount_;
        const int64_t position = jobPosition_;
        guard.unlock();
        const auto start = std::chrono::steady_clock::now();
        const int error = WriteAll(bytes, count, position);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        guard.lock();
        error_ = error;
        Adapt(count, seconds);
        busy_ = false;
        changed_.notify_all();
    }
}

int TPassWriter::WriteAll(const uint8_t* bytes, int64_t count, int64_t position) {
    int64_t done = 0;
    int failedWrites = 0;
    while (done < count) {
        const int64_t written = file_.WriteAt(bytes + done, count - done, position + done);
        if (written > 0) {
            done += written;
            failedWrites = 0;
            continue;
        }
        // A write that moves nothing would otherwise be retried forever on a failing device.
        if (++failedWrites >= WipeWriteAttempts) {
            return written < 0 ? file_.LastError() : platform::IoErrorCode();
        }
    }
    return 0;
}

// Only full batches tell the disk's pace; the size moves by halves and doubles between its
// bounds, staying a whole number of the alignment.
void TPassWriter::Adapt(int64_t count, double seconds) {
    const int64_t batch = batch_;
    if (count != batch) {
        return;
    }
    if (seconds < kFastestWrite && batch < kLargestBatch) {
        batch_ = batch * 2;
    } else if (seconds > kSlowestWrite && batch > kSmallestBatch) {
        batch_ = batch / 2;
    }
}
