#pragma once

#include <cstdint>
#include <memory>

#include "geometry/collections/SimpleArrayLisstWithLongValue.h"
#include "platform/scene/SceneScript.h"
#include "puzzle/units/CollectionPuzzleUnits.h"
#include "puzzle/walkthrough/CollectionDecisionUnit.h"
#include "puzzle/world/PuzzleGOWorld.h"

namespace blockwright {

/// Generates a puzzle world: put it on a scene object and step the engine.
///
/// It starts from a path between a start and an end. Its fixed steps then break paths with bridges, adding
/// a branch to a push button wherever the player would come to a bridge without having passed its button.
/// After `LevelVar` bridges, each fixed step lets the grid world lay out a little more of the puzzle.
class TeskPuzzleCreator : public SceneScript {
public:
    /// The values of `PLStatus`: what the next fixed step does.
    enum Status : int { PLStatusReady = 1, PLStatusMakeBridge = 3, PLStatusBuildWorld = 4 };

    void OnStart() override;
    void OnFixedStep() override;

    // The graph of units (TeskPuzzleCreator.cpp).

    /// Makes a unit of a type and returns its number.
    std::int64_t AddNewPuzzleUnit(int PUType);
    /// Links two connections both ways. Their former partners are not told.
    void ConnectPU(std::int64_t PU1, int ConnNo1, std::int64_t PU2, int ConnNo2);
    /// Hangs a unit by its `InsertedPUConn1` on connection `ConnNoVar1` of unit `PUNoConnection`.
    /// Whatever hung there moves on to its `InsertedPUConn2`.
    void InsertPUConnection(std::int64_t PUNoConnection, int ConnNoVar1, std::int64_t PUNoToBeInserted,
                            int InsertedPUConn1, int InsertedPUConn2);

    // The walkthrough (walkthrough/Walkthrough.cpp).

    /// Adds a decision on a unit and returns its number. It goes after `DUConnectionAtStart`, or failing that
    /// before `DUConnectionAtEnd`, or last when both are `NoItem`; its statuses come from its neighbours.
    std::int64_t AddNewDU(std::int64_t ActionPUNoLoc, int ActionType, std::int64_t DUConnectionAtStart,
                          std::int64_t DUConnectionAtEnd);
    /// Moves a decision to right after another, and carries statuses both ways between them.
    void ConnectDU(std::int64_t ParentDUNo, std::int64_t ChildDUNo);
    /// Searches back from a decision, up to a bridge of the colour, for a push button of the colour. Without
    /// one, `DUNoReturn` becomes the last decision before the stretch's second path. The three results start
    /// as -1, `NoItem` and false. Returns the number of path decisions in the stretch.
    int CountNoOfPathsToParent(std::int64_t CurrDUNo, int ColorTypeVar, int& GetThisDUCounter,
                               std::int64_t& DUNoReturn, bool& HasButtonAvailable) const;

    // The start step sets all of these.
    CollectionPuzzleUnits CPU{0};
    CollectionDecisionUnit CDU{0};
    SimpleArrayLisstWithLongValue ListOfDUWithPath{0};  ///< The decisions on paths, oldest first.
    std::unique_ptr<PuzzleGOWorld> PGOW;
    std::int64_t StartPU = 0;
    std::int64_t EndPU = 0;
    std::int64_t MaxNoOfItems = 0;  ///< Of units, and of decisions.
    int PLevel = 0;                 ///< Has no effect.
    int PLStatus = 0;
    int LevelVar = 0;          ///< The number of bridges wanted.
    int NoOfObstructions = 0;  ///< The number of bridges made.
    int RandIntVar = 0;        ///< The last draw for a bridge's status.

private:
    using Statuses = CheckedArray<int> DecisionUnit::*;

    /// Breaks a random path with a bridge, and makes a detour if no button for it lies on the way there.
    void MakeBridge();
    /// Puts an intersection after a path, with a branch to a new push button of that colour.
    void MakeDetour(std::int64_t pathDecision, int colour);
    std::int64_t FirstDecisionOn(std::int64_t unitNo) const;
    const PuzzleUnitCls& UnitOf(std::int64_t decisionNo) const {
        return CPU.PuzzleUnits[CDU.DU[decisionNo].ActionPUNoLoc];
    }

    std::int64_t TakeDecisionNumber(std::int64_t after, std::int64_t before);
    /// These carry a decision's statuses to its neighbour and on, until they meet one that agrees.
    void TransferPUStatus(std::int64_t FromDU, std::int64_t ToDU, bool DirToChild);
    void TransferRequiredPUStatus(std::int64_t FromDU, std::int64_t ToDU, bool DirToChild);
    /// The same for one unit.
    void TransferPUStatus1(std::int64_t FromDUNo, std::int64_t ToDUNo, std::int64_t PUNo, bool DirToChild);
    void TransferRequiredPUStatus1(std::int64_t FromDUNo, std::int64_t ToDUNo, std::int64_t PUNo,
                                   bool DirToChild);
    void CarryStatus(Statuses statuses, std::int64_t from, std::int64_t to, std::int64_t unitNo,
                     bool toChild);
};

}  // namespace blockwright
