/*
 * Checks GenerateRandomBytes byte for byte against ReferenceRandomBytes over several seeds and
 * lengths. Also checks that TRandomChunkSource hands out the same bytes for a seed each time it is
 * asked, at the chunk size it was built with.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "erase/TRandomChunkSource.h"
#include "support/ReferenceRandom.h"

TEST(RandomGenerator, KnownBytesOfSeedZero) {
    // States 1, 134775814, ...: the first byte is the top of 1, the second of 0x0808_8406.
    std::vector<uint8_t> bytes(3);
    GenerateRandomBytes(0, bytes.data(), bytes.size());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x08, ReferenceRandomBytes(0, 3)[2]}));
}

TEST(RandomGenerator, MatchesThePlainGeneratorForEveryLength) {
    // Lengths around the generator's internal block sizes, and the whole chunk.
    for (uint32_t seed : {0u, 1u, 43'200'000u, 86'399'999u, 0xFFFFFFFFu}) {
        // A count of 0 checks that an empty request is handled as well.
        for (size_t count : {0, 1, 31, 32, 33, 63, 64, 65, 1000, 65537}) {
            std::vector<uint8_t> bytes(count);
            GenerateRandomBytes(seed, bytes.data(), count);
            ASSERT_EQ(bytes, ReferenceRandomBytes(seed, count)) << "seed " << seed << ", " << count;
        }
    }
}

TEST(RandomGenerator, ChunkSourceGivesTheBytesOfEachSeed) {
    TRandomChunkSource source(65537);
    // Both ends come from separate Bytes(7) calls, so this relies on one seed giving the same
    // pointer twice; asking for 7 again after 8 must give the first bytes back.
    const std::vector<uint8_t> first(source.Bytes(7), source.Bytes(7) + 65537);
    EXPECT_EQ(first, ReferenceRandomBytes(7, 65537));
    const uint8_t* second = source.Bytes(8);
    EXPECT_EQ(std::vector<uint8_t>(second, second + 65537), ReferenceRandomBytes(8, 65537));
    const uint8_t* again = source.Bytes(7);
    EXPECT_EQ(std::vector<uint8_t>(again, again + 65537), first);
}
