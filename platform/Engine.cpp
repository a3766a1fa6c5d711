/*
 * Runs a scene frame by frame: it reads the clock and the pointer, then lets scripts, routines and
 * controls act in a fixed order. Objects destroyed on the way are freed at the end of the frame.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Failure.h"

namespace blockwright {
namespace {

thread_local Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(const Services& services)
    : Host(services), Guard(services.Log), Objects(Guard), Routines(Guard, times_), presses_(Objects, Guard) {
    currentEngine = this;
}

Engine::~Engine() {
    // A later engine may have become the current one, and it must stay so.
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (currentEngine == nullptr) throw Failure("No engine is running");
    return *currentEngine;
}

void Engine::RunFrame() {
    currentEngine = this;
    const double frameTime = AdvanceTime();
    pointer_ = Host.Input.NextFrame();

    Objects.Scripts.StartNewScripts();
    Routines.ResumeDue();
    presses_.Route(pointer_);
    // What a control has just made takes part in this frame already.
    Objects.Scripts.StartNewScripts();

    RunFixedSteps(frameTime);
    // Set after the fixed steps, which leave their own step length behind.
    deltaTime_ = static_cast<float>(frameTime);
    Objects.Scripts.RunFrameSteps();
    Objects.FreeDestroyed();
}

double Engine::AdvanceTime() {
    const double now = Host.Time.Seconds();
    // The first frame has no earlier reading and so lasts 0 seconds.
    const double elapsed = now - lastClockReading_.value_or(now);
    const double frameTime = std::min(elapsed, LongestFrame) * TimeScale;
    lastClockReading_ = now;
    times_.Real += elapsed;
    times_.Scaled += frameTime;
    return frameTime;
}

void Engine::RunFixedSteps(double frameTime) {
    deltaTime_ = FixedStep;
    timeToStepThrough_ += frameTime;
    // What is left over carries to the next frame: 0.05 seconds give two steps and leave 0.01.
    while (timeToStepThrough_ >= FixedStep) {
        timeToStepThrough_ -= FixedStep;
        Objects.Scripts.RunFixedSteps();
    }
}

}  // namespace blockwright
