#include "erase/WipeFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "erase/AbortCheck.h"
#include "erase/TPassWriter.h"
#include "erase/TRandomChunkSource.h"
#include "platform/Clock.h"
#include "platform/SystemError.h"

namespace {

// What a finished pass wrote, so that its complement is made without reading the file back: the
// fill value, or the seed of every random chunk (as runs: the chunks written within one tick of
// the clock share theirs), and whether the bytes are the complement of those.
struct TPassRecord {
    enum class TSource { None, Fill, Random };
    TSource source = TSource::None;
    uint8_t value = 0;
    std::vector<std::pair<uint32_t, int64_t>> seedRuns;  // seed, number of chunks
    bool complemented = false;
    int64_t length = 0;  // of the file the pass went through

    void AddSeed(uint32_t seed) {
        if (seedRuns.empty() || seedRuns.back().first != seed) {
            seedRuns.emplace_back(seed, 0);
        }
        ++seedRuns.back().second;
    }
};

// Makes the bytes of a recorded pass again, chunk by chunk from the first.
class TPassReplay {
public:
    TPassReplay(const TPassRecord& record, TRandomChunkSource& random)
        : record_(record), random_(random) {}

    void NextChunk(uint8_t* out, int64_t count) {
        if (record_.source == TPassRecord::TSource::Fill) {
            std::memset(out, record_.value, static_cast<size_t>(count));
        } else {
            std::memcpy(out, random_.Bytes(NextSeed()), static_cast<size_t>(count));
        }
        if (record_.complemented) {
            Complement(out, count);
        }
    }

    // Eight bytes at a time: a complement pass must keep up with the disk.
    static void Complement(uint8_t* bytes, int64_t count) {
        int64_t i = 0;
        for (; i + 8 <= count; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            word = ~word;
            std::memcpy(bytes + i, &word, sizeof word);
        }
        for (; i < count; ++i) {
            bytes[i] = static_cast<uint8_t>(~bytes[i]);
        }
    }

private:
    uint32_t NextSeed() {
        while (run_ < record_.seedRuns.size() && used_ == record_.seedRuns[run_].second) {
            ++run_;
            used_ = 0;
        }
        // More chunks than the pass had: the file is not the one the pass went through.
        if (run_ == record_.seedRuns.size()) {
            throw EWipeError(platform::IoErrorCode());
        }
        ++used_;
        return record_.seedRuns[run_].first;
    }

    const TPassRecord& record_;
    TRandomChunkSource& random_;
    size_t run_ = 0;
    int64_t used_ = 0;
};

// The chunk loop that every pass shares. makeChunk(position, count, out) puts the count bytes
// to write at position into out. The length is asked for again before every chunk, and every
// write lies inside it, so the file never grows. Returns the length the pass went through.
template <typename MakeChunk>
int64_t OverwritePass(platform::OpenFile& file, TPassWriter::TBuffers& buffers,
                      TWipeProgress& progress, bool background, MakeChunk makeChunk) {
    TPassWriter writer(file, buffers, background);
    int64_t done = 0;
    try {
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
            makeChunk(done, chunk, writer.Next(chunk));
            done += chunk;
            progress.BytesDone(chunk);
        }
    } catch (...) {
        // A stopped pass still writes the chunks it made before the stop, as far as it can:
        // the file holds what the pass got to.
        try {
            writer.Finish();
        } catch (const EWipeError&) {
        }
        throw;
    }
    writer.Finish();
    // Without this the disk's cache (or the page cache, where direct writes are refused) would
    // hold the pass, the next pass would overwrite it there, and only the last pass would ever
    // reach the medium.
    if (done > 0 && !file.SyncData()) {
        throw EWipeError(file.LastError());
    }
    return done;
}

class TPassRunner {
public:
    TPassRunner(platform::OpenFile& file, const TWipeEnvironment& environment,
                TWipeProgress& progress)
        : file_(file),
          progress_(progress),
          clock_(environment.utcMillisecondsOfDay),
          buffers_(file.TransferAlignment()) {}
    ~TPassRunner() = default;
    TPassRunner(const TPassRunner&) = delete;
    TPassRunner& operator=(const TPassRunner&) = delete;

    void Random() {
        TPassRecord record;
        record.source = TPassRecord::TSource::Random;
        record.length = OverwritePass(
            file_, buffers_, progress_, true, [&](int64_t, int64_t count, uint8_t* out) {
                const uint32_t seed = clock_();
                std::memcpy(out, random_.Bytes(seed), static_cast<size_t>(count));
                record.AddSeed(seed);
            });
        last_ = std::move(record);
    }

    void Fill(uint8_t value) {
        TPassRecord record;
        record.source = TPassRecord::TSource::Fill;
        record.value = value;
        record.length = OverwritePass(file_, buffers_, progress_, true,
                                      [&](int64_t, int64_t count, uint8_t* out) {
                                          std::memset(out, value, static_cast<size_t>(count));
                                      });
        last_ = std::move(record);
    }

