#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "erase/WipeMethods.h"
#include "platform/FileSystem.h"

// Every pass works through the file in chunks of this length; the last chunk is the remainder.
inline constexpr int64_t WipeChunkSize = 65537;

// A write that moves nothing is tried again this many times in all before the file fails.
inline constexpr int WipeWriteAttempts = 3;

// The failure of one file, worded with the system's text for the error code.
class EWipeError : public std::runtime_error {
public:
    explicit EWipeError(int code);
    // A failure worded by the program itself; the code stands for its kind.
    EWipeError(int code, const std::string& message);
    int Code() const { return code_; }

private:
    int code_;
};

// What WipeFile works with: the file system and the clock that seeds the random passes.
struct TWipeEnvironment {
    platform::FileSystem& files;
    std::function<uint32_t()> utcMillisecondsOfDay;
};
const TWipeEnvironment& SystemWipeEnvironment();

// What WipeFile tells while it works, on the thread it runs on, so that a front end can show how
// far a large file has come. Every call has a do-nothing default.
class TWipeProgress {
public:
    virtual ~TWipeProgress() = default;
    // A pass begins, counted from 1; the read-back of the last pass counts as one pass more.
    virtual void PassStarted(int /*pass*/) {}
    // Bytes of the current pass made and handed to the disk, or read back and compared.
    virtual void BytesDone(int64_t /*count*/) {}
};

// Overwrites the file in place with the passes of the method, forcing each pass to the medium,
// then deletes it. With verifyLastPass the last pass is read back from the disk (not from the
// page cache) before the file is deleted and compared with what was written; a difference or a
// failed read fails the file ("verification failed at byte N", counting from 0), which stays. A
// symbolic link or a special file is removed as an entry: nothing is written through it. Every
// failure, the user's abort through the abort-check hook included, raises EWipeError; the file then
// stays, holding whatever the completed chunks wrote. A value that names no method is refused
// (platform::InvalidErrorCode()) before anything is touched. Returns true.
bool WipeFile(const std::string& fileName, TWipeMethod method);
bool WipeFile(const std::string& fileName, TWipeMethod method, const TWipeEnvironment& environment,
              bool verifyLastPass = false, TWipeProgress* progress = nullptr);
