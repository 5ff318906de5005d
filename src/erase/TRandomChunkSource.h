#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of a random pass. The generator is a 32-bit linear congruential one,
// state = state * 134775813 + 1 (mod 2^32), and every byte is the top 8 bits of the new state.
// It is seeded from the clock before every chunk, so the bytes of a chunk depend on the seed
// alone.
void GenerateRandomBytes(uint32_t seed, uint8_t* out, size_t count);

// Keeps the bytes of the last seed. Chunks written within one tick of the clock get the same
// seed, and then the same bytes, so they are made once.
class TRandomChunkSource {
public:
    explicit TRandomChunkSource(size_t chunkSize);
    ~TRandomChunkSource();
    TRandomChunkSource(const TRandomChunkSource&) = delete;
    TRandomChunkSource& operator=(const TRandomChunkSource&) = delete;

    // chunkSize bytes drawn from a generator seeded with seed.
    const uint8_t* Bytes(uint32_t seed);

private:
    std::vector<uint8_t> bytes_;
    uint32_t seed_ = 0;
    bool filled_ = false;
};