    // The complement of what the file holds: of the last pass as it was written when there is
    // one over the same length, else of the bytes read back.
    void Complement() {
        const int64_t length = file_.Length();
        if (last_.source != TPassRecord::TSource::None && length == last_.length) {
            TPassReplay replay(last_, random_);
            OverwritePass(file_, buffers_, progress_, true,
                          [&](int64_t, int64_t count, uint8_t* out) {
                              replay.NextChunk(out, count);
                              TPassReplay::Complement(out, count);
                          });
            last_.complemented = !last_.complemented;
            return;
        }
        // Read and write take turns here: both go through the one file, one at a time.
        OverwritePass(
            file_, buffers_, progress_, false, [&](int64_t position, int64_t count, uint8_t* out) {
                // What cannot be read back cannot be complemented: writing the complement of stale
                // buffer contents would claim a pass that did not happen.
                const int64_t read = file_.ReadAt(out, count, position);
                if (read != count) {
                    throw EWipeError(read < 0 ? file_.LastError() : platform::IoErrorCode());
                }
                TPassReplay::Complement(out, count);
            });
        last_ = TPassRecord{};
    }

    // Reads the file back in large aligned reads, which go past the page cache where the file
    // system allows it (and the flush has dropped the cached pages where it does not), and
    // compares every byte with the last pass as it was written.
    void VerifyLastPass() {
        const int64_t length = file_.Length();
        if (length < 0) {
            throw EWipeError(file_.LastError());
        }
        // Every method ends with a fill or a random pass, so the last pass is on record.
        if (last_.source == TPassRecord::TSource::None || length != last_.length) {
            throw EWipeError(platform::IoErrorCode(),
                             "verification failed: the file changed during the erase");
        }
        TPassReplay replay(last_, random_);
        uint8_t* read = buffers_.Room(0, static_cast<size_t>(kVerifyBatch));
        uint8_t* expected = buffers_.Room(1, static_cast<size_t>(WipeChunkSize));
        int64_t expectedFrom = 0;  // the file position of expected[0]
        int64_t expectedCount = 0;
        for (int64_t position = 0; position < length;) {
            CheckAbort();
            const int64_t wanted = std::min(kVerifyBatch, length - position);
            const int64_t got = file_.ReadAt(read, kVerifyBatch, position);
            if (got <= 0) {
                const int code = got < 0 ? file_.LastError() : platform::IoErrorCode();
                throw EWipeError(code, "verification failed at byte " + std::to_string(position) +
                                           ": " + platform::SystemErrorText(code));
            }
            const int64_t count = std::min(got, wanted);
            for (int64_t i = 0; i < count;) {
                if (position + i == expectedFrom + expectedCount) {
                    expectedFrom += expectedCount;
                    expectedCount = std::min(WipeChunkSize, length - expectedFrom);
                    replay.NextChunk(expected, expectedCount);
                }
                const int64_t offset = position + i - expectedFrom;
                const int64_t span = std::min(count - i, expectedCount - offset);
                if (std::memcmp(read + i, expected + offset, static_cast<size_t>(span)) != 0) {
                    int64_t at = 0;
                    while (read[i + at] == expected[offset + at]) {
                        ++at;
                    }
                    throw EWipeError(
                        platform::IoErrorCode(),
                        "verification failed at byte " + std::to_string(position + i + at));
                }
                i += span;
            }
            position += count;
            progress_.BytesDone(count);
        }
    }

private:
    // Reads of the verification: large, a whole number of any transfer alignment, and short
    // enough that the abort check before each comes soon on a slow disk.
    static constexpr int64_t kVerifyBatch = 1 << 20;

    platform::OpenFile& file_;
    TWipeProgress& progress_;
    const std::function<uint32_t()>& clock_;
    TRandomChunkSource random_{static_cast<size_t>(WipeChunkSize)};
    TPassWriter::TBuffers buffers_;
    TPassRecord last_;
};

void RunPasses(platform::OpenFile& file, TWipeMethod method, const TWipeEnvironment& environment,
               bool verifyLastPass, TWipeProgress& progress) {
    TPassRunner runner(file, environment, progress);
    int number = 0;
    for (const TWipePass& pass : PassesOf(method)) {
        progress.PassStarted(++number);
        switch (pass.kind) {
            case TPassKind::Random:
                runner.Random();
                break;
            case TPassKind::Complement:
                runner.Complement();
                break;
            case TPassKind::Fill:
                runner.Fill(pass.value);
                break;
        }
    }
    if (verifyLastPass) {
        progress.PassStarted(++number);
        runner.VerifyLastPass();
    }
}

// The code of a failure inside the passes that is not the file layer's own: anything the
// abort-check hook raised (the user's stop above all) is "operation cancelled".
int FailureCode() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return platform::CancelledErrorCode();
    }
}

}  // namespace

EWipeError::EWipeError(int code)
    : std::runtime_error(platform::SystemErrorText(code)), code_(code) {}

EWipeError::EWipeError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

const TWipeEnvironment& SystemWipeEnvironment() {
    static const TWipeEnvironment environment{platform::LocalFileSystem(),
                                              platform::UtcMillisecondsOfDay};
    return environment;
}

bool WipeFile(const std::string& fileName, TWipeMethod method) {
    return WipeFile(fileName, method, SystemWipeEnvironment());
}

bool WipeFile(const std::string& fileName, TWipeMethod method, const TWipeEnvironment& environment,
              bool verifyLastPass, TWipeProgress* progress) {
    // Without a method there would be no pass, and deleting the file then would pass an
    // unoverwritten file off as erased.
    if (PassesOf(method).empty()) {
        throw EWipeError(platform::InvalidErrorCode());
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
        TWipeProgress silent;
        RunPasses(*file, method, environment, verifyLastPass,
                  progress != nullptr ? *progress : silent);
    } catch (const EWipeError&) {
        file.reset();
        throw;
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
