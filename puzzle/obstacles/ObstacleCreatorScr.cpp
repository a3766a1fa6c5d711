/*
 * Compares the ball's position with the watched signals every frame and passes on the obstacle
 * numbers of those in reach. A signal is reported again in each frame that the ball stays near.
 * OnStart replaces the signal arrays, so entries made before it are lost.
 */
#include "puzzle/obstacles/ObstacleCreatorScr.h"

namespace blockwright {
namespace {

constexpr int MaxNoOfOpenNodes = 70;
constexpr int MaxNoOfObstacles = 200;

}  // namespace

void ObstacleCreatorScr::OnStart() {
    OpenNodeList = UniqueLongArrayLisst(MaxNoOfOpenNodes);
    ObstacleList = LinkedArraylisst(MaxNoOfObstacles);
    OGOSArr = {"The obstacle list", MaxNoOfObstacles};
    CrSignal = {"The signal list", MaxNoOfSignals};
    CrSignalONo = {"The signal list", MaxNoOfSignals};
    CrSignalRadius = 5;
    NoOfObstaclesInAdvance = 6;
}

void ObstacleCreatorScr::OnFrame() {
    for (const int obstacleNo : ObstaclesInReach()) CreateNewObstacleFromSignal(obstacleNo);
}

std::vector<int> ObstacleCreatorScr::ObstaclesInReach() const {
    std::vector<int> obstacles;
    // Until both the ball and the list are supplied, nothing is in reach.
    if (!CrSignalList || !MainBall) return obstacles;
    for (const std::int64_t signal : CrSignalList->Items()) {
        if (Distance(MainBall->Placement.Position, CrSignal[signal]) < CrSignalRadius)
            obstacles.push_back(CrSignalONo[signal]);
    }
    return obstacles;
}

}  // namespace blockwright
