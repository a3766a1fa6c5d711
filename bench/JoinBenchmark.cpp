#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/block/Join.h"
#include "platform/services/SeededRandom.h"
#include "tests/support/RandomBlocks.h"

namespace blockwright {
namespace {

constexpr int NoOfSequences = 500;

/// Joins the blocks in order and notes how many milliseconds each union took, outlines included.
void TimeJoins(const std::vector<BlockCorners>& blocks, std::vector<double>& times) {
    std::shared_ptr<Obj3dCls> mainSolid;
    for (const BlockCorners& corners : blocks) {
        const auto start = std::chrono::steady_clock::now();
        const std::shared_ptr<Obj3dCls> block = BuildBlockSolid(corners);
        DeleteCollapsedFaces(*block);
        const bool isUnion = mainSolid != nullptr;
        mainSolid = JoinToMain(mainSolid.get(), block);
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        if (isUnion) times.push_back(time.count());
    }
}

/// An iteration is a sequence of 2 to 8 blocks. The counters are of single joins, since it is the slowest
/// of those that a player would notice.
void Join(benchmark::State& state, BlockKind kind) {
    SeededRandom random(Seed{1});
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<BlockCorners> blocks = RandomBlocks(kind, random.IntBelow(2, 9), random);
        state.ResumeTiming();
        TimeJoins(blocks, times);
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

/// What a block costs in every frame of a move.
void BlockOutlines(benchmark::State& state) {
    const std::shared_ptr<Obj3dCls> block = BuildBlockSolid(StartCorners);
    for (auto _ : state) block->DefineEdges();
}

BENCHMARK_CAPTURE(Join, Boxes, BlockKind::Boxes)->Iterations(NoOfSequences)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Join, BoxesAndRamps, BlockKind::Ramps)
    ->Iterations(NoOfSequences)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BlockOutlines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace blockwright
