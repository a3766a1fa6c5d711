#pragma once

#include <vector>

#include "platform/loop/CallbackGuard.h"
#include "platform/loop/FrameTimes.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

/// The routines that are waiting for their time.
class RoutineQueue {
public:
    RoutineQueue(CallbackGuard& guard, const FrameTimes& times) : guard_(guard), times_(times) {}

    void Start(SceneScript& owner, Routine routine);

    /// Resumes the routines whose wait is over, in the order in which they were started. One started
    /// meanwhile waits for the next call at least.
    void ResumeDue();

private:
    struct Waiting {
        Ref<SceneScript> Owner;
        Routine Work;
        double DueTime;
    };

    CallbackGuard& guard_;
    const FrameTimes& times_;
    std::vector<Waiting> waiting_;
};

}  // namespace blockwright
