#pragma once

#include "platform/scene/SceneScript.h"
#include "puzzle/obstacles/ObstacleGOScr.h"

namespace blockwright {

/// Makes the `ObstacleGOScr` on its scene object a hurdle to jump, by adding a slab to its limits.
class JumpDeathObstacleScr : public SceneScript {
public:
    void OnStart() override;

    /// Adds the slab to the obstacle's limits, once more with every call.
    void SetVariables();
    /// Has no effect.
    void AppearOnGame() {}

private:
    Ref<ObstacleGOScr> OGOScrRef;
};

}  // namespace blockwright
