#include "erase/TRandomChunkSource.h"

#include "erase/SecureZero.h"

namespace {

constexpr uint32_t kMultiplier = 134775813;
constexpr uint32_t kIncrement = 1;

// The generator is advanced in kLanes independent lanes, lane i holding the state after i + 1
// steps. Each lane then jumps kLanes steps at once (state * A + C with the constants below),
// which the compiler turns into vector instructions. The bytes are exactly those of the plain
// one-step loop.
constexpr size_t kLanes = 32;

struct Jump {
    uint32_t multiplier;
    uint32_t increment;
};

constexpr Jump JumpOf(size_t steps) {
    Jump jump{1, 0};
    for (size_t i = 0; i < steps; ++i) {
        jump.multiplier *= kMultiplier;
        jump.increment = jump.increment * kMultiplier + kIncrement;
    }
    return jump;
}

constexpr Jump kLaneJump = JumpOf(kLanes);

}  // namespace

// Where the tool chain can pick the routine at load time, an AVX2 copy of it runs on processors
// that have those instructions: 32-bit lane multiplies make it about four times as fast.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define TAMBLIT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TAMBLIT_VECTOR_CLONES
#endif

TAMBLIT_VECTOR_CLONES
void GenerateRandomBytes(uint32_t seed, uint8_t* out, size_t count) {
    uint32_t lanes[kLanes];
    uint32_t state = seed;
    for (auto& lane : lanes) {
        state = state * kMultiplier + kIncrement;
        lane = state;
    }
    size_t done = 0;
    for (; done + kLanes <= count; done += kLanes) {
        for (size_t i = 0; i < kLanes; ++i) {
            out[done + i] = static_cast<uint8_t>(lanes[i] >> 24);
            lanes[i] = lanes[i] * kLaneJump.multiplier + kLaneJump.increment;
        }
    }
    for (size_t i = 0; done + i < count; ++i) {
        out[done + i] = static_cast<uint8_t>(lanes[i] >> 24);
    }
}

TRandomChunkSource::TRandomChunkSource(size_t chunkSize) : bytes_(chunkSize) {}

TRandomChunkSource::~TRandomChunkSource() {
    SecureZero(bytes_.data(), bytes_.size());
}

const uint8_t* TRandomChunkSource::Bytes(uint32_t seed) {
    if (!filled_ || seed != seed_) {
        GenerateRandomBytes(seed, bytes_.data(), bytes_.size());
        seed_ = seed;
        filled_ = true;
    }
    return bytes_.data();
}
