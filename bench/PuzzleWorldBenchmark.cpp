#include <benchmark/benchmark.h>

#include <algorithm>

#include "Timings.h"
#include "puzzle/TeskPuzzleCreator.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

constexpr int NoOfWorlds = 500;

std::int64_t NoOfPaths(const TeskPuzzleCreator& creator) {
    return std::ranges::count_if(creator.CPU.Items(), [&](std::int64_t unitNo) {
        return creator.CPU.PuzzleUnits[unitNo].Type == PUTypePath;
    });
}

/// An iteration is a whole world of one bridge, from a fresh engine to the last track, each with its own
/// seed. The counters are the shares of worlds, and of paths, for which a crawl found no way.
void PuzzleWorld(benchmark::State& state) {
    Seed seed;
    Timings timings;
    double withUnlaidPath = 0;
    double paths = 0;
    double unlaidPaths = 0;
    for (auto _ : state) {
        TestEngine engine(seed);
        const auto& creator = engine.Objects.Create("Puzzle").Add<TeskPuzzleCreator>();
        timings.Measure([&] {
            do {
                engine.Step();
            } while (engine.Guard.NoOfAbandoned() == 0 && !creator.PGOW->IsIdle());
        });
        if (engine.Guard.NoOfAbandoned() > 0) return state.SkipWithError("The generator failed");
        const auto unlaid = static_cast<double>(creator.PGOW->UnlaidPaths.size());
        withUnlaidPath += unlaid > 0 ? 1 : 0;
        unlaidPaths += unlaid;
        paths += static_cast<double>(NoOfPaths(creator));
        ++seed.Value;
    }
    timings.Report(state);
    state.counters["worlds_with_unlaid_path"] = withUnlaidPath / NoOfWorlds;
    state.counters["unlaid_paths"] = unlaidPaths / paths;
}

BENCHMARK(PuzzleWorld)->Iterations(NoOfWorlds)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace blockwright
