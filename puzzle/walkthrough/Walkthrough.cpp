/*
 * Inserts and moves decisions in the walkthrough and carries statuses between neighbours. A
 * decision first gets its place in the chain; then, unit by unit, statuses run from its parent
 * toward the end and from its child toward the start, swapped where they cross a press that works
 * the bridge. Both status lists share one loop, which takes the list as a member pointer. A
 * separate recursion climbs the chain, counts path decisions and picks a decision by that count.
 */
#include "platform/Engine.h"
#include "puzzle/TeskPuzzleCreator.h"

namespace blockwright {
namespace {

/// One bridge in this many is passable when its decision is made.
constexpr int PassableOdds = 7;

// A status of 0 stays 0: a press cannot make an unrecorded status known.
int Swapped(int status) {
    if (status == DecisionUnit::Blocked) return DecisionUnit::Passable;
    return status == DecisionUnit::Passable ? DecisionUnit::Blocked : status;
}

bool Works(const PuzzleUnitCls& button, const PuzzleUnitCls& bridge) {
    return button.Type == PUTypePushButton && bridge.Type == PUTypeBridge &&
           button.ColorType == bridge.ColorType;
}

}  // namespace

std::int64_t TeskPuzzleCreator::AddNewDU(std::int64_t ActionPUNoLoc, int ActionType,
                                         std::int64_t DUConnectionAtStart, std::int64_t DUConnectionAtEnd) {
    const int type = CPU.PuzzleUnits[ActionPUNoLoc].Type;
    const std::int64_t decisionNo = TakeDecisionNumber(DUConnectionAtStart, DUConnectionAtEnd);
    CDU.DU.Put(decisionNo, {ActionPUNoLoc, type, ActionType});

    // The parent must go first. A new press then takes the parent's status swapped and passes it
    // on to the child; with the child first, it would take the child's old status, and the
    // parent's equal one would then stop at once.
    if (const std::int64_t parent = CDU.Parent[decisionNo]; parent != NoItem) {
        TransferPUStatus(parent, decisionNo, true);
        TransferRequiredPUStatus(parent, decisionNo, true);
    }
    if (const std::int64_t child = CDU.Child[decisionNo]; child != NoItem) {
        TransferPUStatus(child, decisionNo, false);
        TransferRequiredPUStatus(child, decisionNo, false);
    }

    // This follows the carrying, so the draw replaces what a neighbour gave for this bridge.
    // Nothing here carries it on to the neighbours.
    if (type == PUTypeBridge) {
        DecisionUnit& decision = CDU.DU[decisionNo];
        RandIntVar = static_cast<int>(Engine::Current().Host.Random.IntBelow(0, PassableOdds));
        decision.PUStatus[ActionPUNoLoc] = RandIntVar == 1 ? DecisionUnit::Passable : DecisionUnit::Blocked;
        decision.RequiredStatus[ActionPUNoLoc] = DecisionUnit::Passable;
    }
    if (type == PUTypePath) ListOfDUWithPath.AddNewItemWithLongValue(decisionNo);
    return decisionNo;
}

// The move comes first because it can fail, and then no status has changed. Where the two differ,
// the forward pass rewrites the child from the parent before anything goes back.
void TeskPuzzleCreator::ConnectDU(std::int64_t ParentDUNo, std::int64_t ChildDUNo) {
    CDU.MoveAfter(ChildDUNo, ParentDUNo);
    TransferPUStatus(ParentDUNo, ChildDUNo, true);
    TransferPUStatus(ChildDUNo, ParentDUNo, false);
    TransferRequiredPUStatus(ParentDUNo, ChildDUNo, true);
    TransferRequiredPUStatus(ChildDUNo, ParentDUNo, false);
}

// Climbs to the start of the chain, or to the nearest button or bridge of the colour, and counts
// on the way back. After such a bridge, path, intersection, path count 1, 1, 2; for a counter of 1
// the intersection matches last, so `DUNoReturn` names it. Pass -1 to have the counter drawn, and
// false in `HasButtonAvailable`: once that is true, nothing is chosen.
int TeskPuzzleCreator::CountNoOfPathsToParent(std::int64_t CurrDUNo, int ColorTypeVar, int& GetThisDUCounter,
                                              std::int64_t& DUNoReturn, bool& HasButtonAvailable) const {
    const PuzzleUnitCls& unit = UnitOf(CurrDUNo);
    if (unit.Type == PUTypePushButton && unit.ColorType == ColorTypeVar) {
        HasButtonAvailable = true;
        return -1;
    }
    if (unit.Type == PUTypeBridge && unit.ColorType == ColorTypeVar) return 0;

    int count = unit.Type == PUTypePath ? 1 : 0;
    if (const std::int64_t parent = CDU.Parent[CurrDUNo]; parent != NoItem) {
        count +=
            CountNoOfPathsToParent(parent, ColorTypeVar, GetThisDUCounter, DUNoReturn, HasButtonAvailable);
    }
    if (HasButtonAvailable) return count;

    // The draw happens at the top of the stretch, where at most one path has been counted, so it gives 1.
    if (GetThisDUCounter == -1)
        GetThisDUCounter = static_cast<int>(Engine::Current().Host.Random.IntBelow(1, count + 1));
    if (count == GetThisDUCounter) DUNoReturn = CurrDUNo;
    return count;
}

// When both neighbours are given, only `after` decides the place.
std::int64_t TeskPuzzleCreator::TakeDecisionNumber(std::int64_t after, std::int64_t before) {
    if (after != NoItem) return CDU.InsertAfter(after);
    return before != NoItem ? CDU.InsertBefore(before) : CDU.AddNewItem();
}

void TeskPuzzleCreator::TransferPUStatus(std::int64_t FromDU, std::int64_t ToDU, bool DirToChild) {
    for (const std::int64_t unitNo : CPU.Items()) TransferPUStatus1(FromDU, ToDU, unitNo, DirToChild);
}

void TeskPuzzleCreator::TransferRequiredPUStatus(std::int64_t FromDU, std::int64_t ToDU, bool DirToChild) {
    for (const std::int64_t unitNo : CPU.Items()) TransferRequiredPUStatus1(FromDU, ToDU, unitNo, DirToChild);
}

void TeskPuzzleCreator::TransferPUStatus1(std::int64_t FromDUNo, std::int64_t ToDUNo, std::int64_t PUNo,
                                          bool DirToChild) {
    CarryStatus(&DecisionUnit::PUStatus, FromDUNo, ToDUNo, PUNo, DirToChild);
}

void TeskPuzzleCreator::TransferRequiredPUStatus1(std::int64_t FromDUNo, std::int64_t ToDUNo,
                                                  std::int64_t PUNo, bool DirToChild) {
    CarryStatus(&DecisionUnit::RequiredStatus, FromDUNo, ToDUNo, PUNo, DirToChild);
}

// Say a bridge is blocked (1) before and after an inserted press of its colour. The press holds 0
// and takes 2, then the next decision, if no such press itself, goes from 1 to 2.
void TeskPuzzleCreator::CarryStatus(Statuses statuses, std::int64_t from, std::int64_t to,
                                    std::int64_t unitNo, bool toChild) {
    while (to != NoItem) {
        const int carried = (CDU.DU[from].*statuses)[unitNo];
        int& held = (CDU.DU[to].*statuses)[unitNo];
        if (held == carried) return;

        // Statuses are those after a decision, so of the two it is the later one's press that lies between.
        held = Works(UnitOf(toChild ? to : from), CPU.PuzzleUnits[unitNo]) ? Swapped(carried) : carried;
        from = to;
        to = toChild ? CDU.Child[to] : CDU.Parent[to];
    }
}

}  // namespace blockwright
