/*
 * Grows a puzzle as two structures kept in step: a graph of linked units, and a walkthrough, the
 * chain of decisions that leads through them. The start step makes both for a start, a path and an
 * end. Fixed steps then add bridges one at a time, each by splitting a path, and MakeDetour splits
 * an earlier path when the walk back finds no button for the new bridge. Units are linked before
 * their decisions are added. Once there are enough bridges, the grid world gets each further step.
 */
#include "puzzle/TeskPuzzleCreator.h"

#include <utility>

#include "platform/Engine.h"

namespace blockwright {
namespace {

constexpr int TowardStart = PuzzleUnitCls::TowardStart;
constexpr int TowardEnd = PuzzleUnitCls::TowardEnd;

}  // namespace

void TeskPuzzleCreator::OnStart() {
    MaxNoOfItems = DecisionUnit::MaxNoOfUnits;
    LevelVar = 1;
    PLevel = 1;
    PLStatus = PLStatusReady;
    NoOfObstructions = 0;
    CPU = CollectionPuzzleUnits(MaxNoOfItems);
    CDU = CollectionDecisionUnit(MaxNoOfItems);
    ListOfDUWithPath = SimpleArrayLisstWithLongValue(MaxNoOfItems);

    StartPU = AddNewPuzzleUnit(PUTypeStart);
    EndPU = AddNewPuzzleUnit(PUTypeEnd);
    const std::int64_t path = AddNewPuzzleUnit(PUTypePath);
    ConnectPU(StartPU, 0, path, TowardStart);
    ConnectPU(EndPU, 0, path, TowardEnd);

    // The end's decision is appended behind the start's, and the path's then goes in right after
    // the start's, so the walk reads start, path, end.
    const std::int64_t startDecision = AddNewDU(StartPU, DecisionUnit::GoOn, NoItem, NoItem);
    AddNewDU(EndPU, DecisionUnit::GoOn, NoItem, NoItem);
    AddNewDU(path, DecisionUnit::GoOn, startDecision, NoItem);

    PGOW = std::make_unique<PuzzleGOWorld>(*this, OccupancyGrid::Width, OccupancyGrid::Levels,
                                           OccupancyGrid::Width, MaxNoOfItems);
}

void TeskPuzzleCreator::OnFixedStep() {
    if (!PGOW) throw Failure("The puzzle creator has no grid world before its start step");
    // Tested ahead of the switch, so it overrides whatever status the last step left. With
    // LevelVar at 1, the first step only changes the status, the second makes the bridge and the
    // third starts building. No case leaves the building status again.
    if (NoOfObstructions >= LevelVar) PLStatus = PLStatusBuildWorld;

    switch (PLStatus) {
        case PLStatusReady:
            PLStatus = PLStatusMakeBridge;
            break;
        case PLStatusMakeBridge:
            MakeBridge();
            PLStatus = PLStatusReady;
            break;
        case PLStatusBuildWorld:
            PGOW->GoCreateObjectsUpdateCall();
            break;
    }
}

std::int64_t TeskPuzzleCreator::AddNewPuzzleUnit(int PUType) {
    const std::int64_t unitNo = CPU.CPUAddNewItem(PUType);
    if (PUType == PUTypeBridge) ++NoOfObstructions;
    return unitNo;
}

void TeskPuzzleCreator::ConnectPU(std::int64_t PU1, int ConnNo1, std::int64_t PU2, int ConnNo2) {
    PuzzleUnitConnectionCls& first = CPU.PuzzleUnits[PU1].Connections[ConnNo1];
    PuzzleUnitConnectionCls& second = CPU.PuzzleUnits[PU2].Connections[ConnNo2];
    first.ConnectedToPU = PU2;
    second.ConnectedToPU = PU1;
    first.HasConnection = second.HasConnection = true;
    // Only a leading first connection passes a direction on. If just the second one leads, the
    // first keeps the direction it had, so the order of the arguments matters.
    if (first.ConnectionDirection == PuzzleUnitConnectionCls::LeadingDirection) {
        second.ConnectionDirection = PuzzleUnitConnectionCls::FollowingDirection;
    }
}

void TeskPuzzleCreator::InsertPUConnection(std::int64_t PUNoConnection, int ConnNoVar1,
                                           std::int64_t PUNoToBeInserted, int InsertedPUConn1,
                                           int InsertedPUConn2) {
    // A copy, because ConnectPU overwrites this connection while the old partner is still needed.
    const PuzzleUnitConnectionCls oldLink = CPU.PuzzleUnits[PUNoConnection].Connections[ConnNoVar1];
    ConnectPU(PUNoConnection, ConnNoVar1, PUNoToBeInserted, InsertedPUConn1);
    if (!oldLink.HasConnection) return;

    const std::int64_t farUnit = oldLink.ConnectedToPU;
    // ConnectPU does not tell former partners, so the far unit still points back at PUNoConnection
    // and its connection can be looked up. This has to happen before the next call relinks it.
    const int wayBack = CPU.PuzzleUnits[farUnit].ReturnConnectioNo(farUnit, PUNoConnection);
    ConnectPU(farUnit, wayBack, PUNoToBeInserted, InsertedPUConn2);
}

void TeskPuzzleCreator::MakeBridge() {
    // The draw is among decisions, not units, so a branch, which has a path decision each way, is
    // in the list twice.
    const std::int64_t drawn = Engine::Current().Host.Random.IntBelow(0, ListOfDUWithPath.NoOfItems);
    const std::int64_t pathToBreak = CDU.DU[ListOfDUWithPath.GetValueByOrderedLocation(drawn)].ActionPUNoLoc;
    // A branch is walked there and back. Its bridge is met on the way there, before the branch's own button.
    const std::int64_t decisionToBreak = FirstDecisionOn(pathToBreak);

    const std::int64_t pathAfter = AddNewPuzzleUnit(PUTypePath);
    const std::int64_t bridge = AddNewPuzzleUnit(PUTypeBridge);
    // The first insertion moves the old neighbour to the bridge's far side, and the second moves
    // it on to the far side of pathAfter. The result is pathToBreak, bridge, pathAfter, old
    // neighbour, the same order in which the decisions follow.
    InsertPUConnection(pathToBreak, TowardEnd, bridge, TowardStart, TowardEnd);
    InsertPUConnection(bridge, TowardEnd, pathAfter, TowardStart, TowardEnd);
    const std::int64_t bridgeDecision = AddNewDU(bridge, DecisionUnit::GoOn, decisionToBreak, NoItem);
    AddNewDU(pathAfter, DecisionUnit::GoOn, bridgeDecision, NoItem);

    const int colour = CPU.PuzzleUnits[bridge].ColorType;
    int counter = -1;
    std::int64_t detourStart = NoItem;
    bool hasButton = false;
    // The new bridge has this colour itself, so the search for its button starts on the decision
    // before it.
    CountNoOfPathsToParent(decisionToBreak, colour, counter, detourStart, hasButton);
    if (hasButton) return;

    // The search may stop on the unit after a path, but an intersection needs a path on every side.
    while (CDU.DU[detourStart].PUType != PUTypePath) detourStart = CDU.Parent[detourStart];
    MakeDetour(detourStart, colour);
}

void TeskPuzzleCreator::MakeDetour(std::int64_t pathDecision, int colour) {
    const std::int64_t pathOnward = AddNewPuzzleUnit(PUTypePath);
    const std::int64_t branch = AddNewPuzzleUnit(PUTypePath);
    const std::int64_t intersection = AddNewPuzzleUnit(PUTypeIntersection);
    const std::int64_t button = AddNewPuzzleUnit(PUTypePushButton);
    CPU.PuzzleUnits[button].ColorType = colour;

    // The path's old neighbour moves to the intersection's far side and then to pathOnward's. That
    // leaves the main way whole, with the branch and its button hanging off the intersection's
    // third side.
    InsertPUConnection(CDU.DU[pathDecision].ActionPUNoLoc, TowardEnd, intersection, TowardStart, TowardEnd);
    InsertPUConnection(intersection, TowardEnd, pathOnward, TowardStart, TowardEnd);
    InsertPUConnection(intersection, PuzzleUnitCls::IntoBranch, branch, TowardStart, TowardEnd);
    InsertPUConnection(branch, TowardEnd, button, TowardStart, TowardEnd);

    // The intersection and the branch are each visited twice, once on either side of the button.
    // The first visit to the intersection turns into the branch, and the second goes on along the
    // main way.
    const std::pair<std::int64_t, int> thereAndBack[] = {
        {intersection, DecisionUnit::Turn}, {branch, DecisionUnit::GoOn},
        {button, DecisionUnit::Turn},       {branch, DecisionUnit::Turn},
        {intersection, DecisionUnit::GoOn}, {pathOnward, DecisionUnit::GoOn},
    };
    std::int64_t previous = pathDecision;
    // Each decision goes right after the one before, so all six end up between pathDecision and
    // the decision that used to follow it.
    for (const auto& [unitNo, action] : thereAndBack) previous = AddNewDU(unitNo, action, previous, NoItem);
}

std::int64_t TeskPuzzleCreator::FirstDecisionOn(std::int64_t unitNo) const {
    // Walking from the head of the chain finds the earliest visit. Only a match ends the loop, so
    // the unit must already have a decision.
    std::int64_t decisionNo = CDU.FirstEntry;
    while (CDU.DU[decisionNo].ActionPUNoLoc != unitNo) decisionNo = CDU.Child[decisionNo];
    return decisionNo;
}

}  // namespace blockwright
