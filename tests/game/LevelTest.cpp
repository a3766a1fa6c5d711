/*
 * Plays whole levels through buttons and pointer, joining blocks until the solid matches the model
 * and then going on to the next level. Tests that need a known outcome set their own model. Object
 * counts taken early are compared with later ones, so that faces left behind by a join, an undo or
 * a finished level are noticed. The history tests share a fixture with a model that fills the
 * space, and the last test calls the developer functions directly on the world.
 */
#include <set>

#include "models/PremadeO3dCls.h"
#include "platform/scene/MeshComponents.h"
#include "tests/support/Solutions.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

/// A wedge in the middle cell, and a cube to the left of it.
const std::vector<BlockCorners> WedgeAndCube{WithEdgeMoved(StartCorners, 5, -AxisX),
                                             BoxCorners({0, 1, 1}, {1, 2, 2})};
// Applied to a fresh block, this gives the first block of WedgeAndCube.
const std::vector<BlockDrag> Wedge{{5, -AxisX}};

/// The faces that some camera shows.
std::int64_t FacesInView(const Player& player) {
    // A face counts once however many cameras show it, because the masks of the active cameras are
    // merged before the faces are tested.
    std::uint32_t layers = 0;
    for (const Camera* camera : player.Objects.ActiveComponents<Camera>()) layers |= camera->LayerMask;
    return std::ranges::count_if(
        player.Objects.ActiveComponents<MeshFilter>(),
        [&](const MeshFilter* filter) { return (layers & LayerBit(filter->Object().Layer)) != 0; });
}

TEST(Level, IsWonByStretchingMovingAndJoining) {
    for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
        TestPlayer player{Seed{3}, {.PointsWith = hand}};
        const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();
        player.Press("Start");
        EXPECT_EQ(FacesInView(player), 0);
        player.SetModel(JoinBlocks(WedgeAndCube));

        player.BuildBlock(Wedge);
        EXPECT_NEAR(Volume(player.MainSolid()), 0.5, 1e-5);
        EXPECT_EQ(player.World.GameState, GameStatePlaying);
        player.BuildCell({0, 1, 1});
        EXPECT_EQ(player.World.GameState, GameStateLevelClear);
        // Each join is compared with the model. The wedge alone is half a cell of the one and a
        // half needed, and the cube completes it.
        EXPECT_EQ(player.Log.Lines, (std::vector<std::string>{"O3d is NOT the same", "O3d IS the same"}));
        EXPECT_EQ(player.Heard("Music/LevelClear").size(), 1u);

        player.ContinueWhenOffered();
        EXPECT_EQ(player.World.GameLevel, 2);
        EXPECT_EQ(player.Settings.GetInt("HighestLevel"), 2);
        EXPECT_EQ(player.Settings.GetInt("GameCredits"), 1);
        EXPECT_FALSE(player.World.MessageText->IsShown() || player.CanPress("Undo"));
        // Equal counts mean that neither the solids nor the blocks of the finished level have
        // stayed behind.
        EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
        EXPECT_TRUE(Near(player.World.MCam->Object().Placement.Position, {5, 5, -5}));
    }
}

TEST(Level, TheModelsThatTheGameDrawsAreWonOneLevelAfterTheOther) {
    for (const Hand hand : {Hand::Mouse, Hand::Finger}) {
        TestPlayer player{Seed{5}, {.PointsWith = hand}};
        const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();
        player.Press("Start");
        std::vector<ModelId> won;
        for (int level = 1; level <= 2; ++level) {
            // The model is drawn at random, so it is recognised from what the drawings show, and
            // the matching solution is then built.
            const ModelId id = player.ModelInTheDrawings(ModelGroupOfLevel(level));
            SCOPED_TRACE(ToString(id));
            for (const BlockRecipe& block : SolutionOf(id)) {
                // Checked before each block, so a level that is won before its last block fails
                // here.
                ASSERT_EQ(player.World.GameState, GameStatePlaying);
                player.BuildBlock(block);
            }
            EXPECT_EQ(player.World.GameState, GameStateLevelClear);
            player.ContinueWhenOffered();
            EXPECT_EQ(player.World.GameLevel, level + 1);
            EXPECT_EQ(player.Settings.GetInt("HighestLevel"), level + 1);
            EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
            won.push_back(id);
        }
        // The first group hands out each of its models once.
        EXPECT_NE(won[0], won[1]);
    }
}

