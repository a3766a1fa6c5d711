/*
 * Walks a player through the tutorial and compares the hints on show after each step. The fixture
 * enters the tutorial from the menu without credits, turns the visible hints into one string, and
 * can check that leaving restores the menu and its objects. Steps depend on those before them,
 * since a hint appears only when the action asked for by the last one is done or its time is up. A
 * separate test measures how long a drag must last to dismiss the scroll hint.
 */
#include "solids/Obj3dMiscFunctions.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

struct Tutorial : testing::Test {
    TestPlayer player{Seed{}, {.Stored = {{"GameCredits", 0}}}};
    const GameWorld& world = player.World;
    // Counted while the menu is still up, because members are initialised before the constructor's
    // body enters the tutorial.
    const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();

    Tutorial() { player.Press("Tutorial"); }

    // Names the visible hints in the fixed order of the table, so comparing the string also proves
    // that no other hint of the table is shown.
    std::string Hints() const {
        const std::pair<const char*, Ref<Button>> hints[] = {{"add ", world.TutAddButton},
                                                             {"location ", world.TutCubeLocation},
                                                             {"mode ", world.TutEditMode},
                                                             {"stretch ", world.TutStrechMode},
                                                             {"move ", world.TutMoveMode},
                                                             {"done ", world.TutDoneEditing},
                                                             {"another ", world.TutAddAnotherCube},
                                                             {"join ", world.TutJoinO3d},
                                                             {"goal ", world.TUtGoal},
                                                             {"scroll ", world.TutScroll}};
        std::string shown;
        for (const auto& [name, hint] : hints) shown += hint->IsShown() ? name : "";
        return shown;
    }

    std::string HintsAfter(const char* button) {
        player.Press(button);
        return Hints();
    }

    // The credits must still be 0, as the tutorial is free, and the object count must be back at
    // its value from before the tutorial.
    void ExpectBackInTheMenu() const {
        EXPECT_EQ(world.GameState, GameStateMenu);
        EXPECT_EQ(Hints(), "");
        EXPECT_TRUE(player.CanPress("Free credit") && player.CanPress("Tutorial") &&
                    !player.CanPress("End tutorial"));
        EXPECT_EQ(player.Settings.GetInt("GameCredits"), 0);
        EXPECT_FALSE(world.ModelO3d || world.MainO3d);
        EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
    }
};

TEST_F(Tutorial, LeadsThroughTwoBlocksToTheGoalAndEndsByItself) {
    EXPECT_EQ(world.GameLevel, 10);
    EXPECT_EQ(Hints(), "add scroll ");
    EXPECT_EQ(HintsAfter("Insert"), "location scroll ");
    // The location hint gives way by itself after five seconds: it is there at 4.9 and gone at
    // 5.1.
    player.Wait(4.9);
    EXPECT_EQ(Hints(), "location scroll ");
    player.Wait(0.2);
    EXPECT_EQ(Hints(), "stretch scroll ");
    player.DragEdge(1, AxisX);
    EXPECT_EQ(Hints(), "mode scroll ");
    // A turn by nothing is enough to dismiss the scroll hint, which until now stood beside the
    // others.
    player.TurnCamera({});
    EXPECT_EQ(Hints(), "mode ");
    EXPECT_EQ(HintsAfter("Mode"), "move ");
    player.MoveBlock(AxisY);
    EXPECT_EQ(Hints(), "done ");
    EXPECT_EQ(HintsAfter("Join"), "another ");
    EXPECT_FALSE(player.CanPress("Undo"));
    EXPECT_EQ(HintsAfter("Insert"), "join ");
    // Cancelling the second block returns to the step before it and keeps the first block.
    // Cancelling the first one starts the tutorial over.
    EXPECT_EQ(HintsAfter("Cancel"), "another ");
    EXPECT_EQ(HintsAfter("Insert"), "join ");
    EXPECT_EQ(HintsAfter("Join"), "");
    EXPECT_FALSE(player.CanPress("Insert"));

    // The goal hint comes 2.5 seconds after the last join, so it is missing at 2.4 and shown at
    // 2.6.
    player.Wait(2.4);
    EXPECT_EQ(Hints(), "");
    player.Wait(0.2);
    EXPECT_EQ(Hints(), "goal ");
    EXPECT_TRUE(Obj3dMiscFunctions::O3dO3dIsSame(player.MainSolid(), *world.ModelO3d));
    // This makes 19.9 seconds since the join. The next wait passes 20, where the tutorial ends
    // without a press.
    player.Wait(17.3);
    EXPECT_EQ(Hints(), "goal ");
    player.Wait(0.2);
    ExpectBackInTheMenu();
}

TEST_F(Tutorial, StartsOverOnACancelNeverClearsAndCanBeLeftWhileEditing) {
    player.Press("Insert");
    player.Wait(5.1);
    player.DragEdge(1, AxisX);
    EXPECT_EQ(HintsAfter("Cancel"), "add scroll ");

    // Winning must not clear the level here. The next Insert then brings the hint that belongs to
    // a second block.
    player.WinLevel();
    EXPECT_EQ(world.GameState, GameStatePlaying);
    EXPECT_EQ(HintsAfter("Insert"), "join scroll ");
    player.Press("End tutorial");
    ExpectBackInTheMenu();
}

TEST(TutorialScrollHint, GoesWithTheFirstCameraStepOfADragThatMovesOrHoldsStill) {
    // A drag turns the camera from its fourth frame on, by nothing while the finger holds still.
    const struct {
        const char* Name;
        int Frames;
        Vec2 EachFrame;
        bool HintStays;
    } drags[] = {
        {"held still for three frames", 3, {}, true},
        {"held still for four frames", 4, {}, false},
        {"moving for three frames", 3, {20, 0}, true},
        {"moving for four frames", 4, {20, 0}, false},
    };
    for (const auto& drag : drags) {
        // Each drag needs a new player, since the scroll hint does not come back once dismissed.
        TestPlayer player{Seed{}, {.PointsWith = Hand::Finger}};
        player.Press("Tutorial");
        const Vec2 background{player.Layout().Stage.Left, player.Layout().Stage.Top()};
        // Frame 0 lies on the starting point itself, so four frames at 20 each end 60 to the side.
        for (int frame = 0; frame < drag.Frames; ++frame)
            player.Hold(background + drag.EachFrame * static_cast<float>(frame));
        player.Release();
        EXPECT_EQ(player.World.TutScroll->IsShown(), drag.HintStays) << drag.Name;
    }
}

}  // namespace
}  // namespace blockwright
