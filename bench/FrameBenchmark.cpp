#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "Timings.h"
#include "models/ModelTable.h"
#include "tests/support/Player.h"

namespace blockwright {
namespace {

constexpr int NoOfFrames = 5000;

/// The game's own work for a frame, without drawing, while the camera is dragged around a block and the model
/// with the most faces.
void FrameWhileTurning(benchmark::State& state) {
    Player player;
    player.Press("Start");
    player.Press("Insert");
    const auto noOfFaces = [](ModelId id) { return BuildModel(id)->NoOfMeshAdded; };
    player.World.MainO3d = BuildModel(std::ranges::max(ModelIds(), {}, noOfFaces));

    Timings timings;
    float frame = 0;
    for (auto _ : state) {
        timings.Measure([&] { player.Hold({7 * frame, 250 * std::sin(frame / 90)}); });
        ++frame;
    }
    timings.Report(state);
    state.counters["faces"] = static_cast<double>(player.MainSolid().NoOfMeshAdded);
}

BENCHMARK(FrameWhileTurning)->Iterations(NoOfFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace blockwright