TEST(Level, IsNotWonByANearMissOrInTheWrongPlace) {
    TestPlayer player;
    player.StartWithModel({WedgeAndCube[0]});
    // The empty list joins the full cube, which contains the wedge. The next two are wedges of the
    // same volume, 0.5, that slope another way. The last has the right shape one cell too high.
    const std::vector<BlockDrag> misses[] = {
        {}, {{7, AxisX}}, {{1, -AxisX}}, {Wedge[0], {BlockDrag::WholeBlock, AxisY}}};
    for (const auto& drags : misses) {
        player.BuildBlock(drags);
        ASSERT_EQ(player.World.GameState, GameStatePlaying);
        // Takes the solid back to nothing, so that each miss is judged alone.
        player.Press("Undo");
    }
}

TEST(Level, TheClearTextBuildsUpAndTheContinueButtonFollows) {
    TestPlayer player{Seed{}, {.Stored = {{"HighestLevel", 9}}}};
    player.Press("Start");
    player.WinLevel();
    // The join was in the first of the two frames that a release takes.
    double sinceClear = Player::FrameSeconds;
    const struct {
        double seconds;
        const char* text;
    } stages[] = {{0.25, "-----------"},   {0.5, "      C    "},   {0.75, "      C  A "},
                  {1, "      C  AR"},      {1.25, "  V 1  C  AR"}, {1.5, "L V L CL AR"},
                  {3.75, "LEVEL 1 CLEAR"}, {4, "LEVEL 1 CLEAR"},   {5, "LEVEL 1 CLEAR"}};

    for (const auto& [seconds, text] : stages) {
        // The stages count from the clear, but Wait takes a span. The exchange returns the
        // previous stage's time and stores this one: after 0.25, the stage at 0.5 waits 0.25 more.
        // The first wait is shorter by the frame that has already passed.
        player.Wait(seconds - std::exchange(sinceClear, seconds));
        EXPECT_TRUE(player.World.MessageText->IsShown());
        EXPECT_EQ(player.World.MessageText->Value, text);
        EXPECT_EQ(player.World.MessageText1->Value, text);
        EXPECT_EQ(player.CanPress("Continue"), seconds >= 4);
    }
    player.Step();
    EXPECT_FALSE(player.World.MessageText->IsShown());
    EXPECT_EQ(player.World.NextLevelTxt->Value, "Next Level: 2");
    player.Press("Continue");
    // Going on to level 2 must not lower the stored record of 9.
    EXPECT_EQ(player.Settings.GetInt("HighestLevel"), 9);
}

TEST(Level, EachStateShowsItsOwnButtons) {
    // Without a credit the menu offers "Free credit" in place of "Start", which is why the steps
    // have to pass through it.
    TestPlayer player{Seed{}, {.Stored = {{"GameCredits", 0}}}};
    const auto expectButtons = [&](const std::set<std::string>& expected) {
        std::set<std::string> shown;
        for (const Button* button : player.Objects.ActiveComponents<Button>())
            shown.insert(button->Object().Name);
        EXPECT_EQ(shown, expected);
    };
    const std::pair<const char*, std::set<std::string>> steps[] = {
        {"Menu", {"Tutorial", "Sound: on", "Exit game", "Close"}},
        {"Close", {"Menu", "Tutorial", "Free credit"}},
        {"Free credit", {"Menu", "Tutorial", "Start"}},
        {"Start", {"Menu", "Insert"}},
        {"Insert", {"Menu", "Cancel", "Mode", "Join"}},
        {"Cancel", {"Menu", "Insert"}}};
    for (const auto& [button, shown] : steps) {
        player.Press(button);
        expectButtons(shown);
    }
    player.WinLevel();
    // The continue button comes only some seconds after the clear, so just the menu is left here.
    expectButtons({"Menu"});
}

struct History : testing::Test {
    TestPlayer player;

    // This model takes all 27 cells, so no test below completes it by accident while it joins
    // fewer.
    History() { player.StartWithModel({BoxCorners({0, 0, 0}, {3, 3, 3})}); }

    /// Fills the cells layer by layer, row by row.
    void BuildCells(int first, int end) {
        for (int cell = first; cell < end; ++cell) {
            // Cell 14 is in layer 1, row 1, column 2, and is built at x = 2, y = 1, z = 1: layers
            // go up along y and rows go along z.
            const auto [layer, inLayer] = std::div(cell, 9);
            const auto [row, column] = std::div(inLayer, 3);
            player.BuildCell(
                {static_cast<float>(column), static_cast<float>(layer), static_cast<float>(row)});
        }
    }

