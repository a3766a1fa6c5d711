/*
 * Checks how a puzzle is built up as two linked structures: units joined by connections, and a
 * chain of decisions, the walkthrough, that visits the units and holds their statuses at each
 * step. Three decisions are there from the start. Some tests let `OnFixedStep` extend them and
 * compare the whole result; others put in units and decisions by hand and follow how statuses,
 * links and searches react along the chain.
 */
#include <tuple>

#include "PuzzleFixture.h"

namespace blockwright {
namespace {

struct Creator : testing::Test, StartedPuzzle {
    // The numbers do not give the order: the walkthrough runs 499, 497, 498.
    static constexpr std::int64_t StartDecision = 499;
    static constexpr std::int64_t PathDecision = 497;
    static constexpr std::int64_t EndDecision = 498;

    /// By connection: the unit that it leads to, or `NoItem`.
    Numbers Neighbours(std::int64_t unitNo) {
        Numbers neighbours;
        for (const auto& link : Unit(unitNo).Connections)
            neighbours.push_back(link.HasConnection ? link.ConnectedToPU : NoItem);
        return neighbours;
    }

    // The colour has to be set before a press of the unit is added to the walkthrough, since the
    // press swaps bridges by colour.
    std::int64_t AddColoured(int type, int colour) {
        const std::int64_t unitNo = creator.AddNewPuzzleUnit(type);
        Unit(unitNo).ColorType = colour;
        return unitNo;
    }

    // With no next decision given, the new one goes between `previous` and whatever followed it.
    std::int64_t DecideAfter(std::int64_t previous, std::int64_t unitNo) {
        return creator.AddNewDU(unitNo, DecisionUnit::GoOn, previous, NoItem);
    }

    /// Along the walkthrough.
    Numbers StatusesOf(std::int64_t unitNo, CheckedArray<int> DecisionUnit::*kind = &DecisionUnit::PUStatus) {
        Numbers statuses;
        for (const std::int64_t d : Walkthrough(creator))
            statuses.push_back((creator.CDU.DU[d].*kind)[unitNo]);
        return statuses;
    }

