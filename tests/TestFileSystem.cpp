#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {

struct AlignedBytes {
    explicit AlignedBytes(size_t count)
        : size(count),
          bytes(static_cast<uint8_t*>(::operator new(count, std::align_val_t(4096)))) {}
    ~AlignedBytes() { ::operator delete(bytes, std::align_val_t(4096)); }
    AlignedBytes(const AlignedBytes&) = delete;
    AlignedBytes& operator=(const AlignedBytes&) = delete;
    size_t size;
    uint8_t* bytes;
};

// Aligned transfers may go past the page cache and others through it: whichever road each
// takes, every byte lands where it was written and reads back the same, and the file keeps its
// length.
TEST(FileSystem, AlignedAndUnalignedTransfersMeetInTheSameFile) {
    constexpr int64_t kSize = (1 << 20) + 100;  // large enough for direct transfers
    const TempDir dir;
    const std::string path =
        dir.WriteFile("mixed", std::vector<uint8_t>(static_cast<size_t>(kSize), 0));
    std::unique_ptr<platform::OpenFile> file;
    ASSERT_EQ(platform::LocalFileSystem().OpenForOverwrite(path, file), 0);
    ASSERT_GE(file->TransferAlignment(), 1u);

    AlignedBytes block(2 * 4096);
    for (size_t i = 0; i < block.size; ++i) {
        block.bytes[i] = static_cast<uint8_t>(i % 251);
    }
    EXPECT_EQ(file->WriteAt(block.bytes, 8192, 4096), 8192);
    const std::vector<uint8_t> tail(100, 0xEE);
    EXPECT_EQ(file->WriteAt(tail.data(), 100, 1 << 20), 100);
    const std::vector<uint8_t> odd(7, 0x11);
    EXPECT_EQ(file->WriteAt(odd.data(), 7, 4095), 7);
    ASSERT_TRUE(file->SyncData());
    EXPECT_EQ(file->Length(), kSize);

    AlignedBytes readBack((1 << 20) + 4096);
    EXPECT_EQ(file->ReadAt(readBack.bytes, static_cast<int64_t>(readBack.size), 0), kSize);
    std::vector<uint8_t> expected(static_cast<size_t>(kSize), 0);
    std::copy(block.bytes, block.bytes + 8192, expected.begin() + 4096);
    std::fill_n(expected.begin() + (1 << 20), 100, 0xEE);
    std::fill_n(expected.begin() + 4095, 7, 0x11);
    EXPECT_EQ(std::vector<uint8_t>(readBack.bytes, readBack.bytes + expected.size()), expected);
    file.reset();
    EXPECT_EQ(ReadBytes(path), expected);
}

}  // namespace
