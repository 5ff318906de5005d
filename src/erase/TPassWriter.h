#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/FileSystem.h"

// Takes the bytes of one overwrite pass in order, chunk by chunk, and writes them to the file in
// large writes whose buffer, position and length suit the file's transfer alignment, so that
// they can go to the disk at its own speed. In the background mode the writes run on a thread
// of their own, and the next bytes are made while the disk takes the last ones; a batch is as
// large as the disk writes in a few tens of milliseconds, so that whoever makes the bytes never
// waits long on it.
class TPassWriter {
public:
    class TBuffers;

    TPassWriter(platform::OpenFile& file, TBuffers& buffers, bool background);
    ~TPassWriter();
    TPassWriter(const TPassWriter&) = delete;
    TPassWriter& operator=(const TPassWriter&) = delete;

    // Room for the next count bytes of the pass (at most WipeChunkSize), which the caller fills
    // before the next call. May first wait for an earlier write, and raises EWipeError when one
    // failed.
    uint8_t* Next(int64_t count);
    // Writes every byte taken so far and waits for all writes. Raises EWipeError on the first
    // failure.
    void Finish();

private:
    class TBuffer;

    void Submit(int64_t count, bool last);
    void WaitUntilIdle();
    void ThrowIfFailed() const;
    void WriterLoop();
    // Writes count bytes at position, as many calls as it takes; 0 or the error code.
    int WriteAll(const uint8_t* bytes, int64_t count, int64_t position);
    void Adapt(int64_t count, double seconds);

    platform::OpenFile& file_;
    const bool background_;
    TBuffers& buffers_;
    int current_ = 0;
    int64_t filled_ = 0;          // bytes in the current buffer
    int64_t position_ = 0;        // where the current buffer's first byte goes
    std::atomic<int64_t> batch_;  // bytes handed over at a time; the writes set it

    std::thread writer_;
    std::mutex lock_;
    std::condition_variable changed_;
    bool busy_ = false;  // a batch is being written
    bool stop_ = false;
    const uint8_t* jobBytes_ = nullptr;
    int64_t jobCount_ = 0;
    int64_t jobPosition_ = 0;
    int error_ = 0;
};

// The two batch buffers of the passes over one file, kept from pass to pass. They grow to what
// the file needs, up to the largest batch, and are cleared before they go: they may hold bytes
// read back from the file.
class TPassWriter::TBuffers {
public:
    explicit TBuffers(size_t alignment);
    ~TBuffers();
    TBuffers(const TBuffers&) = delete;
    TBuffers& operator=(const TBuffers&) = delete;

    // Buffer 0 or 1 with room for at least size bytes, aligned as the writes are; what it held
    // before is not kept. Only between passes: a pass writes from both.
    uint8_t* Room(int index, size_t size);

private:
    friend class TPassWriter;
    std::unique_ptr<TBuffer> buffers_[2];
};
