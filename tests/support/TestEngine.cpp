/*
 * Joins the fakes to an engine and moves its clock on by one frame at a time.
 */
#include "tests/support/TestEngine.h"

#include <cmath>

namespace blockwright {

TestEngine::TestEngine(Seed seed, RandomSource* random, Advertising* ads)
    : Fakes(seed),
      Engine({WallClock, Input, Audio, Settings, random != nullptr ? *random : Random, Log, Program, Files,
              ads != nullptr ? *ads : Ads}) {}

void TestEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        WallClock.Now += FrameSeconds;
        RunFrame();
    }
}

void TestEngine::Wait(double seconds) {
    // Rounds up to whole frames: 0.5 seconds are 32 frames, 0.51 are 33.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

}  // namespace blockwright
