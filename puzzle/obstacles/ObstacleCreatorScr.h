#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/collections/LinkedArraylisst.h"
#include "geometry/collections/UniqueLongArrayLisst.h"
#include "platform/scene/SceneScript.h"
#include "platform/scene/SceneTemplate.h"
#include "puzzle/obstacles/ObstacleGOScr.h"

namespace blockwright {

/// Watches creation signals, points that each stand for an obstacle. Every frame it asks for the obstacles of
/// those that the ball is near. Its user supplies the ball and the signals, after the start step.
class ObstacleCreatorScr : public SceneScript {
public:
    static constexpr int MaxNoOfSignals = 20;

    void OnStart() override;
    void OnFrame() override;

    /// The obstacle numbers of the signals strictly within `CrSignalRadius` of the ball.
    std::vector<int> ObstaclesInReach() const;

    /// These three have no effect: no obstacle is ever made.
    void CreateNewObstacleFromSignal(int /*SignalONo*/) {}
    void CreateNewObstacleFromSignalCrawl1(std::int64_t /*ONoVar*/) {}
    void AddObstacle(int /*TypeNo*/) {}

    Ref<SceneObject> MainBall;
    std::optional<ArrayLisst> CrSignalList;  ///< The numbers of the signals to watch.
    CheckedArray<Vec3> CrSignal;             ///< By signal number: where it is.
    CheckedArray<int> CrSignalONo;           ///< By signal number: its obstacle's number.
    float CrSignalRadius = 0;

    // Stores for the obstacles, which stay empty.
    UniqueLongArrayLisst OpenNodeList{0};
    LinkedArraylisst ObstacleList{0};
    CheckedArray<Ref<ObstacleGOScr>> OGOSArr;
    std::vector<SceneTemplate> OTemplates;
    int NoOfObstaclesInAdvance = 0;
};

}  // namespace blockwright
