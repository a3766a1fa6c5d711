#pragma once

#include "platform/Engine.h"
#include "platform/services/MemorySettings.h"
#include "platform/services/SeededRandom.h"
#include "tests/support/FakeAdvertising.h"
#include "tests/support/FakeServices.h"

namespace blockwright {

/// One fake of every service.
struct Fakes {
    FakeClock WallClock;
    FakePointer Input;
    FakeAudio Audio;
    MemorySettings Settings;
    SeededRandom Random;
    FakeLog Log;
    FakeApplication Program;
    FakeFiles Files;
    FakeAdvertising Ads;

    explicit Fakes(Seed seed) : Random(seed) {}
};

/// A fresh engine on fakes of its own: `TestEngine engine;`
class TestEngine : public Fakes, public Engine {
public:
    /// Near a real frame's length, and exact in binary, so that a test can land on a moment.
    static constexpr double FrameSeconds = 1.0 / 64;

    /// `random` and `ads`, where given, stand in for the fakes and must outlive the engine.
    explicit TestEngine(Seed seed = {}, RandomSource* random = nullptr, Advertising* ads = nullptr);

    /// Runs frames, each `FrameSeconds` after the last. An engine's first frame is at time 0.
    void Step(int frames = 1);
    /// Runs the frames of that many seconds.
    void Wait(double seconds);
};

}  // namespace blockwright
