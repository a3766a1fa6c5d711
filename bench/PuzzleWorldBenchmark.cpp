#include <benchmark/benchmark.h>

#include "puzzle/TeskPuzzleCreator.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

constexpr int NoOfWorlds = 500;

/// An iteration is a whole world of one bridge, from a fresh engine to the last track, each with its own
/// seed. The counter is the share of worlds in which a path found no way.
void PuzzleWorld(benchmark::State& state) {
    Seed seed;
    double withUnlaidPath = 0;
    for (auto _ : state) {
        TestEngine engine(seed);
        const auto& creator = engine.Objects.Create("Puzzle").Add<TeskPuzzleCreator>();
        do {
            engine.Step();
            if (engine.Guard.NoOfAbandoned() > 0) return state.SkipWithError("The generator failed");
        } while (!creator.PGOW->IsIdle());
        if (!creator.PGOW->UnlaidPaths.empty()) ++withUnlaidPath;
        ++seed.Value;
    }
    state.counters["with_unlaid_path"] =
        benchmark::Counter(withUnlaidPath, benchmark::Counter::kAvgIterations);
}

BENCHMARK(PuzzleWorld)->Iterations(NoOfWorlds)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace blockwright
