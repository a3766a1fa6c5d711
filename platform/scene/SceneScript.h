#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace blockwright {

/// The two clocks by which a routine can wait. Game time is scaled and skips long stalls; real time is not.
enum class TimeBase { Scaled, Real };

/// Work that waits for a while and is then resumed, once, on a later frame.
struct Routine {
    float WaitSeconds = 0;
    TimeBase Base = TimeBase::Scaled;
    std::function<void()> Resume;
};

/// A component with behaviour. The engine calls its steps on the one main thread, and an exception abandons
/// only the step that threw it. A script on no scene object is a plain object, and none of its steps run.
class SceneScript : public Component {
public:
    /// Runs once, before the start step of any script that was waiting with it.
    virtual void OnCreate() {}
    /// Runs once, before the script's first fixed or frame step.
    virtual void OnStart() {}
    /// Runs for every `Engine::FixedStep` of game time, before that frame's frame steps.
    virtual void OnFixedStep() {}
    /// Runs once a frame.
    virtual void OnFrame() {}

    /// Of scripts that start together the lower order starts first, and of equals the older.
    virtual int StartOrder() const { return 0; }

    /// Hands a routine to the engine. It is dropped if this script's object is destroyed meanwhile.
    void StartRoutine(Routine routine);
};

}  // namespace blockwright
