/*
 * Checks what the type of a unit decides, namely its connections and its colour, and how a unit
 * finds its connection to another one. The units are built directly and get their type from
 * SetType, with no puzzle creator involved.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PuzzleFixture.h"

namespace blockwright {
namespace {

TEST(Units, GetTheConnectionsOfTheirType) {
    TestEngine engine;
    // Each kind of connection goes with one direction: 1 with 3, 2 with 1 and 3 with 2. Types 0
    // and 7 are unknown and give a new unit no connections.
    const struct {
        int type;
        Values kinds, directions;
    } cases[] = {
        {PUTypeIntersection, {3, 3, 3, 3}, {2, 2, 2, 2}},
        {PUTypePath, {3, 3}, {2, 2}},
        {PUTypeBridge, {1, 1, 2}, {3, 3, 1}},
        {PUTypePushButton, {1, 2}, {3, 1}},
        {PUTypeStart, {1, 1, 1, 1}, {3, 3, 3, 3}},
        {PUTypeEnd, {1, 1, 1, 1}, {3, 3, 3, 3}},
        {0, {}, {}},
        {7, {}, {}},
    };
    for (const auto& [type, kinds, directions] : cases) {
        PuzzleUnitCls unit;
        unit.SetType(type);
        EXPECT_EQ(unit.Type, type);
        EXPECT_EQ(KindsOf(unit), kinds) << type;
        EXPECT_EQ(DirectionsOf(unit), directions) << type;
        for (const auto& connection : unit.Connections) {
            EXPECT_FALSE(connection.HasConnection);
            EXPECT_EQ(connection.ConnectionMap, PuzzleUnitCls::NoConnection);
        }
        // A bridge draws one of seven colours, so just the other types are held to colour 0.
        EXPECT_TRUE(type == PUTypeBridge || unit.ColorType == 0) << type;
    }

    // An unknown type leaves the connections that the unit had.
    PuzzleUnitCls button;
    button.SetType(PUTypePushButton);
    button.SetType(9);
    EXPECT_EQ(button.Type, 9);
    EXPECT_EQ(KindsOf(button), (Values{1, 2}));

    PuzzleUnitConnectionCls connection;
    connection.SetType(PuzzleUnitConnectionCls::Leading);
    // An unknown kind is stored, but the direction stays as the last known kind set it.
    connection.SetType(5);
    EXPECT_EQ(connection.ConnectionType, 5);
    EXPECT_EQ(connection.ConnectionDirection, PuzzleUnitConnectionCls::LeadingDirection);
}

TEST(Units, BridgesTakeEachOfTheSevenColours) {
    TestEngine engine;
    std::set<int> colours;
    // With even draws, 200 bridges are practically certain to show all seven colours.
    for (int bridge = 0; bridge < 200; ++bridge) {
        PuzzleUnitCls unit;
        unit.SetType(PUTypeBridge);
        colours.insert(unit.ColorType);
    }
    EXPECT_EQ(colours, (std::set{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Units, FindTheirFirstConnectionToAUnit) {
    TestEngine engine;
    PuzzleUnitCls unit;
    unit.SetType(PUTypeIntersection);
    for (const int number : {0, 2}) {
        unit.Connections[number].ConnectedToPU = 40 + number;
        unit.Connections[number].HasConnection = true;
    }
    // Connections 1 and 3 both name unit 7 but are not linked. The lookup returns the lower number
    // and does not ask for HasConnection.
    unit.Connections[1].ConnectedToPU = unit.Connections[3].ConnectedToPU = 7;

    EXPECT_EQ(unit.ReturnConnectioNo(1, 7), 1);
    EXPECT_EQ(unit.ReturnConnectioNo(1, 42), 2);
    EXPECT_EQ(unit.ReturnConnectioNo(1, 8), PuzzleUnitCls::NoConnection);
    // An unlinked connection names unit 0.
    unit.Connections[1].ConnectedToPU = 0;
    // A match for unit 0 is therefore no proof of a link; the caller has to look at HasConnection
    // too.
    EXPECT_EQ(unit.ReturnConnectioNo(1, 0), 1);
}

}  // namespace
}  // namespace blockwright
