/*
 * Tests WipeFile against a FaultyFileSystem that records each pass's writes, injects write, read,
 * sync and remove errors, growth and corrupted read-back, and counts reads and write attempts.
 * WipeFileTest joins that file system, a seed function fixed at kSeed and an AbortHookScript into
 * one TWipeEnvironment. Failure turns a thrown EWipeError into its message. Tests compare each
 * recorded pass with PassesOf for the method, check the 65537-byte chunking and hook calls,
 * verification by read-back, refusals that write nothing, and that links and special files lose
 * only their entry.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "erase/WipeFile.h"
#include "support/AbortHookScript.h"
#include "support/FaultyFileSystem.h"
#include "support/Links.h"
#include "support/ReferenceRandom.h"
#include "support/SystemCodes.h"
#include "support/TempDir.h"

namespace {

constexpr uint32_t kSeed = 45'296'789;  // 12:34:56.789 UTC

class WipeFileTest : public ::testing::Test {
protected:
    // The failure text WipeFile raised, or "" when it succeeded.
    std::string Failure(const std::string& path, TWipeMethod method) {
        try {
            // A false return is recorded as a test failure but still yields ""; only an exception
            // produces text.
            EXPECT_TRUE(WipeFile(path, method, environment));
        } catch (const EWipeError& error) {
            return error.what();
        }
        return "";
    }

    TempDir dir;
    FaultyFileSystem files;
    // The seed function always returns kSeed, so ReferenceRandomBytes(kSeed, ...) reproduces every
    // random chunk.
    TWipeEnvironment environment{files, [] { return kSeed; }};
    AbortHookScript hook;
};

// What one pass wrote, laid out as the file; also checks that every write stayed inside it.
std::vector<uint8_t> Contents(const FaultyFileSystem::Pass& pass, size_t size) {
    // Bytes no write reached stay zero, and a later write at the same position replaces an earlier
    // one.
    std::vector<uint8_t> contents(size);
    for (const auto& write : pass) {
        EXPECT_LE(write.position + static_cast<int64_t>(write.bytes.size()),
                  static_cast<int64_t>(size));
        std::copy(write.bytes.begin(), write.bytes.end(), contents.begin() + write.position);
    }
    return contents;
}

class WipeFileMethodTest : public WipeFileTest, public ::testing::WithParamInterface<int> {};

// A file of 65538 bytes: every pass is one chunk of 65537 bytes and one of a single byte, and
// writes exactly what its kind says, over the whole file and nothing beyond it.
TEST_P(WipeFileMethodTest, EveryPassWritesWhatItsKindSays) {
    const auto method = static_cast<TWipeMethod>(GetParam());
    constexpr size_t kSize = 65538;
    const std::string path = dir.WriteFile("victim", Pattern(kSize));

    EXPECT_EQ(Failure(path, method), "");

    const auto expected = PassesOf(method);
    ASSERT_EQ(files.passes.size(), expected.size());
    // previous starts as the original pattern and then takes each pass's written contents, because
    // a complement pass inverts whatever the pass before it left.
    std::vector<uint8_t> previous = Pattern(kSize);
    const std::vector<uint8_t> random = ReferenceRandomBytes(kSeed, 65537);
    for (size_t p = 0; p < expected.size(); ++p) {
        const auto& pass = files.passes[p];
        size_t written = 0;
        for (const auto& write : pass) {
            written += write.bytes.size();
        }
        EXPECT_EQ(written, kSize) << "pass " << p;
        const std::vector<uint8_t> contents = Contents(pass, kSize);
        std::vector<uint8_t> wanted(kSize);
        switch (expected[p].kind) {
            case TPassKind::Fill:
                wanted.assign(kSize, expected[p].value);
                break;
            case TPassKind::Complement:
                for (size_t i = 0; i < kSize; ++i) {
                    wanted[i] = static_cast<uint8_t>(~previous[i]);
                }
                break;
            case TPassKind::Random:
                // Both chunks fall within one tick of the clock, so both start with the same
                // bytes.
                std::copy(random.begin(), random.end(), wanted.begin());
                wanted[65537] = random[0];
                break;
        }
        EXPECT_EQ(contents, wanted) << "pass " << p;
        previous = contents;
    }
    // The hook runs once per chunk: two chunks times the number of passes.
    EXPECT_EQ(hook.calls, static_cast<int>(2 * expected.size()));
    EXPECT_FALSE(PathExists(path));
}

// The parameter is cast to TWipeMethod, so 0 to 4 runs each of these five method values once.
INSTANTIATE_TEST_SUITE_P(AllMethods, WipeFileMethodTest, ::testing::Values(0, 1, 2, 3, 4));

// The complement is of what the file holds: when another program made it longer after the
// first pass, the second pass complements the first pass's bytes and the appended ones alike.
TEST_F(WipeFileTest, AFileThatGrewIsComplementedFromWhatItHolds) {
    constexpr size_t kSize = 65538;
    files.growthPerPass = 10;
    const std::string path = dir.WriteFile("growing", Pattern(kSize));
    EXPECT_EQ(Failure(path, wmDoD), "");
    ASSERT_EQ(files.passes.size(), 3u);
    // Pass 0 covered the original 65538 bytes, and growth then appended ten 'G' bytes. Inverting
    // pass 1 over those 65548 bytes must give back exactly what the file held.
    std::vector<uint8_t> held = Contents(files.passes[0], kSize);
    held.insert(held.end(), 10, 'G');
    std::vector<uint8_t> complement = Contents(files.passes[1], held.size());
    for (uint8_t& byte : complement) {
        byte = static_cast<uint8_t>(~byte);
    }
    EXPECT_EQ(complement, held);
}

// Read back from the disk, the last pass of every method matches what was written, across
// chunks and read batches; without verification nothing is read at all.
TEST_F(WipeFileTest, VerificationPassesACleanErase) {
    for (const TWipeMethodInfo& info : WipeMethods()) {
        // 3 × 65537 + 5 bytes is three full chunks and a 5-byte tail, so read-back crosses chunk
        // ends. The file of 5 MiB plus 3 bytes below also spans several read batches.
        const std::string path = dir.WriteFile("clean", Pattern(3 * 65537 + 5));
        // reads is reset for each method, so a count above zero shows that this method's erase was
        // read back.
        files.reads = 0;
        EXPECT_TRUE(WipeFile(path, info.method, environment, true)) << info.name;
        EXPECT_GT(files.reads, 0) << info.name;
        EXPECT_FALSE(PathExists(path)) << info.name;
    }
    const std::string large = dir.WriteFile("large", Pattern((5 << 20) + 3));
    EXPECT_TRUE(WipeFile(large, wmGOST, environment, true));
    EXPECT_FALSE(PathExists(large));

    const std::string unverified = dir.WriteFile("unverified", Pattern(3 * 65537 + 5));
    files.reads = 0;
    EXPECT_TRUE(WipeFile(unverified, wmDoD, environment));
    EXPECT_EQ(files.reads, 0);
}

// A byte that reads back other than it was written fails the file with its offset, and the
// file stays; so does a read that fails.
TEST_F(WipeFileTest, VerificationCatchesACorruptedOrFailedReadBack) {
    constexpr int64_t kSize = (5 << 20) + 3;
    // Corruption is placed at the first byte, at the start of the second chunk, at the 4 MiB mark
    // and at the last byte. A fresh FaultyFileSystem per case keeps earlier faults and counters
    // out.
    for (const int64_t at : {int64_t{0}, int64_t{65537}, int64_t{4 << 20}, kSize - 1}) {
        FaultyFileSystem faulty;
        faulty.corruptByteAt = at;
        const TWipeEnvironment faultyEnvironment{faulty, [] { return kSeed; }};
        const std::string path = dir.WriteFile("corrupted", Pattern(kSize));
        std::string message;
        try {
            WipeFile(path, wmDoD, faultyEnvironment, true);
        } catch (const EWipeError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, "verification failed at byte " + std::to_string(at));
        EXPECT_TRUE(PathExists(path)) << at;
    }
    FaultyFileSystem faulty;
    faulty.readError = platform::IoErrorCode();
    const TWipeEnvironment faultyEnvironment{faulty, [] { return kSeed; }};
    const std::string path = dir.WriteFile("unreadable", Pattern(1000));
    std::string message;
    try {
        WipeFile(path, wmVSITR, faultyEnvironment, true);
    } catch (const EWipeError& error) {
        message = error.what();
    }
    // A failed read reports offset 0 followed by the system text for the error.
    EXPECT_EQ(message, "verification failed at byte 0: " + codes::Text(platform::IoErrorCode()));
    EXPECT_TRUE(PathExists(path));
}

TEST_F(WipeFileTest, AValueThatNamesNoMethodIsRefusedAndTheFileStays) {
    const std::string path = dir.WriteFile("victim", Pattern(1000));
    const std::string refusal = codes::Text(platform::InvalidErrorCode());
    const std::vector<int> noMethods = {5, 7, 128, 255};
    // Refusal comes before any write, so writeAttempts stays 0 and the pattern is intact after all
    // four values.
    for (const int method : noMethods) {
        EXPECT_EQ(Failure(path, static_cast<TWipeMethod>(method)), refusal) << method;
    }
    EXPECT_EQ(files.writeAttempts, 0);
    EXPECT_EQ(ReadBytes(path), Pattern(1000));

    // A link is not removed either.
    const std::string link = dir / "link";
    MAKE_LINK_OR_SKIP(path, link);
    for (const int method : noMethods) {
        EXPECT_EQ(Failure(link, static_cast<TWipeMethod>(method)), refusal) << method;
    }
    EXPECT_TRUE(PathExists(link));
    EXPECT_EQ(ReadBytes(path), Pattern(1000));
}

TEST_F(WipeFileTest, ChunkCountsFollowTheLength) {
    struct Case {
        size_t size;
        TWipeMethod method;
        int chunksPerPass;
    };
    // Chunks per pass is size / 65537 rounded up: 1 byte and exactly 65537 bytes each need one
    // chunk, 2 × 65537 + 5 needs three, and 0 bytes needs none.
    for (const Case& c : {Case{0, wmGutmann, 0}, Case{1, wmGOST, 1}, Case{65537, wmDoD, 1},
                          Case{2 * 65537 + 5, wmGOST, 3}, Case{2 * 65537 + 5, wmGutmann, 3}}) {
        files.passes.clear();
        hook.calls = 0;
        const std::string path = dir.WriteFile("sized", Pattern(c.size));
        EXPECT_EQ(Failure(path, c.method), "");
        // A file of length 0 has no chunk: nothing is written and the hook is never called.
        EXPECT_EQ(hook.calls, c.chunksPerPass * static_cast<int>(PassesOf(c.method).size()));
        EXPECT_EQ(files.passes.size(), c.size == 0 ? 0u : PassesOf(c.method).size());
        EXPECT_FALSE(PathExists(path)) << c.size;
    }
}

TEST_F(WipeFileTest, ReadOnlyFileIsRefusedAndUntouched) {
    const std::string path = dir.WriteFile("readonly", Pattern(1000));
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // With no owner write bit, the refusal is access denied before any write is attempted.
    EXPECT_EQ(Failure(path, wmDoD), codes::Text(codes::kAccessDenied));
    EXPECT_EQ(files.writeAttempts, 0);
    EXPECT_EQ(ReadBytes(path), Pattern(1000));
}

TEST_F(WipeFileTest, AbortInTheMiddleOfAPassLeavesThePartlyOverwrittenFile) {
    const std::string path = dir.WriteFile("big", Pattern(3 * 65537));
    // The second hook call cancels. The expected contents show it comes before the second chunk of
    // the first pass is written, so only the first 65537 bytes hold VSITR's first-pass zeros and
    // the rest keeps the pattern.
    hook.abortAtCall = 2;
    EXPECT_EQ(Failure(path, wmVSITR), codes::Text(platform::CancelledErrorCode()));
    std::vector<uint8_t> expected = Pattern(3 * 65537);
    std::fill_n(expected.begin(), 65537, 0x00);
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(WipeFileTest, FaultsEndAsAClearFailureAndKeepTheFile) {
    struct Case {
        const char* name;
        std::function<void(FaultyFileSystem&)> fault;
        std::string message;
    };
    const Case cases[] = {
        {"full disk after the first chunk",
         [](auto& f) {
             // writableBytes lets the first 65537-byte chunk through, so the no-space error hits
             // the second chunk of the 2 × 65537-byte file.
             f.writeError = codes::kNoSpace;
             f.writableBytes = 65537;
         },
         codes::Text(codes::kNoSpace)},
        {"writes that move nothing", [](auto& f) { f.writesMoveNothing = true; },
         codes::Text(platform::IoErrorCode())},
        {"failed read for the complement of a file that grew since the last pass",
         [](auto& f) {
             f.readError = platform::IoErrorCode();
             f.growthPerPass = 10;
         },
         codes::Text(platform::IoErrorCode())},
        {"failed flush", [](auto& f) { f.syncError = platform::IoErrorCode(); },
         codes::Text(platform::IoErrorCode())},
        {"overwritten but not deletable", [](auto& f) { f.removeFileError = codes::kNotPermitted; },
         codes::Text(codes::kNotPermitted)},
    };
    for (const Case& c : cases) {
        FaultyFileSystem faulty;
        // Each case starts from a fresh FaultyFileSystem with only its own fault, and the file
        // must survive with the error's system text as the message.
        c.fault(faulty);
        const TWipeEnvironment faultyEnvironment{faulty, [] { return kSeed; }};
        const std::string path = dir.WriteFile("faulty", Pattern(2 * 65537));
        std::string message;
        try {
            WipeFile(path, wmDoD, faultyEnvironment);
        } catch (const EWipeError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_TRUE(PathExists(path)) << c.name;
        if (faulty.writesMoveNothing) {
            // Writes that move nothing are retried, but the total number of attempts stops at
            // WipeWriteAttempts.
            EXPECT_EQ(faulty.writeAttempts, WipeWriteAttempts) << "retries are bounded";
        }
    }
}

TEST_F(WipeFileTest, MissingFileFolderAndLockedFileFail) {
    EXPECT_EQ(Failure(dir / "vanished", wmDoD), codes::Text(codes::kNotFound));
    EXPECT_EQ(Failure(dir.MakeFolder("folder"), wmDoD), codes::Text(codes::kFolderAsFile));

    const std::string path = dir.WriteFile("locked", Pattern(100));
    std::unique_ptr<platform::OpenFile> holder;
    // While this handle holds the file for overwrite, WipeFile's own open reports it as locked.
    // The holder is released before the contents are compared.
    ASSERT_EQ(platform::LocalFileSystem().OpenForOverwrite(path, holder), 0);
    EXPECT_EQ(Failure(path, wmDoD), codes::Text(codes::kLocked));
    holder.reset();
    EXPECT_EQ(ReadBytes(path), Pattern(100));
}

TEST_F(WipeFileTest, LinksAndSpecialFilesLoseOnlyTheirEntry) {
    TempDir outside;
    const std::string target = outside.WriteFile("precious", Pattern(5000));
    const std::string link = dir / "link";
    MAKE_LINK_OR_SKIP(target, link);
    const std::string fifo = dir / "fifo";
    MakeFifo(fifo);

    EXPECT_EQ(Failure(link, wmGutmann), "");
    EXPECT_EQ(Failure(fifo, wmGutmann), "");

    EXPECT_FALSE(PathExists(link));
    EXPECT_FALSE(PathExists(fifo));
    // Neither entry is written through: writeAttempts stays 0 and the target outside keeps its
    // pattern, while the link and the FIFO themselves are removed.
    EXPECT_EQ(files.writeAttempts, 0);
    EXPECT_EQ(ReadBytes(target), Pattern(5000));
}

}  // namespace