    /// The place for a detour, and whether a button makes one needless.
    std::pair<std::int64_t, bool> Search(std::int64_t from, int colour) {
        // The results come back through the last two arguments, which begin as nothing found.
        int counter = -1;
        std::pair<std::int64_t, bool> result{NoItem, false};
        creator.CountNoOfPathsToParent(from, colour, counter, result.first, result.second);
        return result;
    }
};

TEST_F(Creator, BreaksTheFirstPathWithABridgeAndADetourOnItsSecondStep) {
    creator.OnFixedStep();
    EXPECT_EQ(Walkthrough(creator), (Numbers{StartDecision, PathDecision, EndDecision}));
    creator.OnFixedStep();

    // The main way is now 499, 497, 492, 494, 495, 496, 498. At intersection 492, path 493
    // branches off to button 491, which has the colour of bridge 495.
    const std::tuple<int, int, Numbers> units[] = {
        {499, PUTypeStart, {497, NoItem, NoItem, NoItem}},
        {498, PUTypeEnd, {496, NoItem, NoItem, NoItem}},
        {497, PUTypePath, {499, 492}},
        {496, PUTypePath, {495, 498}},
        {495, PUTypeBridge, {494, 496, NoItem}},
        {494, PUTypePath, {492, 495}},
        {493, PUTypePath, {492, 491}},
        {492, PUTypeIntersection, {497, 494, 493, NoItem}},
        {491, PUTypePushButton, {493, NoItem}},
    };
    EXPECT_EQ(creator.CPU.NoOfItems, std::ssize(units));
    for (const auto& [unitNo, type, neighbours] : units) {
        EXPECT_EQ(Unit(unitNo).Type, type) << unitNo;
        EXPECT_EQ(Neighbours(unitNo), neighbours) << unitNo;
        // No leading connection is linked, so every direction is still that of the type.
        PuzzleUnitCls fresh;
        fresh.SetType(type);
        EXPECT_EQ(DirectionsOf(Unit(unitNo)), DirectionsOf(fresh)) << unitNo;
    }
    EXPECT_EQ(Unit(491).ColorType, Unit(495).ColorType);

    // Eleven decisions for nine units: path 493 and intersection 492 are passed twice, to the
    // button and back, before bridge 495 is crossed.
    std::vector<Numbers> steps;
    for (const std::int64_t d : Walkthrough(creator))
        steps.push_back({d, creator.CDU.DU[d].ActionPUNoLoc, creator.CDU.DU[d].ActionType});
    EXPECT_EQ(steps, (std::vector<Numbers>{{499, 499, 1},
                                           {497, 497, 1},
                                           {494, 492, 2},
                                           {493, 493, 1},
                                           {492, 491, 2},
                                           {491, 493, 2},
                                           {490, 492, 1},
                                           {489, 494, 1},
                                           {496, 495, 1},
                                           {495, 496, 1},
                                           {498, 498, 1}}));
    Numbers onPaths;
    for (int i = 0; i < creator.ListOfDUWithPath.NoOfItems; ++i)
        onPaths.push_back(creator.ListOfDUWithPath.GetValueByOrderedLocation(i));
    // These are the decisions on units of type path. Path 493 has two, 493 and 491. The order is
    // not that of the walkthrough, where 495 comes last.
    EXPECT_EQ(onPaths, (Numbers{497, 495, 493, 491, 489}));

    creator.OnFixedStep();
    EXPECT_EQ(creator.PLStatus, TeskPuzzleCreator::PLStatusBuildWorld);
    EXPECT_EQ((World().OccupyingPU[{200, 0, 200}]), 499);
}

TEST_F(Creator, TheDetoursPressSwapsBothStatusesOfItsBridge) {
    creator.OnFixedStep();
    creator.OnFixedStep();
    constexpr std::int64_t Bridge = 495;
    // The fifth decision is the press of button 491, and its own entry already has the swapped
    // status.
    const Numbers blockedFirst{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
    const Numbers passableFirst{2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(StatusesOf(Bridge), creator.RandIntVar == 1 ? passableFirst : blockedFirst);
    EXPECT_EQ(StatusesOf(Bridge, &DecisionUnit::RequiredStatus), passableFirst);
}

TEST_F(Creator, OnlyALeadingConnectionChangesItsPartnersDirection) {
    const std::int64_t button = creator.AddNewPuzzleUnit(PUTypePushButton);
    creator.ConnectPU(creator.StartPU, 1, button, 1);
    EXPECT_EQ(Unit(button).Connections[1].ConnectionDirection, 1);
    EXPECT_EQ(Unit(creator.StartPU).Connections[1].ConnectionDirection, 3);
    // The same two connections, joined the other way round: now the start's changes, from 3 to 2.
    creator.ConnectPU(button, 1, creator.StartPU, 1);
    EXPECT_EQ(Unit(creator.StartPU).Connections[1].ConnectionDirection, 2);
}

TEST_F(Creator, AMissingUnitOrConnectionIsAFailure) {
    EXPECT_THROW(DecideAfter(PathDecision, 100), Failure);
    // The failure leaves no half-made decision in the chain.
    EXPECT_EQ(creator.CDU.NoOfItems, 3);
    EXPECT_THROW(creator.ConnectPU(creator.StartPU, 1, creator.AddNewPuzzleUnit(7), 0), Failure);
}

TEST_F(Creator, APressSwapsTheBridgesOfItsColourFromThereOn) {
    const std::int64_t bridge = AddColoured(PUTypeBridge, 3);
    const std::int64_t otherBridge = AddColoured(PUTypeBridge, 4);
    // A press swaps 1 and 2, so both bridges need one of these to begin with.
    for (const std::int64_t d : Walkthrough(creator))
        creator.CDU.DU[d].PUStatus[bridge] = creator.CDU.DU[d].PUStatus[otherBridge] = 1;

    const std::int64_t press = DecideAfter(StartDecision, AddColoured(PUTypePushButton, 3));
    EXPECT_EQ(StatusesOf(bridge), (Numbers{1, 2, 2, 2}));
    EXPECT_EQ(StatusesOf(otherBridge), (Numbers{1, 1, 1, 1}));

    // A new head takes the statuses that the press after it starts from.
    creator.CDU.DeleteFirstItem();
    // The press turned 1 into 2, so the decision before it gets the 1 again, worked out backwards
    // from the press.
    const std::int64_t head = creator.AddNewDU(creator.StartPU, DecisionUnit::GoOn, NoItem, press);
    EXPECT_EQ(creator.CDU.FirstEntry, head);
    EXPECT_EQ(StatusesOf(bridge), (Numbers{1, 2, 2, 2}));

    EXPECT_EQ(creator.CDU.DU[DecideAfter(PathDecision, bridge)].RequiredStatus[bridge],
              DecisionUnit::Passable);
}

TEST_F(Creator, SearchesBackForAButtonAsFarAsABridgeOfItsColour) {
    const std::int64_t press = DecideAfter(PathDecision, AddColoured(PUTypePushButton, 3));
    const std::int64_t crossing = DecideAfter(press, AddColoured(PUTypeBridge, 3));
    const std::int64_t onward = DecideAfter(crossing, creator.AddNewPuzzleUnit(PUTypePath));

    EXPECT_EQ(Search(PathDecision, 3), std::pair(PathDecision, false));
    EXPECT_EQ(Search(press, 3), std::pair(NoItem, true));
    // The crossing has the colour asked for, so the search stops there, short of the button, and
    // the place is right after it. For colour 4 that bridge is no barrier and that button no
    // answer.
    EXPECT_EQ(Search(onward, 3), std::pair(onward, false));
    EXPECT_EQ(Search(onward, 4), std::pair(crossing, false));
}

TEST_F(Creator, ConnectingDecisionsLeavesOneChainOrChangesNothing) {
    creator.ConnectDU(StartDecision, PathDecision);
    EXPECT_THROW(creator.ConnectDU(PathDecision, PathDecision), Failure);
    EXPECT_THROW(creator.ConnectDU(100, PathDecision), Failure);
    EXPECT_EQ(Walkthrough(creator), (Numbers{StartDecision, PathDecision, EndDecision}));

    const std::int64_t bridge = AddColoured(PUTypeBridge, 0);
    creator.CDU.DU[EndDecision].PUStatus[bridge] = 2;
    // The start moves behind the end instead of closing a ring, so the path becomes the first. It
    // also takes the status 2 from its new predecessor.
    creator.ConnectDU(EndDecision, StartDecision);
    EXPECT_EQ(Walkthrough(creator), (Numbers{PathDecision, EndDecision, StartDecision}));
    EXPECT_EQ(creator.CDU.LastEntry, StartDecision);
    EXPECT_EQ(StatusesOf(bridge), (Numbers{0, 2, 2}));
}

}  // namespace

}  // namespace blockwright
