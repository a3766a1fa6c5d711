#pragma once

#include <optional>

#include "platform/loop/CallbackGuard.h"
#include "platform/loop/FrameTimes.h"
#include "platform/loop/RoutineQueue.h"
#include "platform/scene/Material.h"
#include "platform/scene/ResourceShelf.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "platform/ui/PressRouter.h"

namespace blockwright {

/// The surface that the cameras and widgets are drawn on.
struct ScreenMetrics {
    Vec2 Size{1280, 720};  ///< In pixels.
    float Density = 1;     ///< Pixels to a density-independent pixel.

    friend bool operator==(const ScreenMetrics&, const ScreenMetrics&) = default;
};

/// Holds a scene and runs it frame by frame. It draws nothing and knows no window: the program, a tool or a
/// test supplies the services and calls `RunFrame`.
class Engine {
public:
    /// The length of a fixed step, in seconds of game time.
    static constexpr float FixedStep = 0.02f;
    /// Game time advances by at most this many seconds a frame, so a stall brings no burst of fixed steps.
    static constexpr double LongestFrame = 0.1;

    const Services Host;
    CallbackGuard Guard;
    Scene Objects;
    RoutineQueue Routines;
    ResourceShelf<Material> Materials;
    ResourceShelf<AudioClip> AudioClips;
    ScreenMetrics Screen;  ///< Kept up to date by whoever runs the engine.
    float TimeScale = 1;   ///< Seconds of game time to a real second.

    /// The services must outlive the engine. It becomes the current one.
    explicit Engine(const Services& services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// This thread's engine: the one made or run last. A `Failure` when there is none.
    static Engine& Current();

    /// One frame: new scripts are created and started, routines resume, controls answer the pointer, then
    /// come the fixed steps that are due and the frame steps.
    void RunFrame();

    /// Seconds of game time since the first frame; the same throughout a frame.
    float Time() const { return static_cast<float>(times_.Scaled); }
    /// The game time that the running step stands for: the frame's, or `FixedStep` inside a fixed step.
    float DeltaTime() const { return deltaTime_; }
    /// The touches and the mouse, as of this frame.
    const PointerState& Pointer() const { return pointer_; }

private:
    /// Reads the clock and returns the frame's game time.
    double AdvanceTime();
    void RunFixedSteps(double frameTime);

    FrameTimes times_;
    std::optional<double> lastClockReading_;
    double timeToStepThrough_ = 0;
    float deltaTime_ = 0;
    PointerState pointer_;
    PressRouter presses_;
};

}  // namespace blockwright
