/*
 * Holds each routine until its own time base reaches the due time, then resumes it under the
 * guard, unless its owner is gone.
 */
#include "platform/loop/RoutineQueue.h"

#include <utility>

#include "platform/scene/SceneObject.h"

namespace blockwright {

void RoutineQueue::Start(SceneScript& owner, Routine routine) {
    const double dueTime = times_.By(routine.Base) + routine.WaitSeconds;
    waiting_.push_back({owner, std::move(routine), dueTime});
}

void RoutineQueue::ResumeDue() {
    std::vector<Waiting> due;
    // Emptied before anything resumes, so that a routine may call Start without disturbing either
    // loop.
    for (Waiting& routine : std::exchange(waiting_, {})) {
        (times_.By(routine.Work.Base) >= routine.DueTime ? due : waiting_).push_back(std::move(routine));
    }
    for (const Waiting& routine : due) {
        if (routine.Owner) guard_.Run("routine", routine.Owner->Object().Name, routine.Work.Resume);
    }
}

}  // namespace blockwright