    void ExpectState(double volume, bool canUndo, bool canRedo) const {
        const Obj3dCls* solid = player.World.MainO3d.get();
        EXPECT_NEAR(solid != nullptr ? Volume(*solid) : 0, volume, 1e-4);
        // Solids kept for undo and redo must stay hidden, so the faces in view are those of the
        // current solid alone. Without a solid there are none.
        EXPECT_EQ(FacesInView(player), solid != nullptr ? solid->NoOfMeshAdded : 0);
        EXPECT_EQ(player.CanPress("Undo"), canUndo);
        EXPECT_EQ(player.CanPress("Redo"), canRedo);
    }
};

TEST_F(History, UndoAndRedoWalkTheJoinsAndANewJoinDropsTheUndoneOnes) {
    const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();
    ExpectState(0, false, false);
    BuildCells(0, 3);
    player.Press("Undo");
    player.Press("Undo");
    ExpectState(1, true, true);
    player.Press("Redo");
    ExpectState(2, true, true);

    player.BuildBlock(Wedge);
    // The wedge stands in the middle cell, clear of the three cells in the bottom row, so its 0.5
    // adds fully to the 2. The undone third cube can no longer be redone.
    ExpectState(2.5, true, false);
    for (int undo = 0; undo < 3; ++undo) player.Press("Undo");
    ExpectState(0, false, true);
    player.BuildBlock(Wedge);
    ExpectState(0.5, true, false);
    // The five faces of the wedge are all that is left; the solids dropped by the new join took
    // their objects with them.
    EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart + 5);
}

TEST_F(History, OfTwelveJoinsTheLastEightAndTheEmptyStartAreKept) {
    const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();
    BuildCells(0, 12);
    // Eight undos go through the volumes 12 down to 5. The last of them leads from 5 straight to
    // the empty start, because the solids of volume 1 to 4 are no longer kept.
    for (int volume = 12; volume > 4; --volume) {
        ExpectState(volume, true, volume < 12);
        player.Press("Undo");
    }
    ExpectState(0, false, true);

    player.WinLevel();
    player.ContinueWhenOffered();
    EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
}

TEST_F(History, ARefusedJoinChangesNothingAndTheBlockCanStillBeEdited) {
    // Eight separate cubes have 96 edges, and a solid's outline graph has room for 100.
    for (const Vec3 corner : UnitCorners) player.BuildCell(corner * 2);
    const auto before = player.World.MainO3d;
    const std::int64_t objectsBefore = player.NoOfObjectsBesideModel();

    // Cancelling comes first because it leaves the solid as it was, so the second round meets the
    // same refusal.
    for (const bool cancels : {true, false}) {
        player.BuildBlock(Wedge);
        EXPECT_EQ(player.World.GameState, GameStateEditing);
        EXPECT_EQ(player.World.MainO3d, before);
        // The block being edited still has six faces, the collapsed one included, unlike a joined
        // wedge with five.
        EXPECT_EQ(FacesInView(player), before->NoOfMeshAdded + 6);

        player.Press("Undo drag");
        // After the undo the block is a full cube in the middle cell. These moves take it to the
        // corner cell (0, 0, 0), which is already filled, so joining it adds no edges and the
        // volume stays 8.
        player.MoveBlock(-AxisX);
        player.MoveBlock(-AxisY);
        player.MoveBlock(-AxisZ);
        player.Press(cancels ? "Cancel" : "Join");
        ExpectState(8, true, false);
        if (cancels) {
            EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsBefore);
        }
    }
}

TEST(DeveloperAids, WorkInAnyStateAndTouchNothingElse) {
    TestPlayer player;
    GameWorld& world = player.World;
    world.WriteMainO3dPropertiesInConsole();
    // Without a main solid there is nothing to write, so no file appears until one has been
    // loaded.
    EXPECT_TRUE(player.Files.Written.empty());

    world.LoadO3dFromFile();
    world.WriteMainO3dPropertiesInConsole();
    EXPECT_EQ(player.Files.Written.size(), 1u);

    world.InreaseLevel();
    world.InreaseLevel();
    EXPECT_EQ(world.GameLevel, 2);
    EXPECT_EQ(world.LevelIncrements, 2);
    // Raising the level by hand changes the counters but does not start a level.
    EXPECT_EQ(world.GameState, GameStateMenu);

    world.InstantiateCylinder();
    EXPECT_EQ(player.Objects.ActiveComponents<MeshFilter>().back()->Mesh->NoOfTriangles(), 2 * 126);

    EXPECT_EQ(GameWorld::FormatToFixedNoFormat(0), "0000.00");
    EXPECT_EQ(GameWorld::FormatToFixedNoFormat(5432.875f), "0432.87");
}

}  // namespace
}  // namespace blockwright
