#include "erase/WipeFile.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <vector>

#include "erase/AbortCheck.h"
#include "erase/SecureZero.h"
#include "erase/TRandomChunkSource.h"
#include "platform/Clock.h"
#include "platform/SystemError.h"

namespace {

// The buffers of one WipeFile call. They may hold bytes read back from the file, so they are
// cleared when the call ends, however it ends.
class TPassBuffers {
public:
    TPassBuffers() : work_(static_cast<size_t>(WipeChunkSize)), random_(work_.size()) {}
    ~TPassBuffers() { SecureZero(work_.data(), work_.size()); }
    TPassBuffers(const TPassBuffers&) = delete;
    TPassBuffers& operator=(const TPassBuffers&) = delete;

    uint8_t* Work() { return work_.data(); }
    TRandomChunkSource& Random() { return random_; }

private:
    std::vector<uint8_t> work_;
    TRandomChunkSource random_;
};

// The chunk loop that every pass shares. prepareChunk(position, length) returns the bytes to
// write at position. The length is asked for again before every chunk, and every write lies
// inside it, so the file never grows.
template <typename PrepareChunk>
void OverwritePass(platform::OpenFile& file, PrepareChunk prepareChunk) {
    int64_t done = 0;
    int failedWrites = 0;
    for (;;) {
        const int64_t length = file.Length();
        if (length < 0) {
            throw EWipeError(file.LastError());
        }
        if (done >= length) {
            break;
        }
        CheckAbort();
        const int64_t chunk = std::min(WipeChunkSize, length - done);
        const int64_t written = file.WriteAt(prepareChunk(done, chunk), chunk, done);
        if (written > 0) {
            done += written;
            failedWrites = 0;
            continue;
        }
        // A write that moves nothing would otherwise be retried forever on a failing device.
        if (++failedWrites >= WipeWriteAttempts) {
            throw EWipeError(written < 0 ? file.LastError() : platform::IoErrorCode());
        }
    }
    // Without this the page cache would hold the pass, the next pass would overwrite it in
    // memory, and only the last pass would ever reach the medium.
    if (done > 0 && !file.SyncData()) {
        throw EWipeError(file.LastError());
    }
}

void RandomPass(platform::OpenFile& file, TPassBuffers& buffers,
                const std::function<uint32_t()>& clock) {
    OverwritePass(file, [&](int64_t, int64_t) { return buffers.Random().Bytes(clock()); });
}

void ComplementPass(platform::OpenFile& file, TPassBuffers& buffers) {
    uint8_t* buffer = buffers.Work();
    OverwritePass(file, [&](int64_t position, int64_t chunk) {
        // What cannot be read back cannot be complemented: writing the complement of stale
        // buffer contents would claim a pass that did not happen.
        const int64_t read = file.ReadAt(buffer, chunk, position);
        if (read != chunk) {
            throw EWipeError(read < 0 ? file.LastError() : platform::IoErrorCode());
        }
        for (int64_t i = 0; i < chunk; ++i) {
            buffer[i] = static_cast<uint8_t>(~buffer[i]);
        }
        return buffer;
    });
}

void FillPass(platform::OpenFile& file, TPassBuffers& buffers, uint8_t value) {
    uint8_t* buffer = buffers.Work();
    std::fill_n(buffer, WipeChunkSize, value);
    OverwritePass(file, [&](int64_t, int64_t) { return buffer; });
}

void RunPasses(platform::OpenFile& file, TWipeMethod method, const TWipeEnvironment& environment) {
    TPassBuffers buffers;
    for (const TWipePass& pass : PassesOf(method)) {
        switch (pass.kind) {
            case TPassKind::Random:
                RandomPass(file, buffers, environment.utcMillisecondsOfDay);
                break;
            case TPassKind::Complement:
                ComplementPass(file, buffers);
                break;
            case TPassKind::Fill:
                FillPass(file, buffers, pass.value);
                break;
        }
    }
}

// The code every failure inside the passes is reported with: the file layer's own, or, for
// anything the abort-check hook raised (the user's stop above all), "operation cancelled".
int FailureCode() {
    try {
        throw;
    } catch (const EWipeError& error) {
        return error.Code();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return platform::CancelledErrorCode();
    }
}

}  // namespace

EWipeError::EWipeError(int code)
    : std::runtime_error(platform::SystemErrorText(code)), code_(code) {}

const TWipeEnvironment& SystemWipeEnvironment() {
    static const TWipeEnvironment environment{platform::LocalFileSystem(),
                                              platform::UtcMillisecondsOfDay};
    return environment;
}

bool WipeFile(const std::string& fileName, TWipeMethod method) {
    return WipeFile(fileName, method, SystemWipeEnvironment());
}

bool WipeFile(const std::string& fileName, TWipeMethod method,
              const TWipeEnvironment& environment) {
    // Without a method there would be no pass, and deleting the file then would pass an
    // unoverwritten file off as erased.
    if (PassesOf(method).empty()) {
        throw EWipeError(EINVAL);
    }
    platform::FileSystem& files = environment.files;
    platform::EntryInfo entry;
    if (const int error = files.QueryEntry(fileName, entry)) {
        throw EWipeError(error);
    }
    // A link's target and a device's contents are not the entry's own data: only the entry goes.
    if (entry.kind == platform::EntryKind::SymbolicLink ||
        entry.kind == platform::EntryKind::Special) {
        if (const int error = files.RemoveFile(fileName)) {
            throw EWipeError(error);
        }
        return true;
    }

    std::unique_ptr<platform::OpenFile> file;
    if (const int error = files.OpenForOverwrite(fileName, file)) {
        throw EWipeError(error);
    }
    try {
        RunPasses(*file, method, environment);
    } catch (...) {
        file.reset();
        throw EWipeError(FailureCode());
    }
    file.reset();

    files.ResetAttributes(fileName);
    // An overwritten file that is still there has not been erased: say so.
    if (const int error = files.RemoveFile(fileName)) {
        throw EWipeError(error);
    }
    return true;
}
