// How fast the random pass makes its bytes. A pass reseeds before every chunk of 65537 bytes,
// so that is the unit measured here.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "erase/TRandomChunkSource.h"

namespace {

constexpr size_t kChunk = 65537;

void BM_GenerateChunk(benchmark::State& state) {
    std::vector<uint8_t> bytes(kChunk);
    uint32_t seed = 0;
    for (auto _ : state) {
        GenerateRandomBytes(seed++, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kChunk);
}
BENCHMARK(BM_GenerateChunk);

// The plain one-step-per-byte loop, for comparison.
void BM_GenerateChunkOneStepAtATime(benchmark::State& state) {
    std::vector<uint8_t> bytes(kChunk);
    uint32_t seed = 0;
    for (auto _ : state) {
        uint32_t generator = seed++;
        for (auto& byte : bytes) {
            generator = generator * 134775813u + 1u;
            byte = static_cast<uint8_t>(generator >> 24);
        }
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kChunk);
}
BENCHMARK(BM_GenerateChunkOneStepAtATime);

// Chunks written within one millisecond share their seed and reuse the bytes.
void BM_ChunkWithinOneTick(benchmark::State& state) {
    TRandomChunkSource source(kChunk);
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.Bytes(42));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kChunk);
}
BENCHMARK(BM_ChunkWithinOneTick);

}  // namespace
