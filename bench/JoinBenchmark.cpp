#include <benchmark/benchmark.h>

#include <vector>

#include "Timings.h"
#include "game/block/Join.h"
#include "platform/services/SeededRandom.h"
#include "tests/support/RandomBlocks.h"

namespace blockwright {
namespace {

constexpr int NoOfSequences = 500;

/// Joins the blocks in order and times each union, outlines included.
void TimeJoins(const std::vector<BlockCorners>& blocks, Timings& timings) {
    std::shared_ptr<Obj3dCls> mainSolid = JoinBlocks({&blocks.front(), 1});
    for (std::size_t next = 1; next < blocks.size(); ++next) {
        timings.Measure([&] {
            const std::shared_ptr<Obj3dCls> block = BuildBlockSolid(blocks[next]);
            DeleteCollapsedFaces(*block);
            mainSolid = JoinToMain(mainSolid.get(), block);
        });
    }
}

/// An iteration is a sequence of 2 to 8 blocks. The counters are of single joins, since it is the slowest
/// of those that a player would notice.
void Join(benchmark::State& state, BlockKind kind) {
    SeededRandom random(Seed{1});
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<BlockCorners> blocks = RandomBlocks(kind, random.IntBelow(2, 9), random);
        state.ResumeTiming();
        TimeJoins(blocks, timings);
    }
    timings.Report(state);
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
