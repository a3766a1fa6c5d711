#include <cstdlib>

#include "app/ads/LocalAdvertising.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

/// Does whatever a hand can do to the game, without a plan.
class RandomPlayer : public Player {
public:
    using Player::Player;

    std::int64_t FramesPlayed() const { return std::llround(WallClock.Now / FrameSeconds); }

    void DoSomething() {
        const std::int64_t roll = Roll(100);
        if (roll < 35) return PressAnything();
        if (roll < 65) return Scribble(PointOnTheBlock());
        if (roll < 82) return Scribble(PointAnywhere());
        if (roll < 94) return Step(static_cast<int>(Roll(roll < 92 ? 20 : 500)));
        if (roll < 97) return Resize();
        MakeTheNextJoinWin();
    }

    bool SomeControlLeadsOn() const {
        const char* const leading[] = {"Start",    "Free credit",  "Insert", "Cancel",
                                       "Continue", "End tutorial", "Close"};
        return std::ranges::any_of(leading, [this](const char* name) { return CanPress(name); });
    }

    /// The scene objects that no solid, block or advertisement accounts for.
    std::int64_t NoOfFixtures() const {
        constexpr std::int64_t ObjectsOfAnAdCard = 8;
        std::set<std::shared_ptr<Obj3dCls>> solids{World.ModelO3d, World.MainO3d, World.AddedO3dScrRef};
        solids.insert(World.O3dCollForUndo.O3ds.begin(), World.O3dCollForUndo.O3ds.end());
        solids.erase(nullptr);

        auto count = static_cast<std::int64_t>(Objects.NoOfObjects());
        for (const auto& solid : solids) {
            for (int face = 0; face < solid->NoOfMeshAdded; ++face) count -= solid->GOForMeshes[face] ? 1 : 0;
        }
        return count - (World.AddedO3dGO ? 1 : 0) - (Objects.Find("Advertisement") ? ObjectsOfAnAdCard : 0);
    }

private:
    std::int64_t Roll(std::int64_t faces) { return Random.IntBelow(0, faces); }

    Vec2 Around(Vec2 point, float reach) {
        return point + Vec2{Random.FloatBetween(-reach, reach), Random.FloatBetween(-reach, reach)};
    }

    Vec2 PointAnywhere() { return Around(Screen.Size * 0.5f, Screen.Size.x * 0.6f); }

    Vec2 PointOnTheBlock() {
        if (!World.RGORef) return PointAnywhere();
        const BlockCorners& corners = Block().Corners();
        const bool moves = Block().ActionMode == ActionModeMove;
        return OnScreen(moves ? CentreOf(corners) : GripOf(corners, static_cast<int>(Roll(NoOfBlockEdges))));
    }

    /// Covered buttons and hints too.
    void PressAnything() {
        const std::vector<Button*> buttons = Objects.ActiveComponents<Button>();
        Hold(buttons[Roll(std::ssize(buttons))]->Area.Centre());
        Release();
    }

    /// A drag in short steps or in leaps over the camera's poles, while fingers come and go and the mouse
    /// joins in.
    void Scribble(Vec2 point) {
        const float reach = Roll(4) == 0 ? 3000 : Screen.Size.y / 15;
        bool byMouse = Roll(2) == 0;
        for (std::int64_t frames = 1 + Roll(12); frames > 0; --frames) {
            const int fingers = static_cast<int>(byMouse ? Roll(20) / 19 : 1 + Roll(2));
            Input.State = {fingers, point, byMouse, byMouse && !Input.State.MouseHeld, point};
            Step();
            point = Around(point, reach);
            if (Roll(30) == 0) byMouse = !byMouse;
        }
        Input.State = {.Interrupted = Roll(10) == 0};
        Step(static_cast<int>(1 + Roll(2)));
    }

    void Resize() {
        Screen = {{Random.FloatBetween(360, 2560), Random.FloatBetween(360, 1440)},
                  Random.FloatBetween(1, 3)};
        Step();
    }

    /// Chance alone would hardly ever clear a level.
    void MakeTheNextJoinWin() {
        if (World.RGORef && !World.MainO3d) SetModel(JoinBlocks({&Block().Corners(), 1}));
    }
};

/// Sessions of growing length, each starting on the settings that the last one left. For a long run:
/// RANDOM_PLAY_FRAMES=1000000 build/sanitize/tests/app_tests --gtest_filter='RandomPlay.*'
TEST(RandomPlay, NeverBreaksTheGame) {
    const char* const framesAsked = std::getenv("RANDOM_PLAY_FRAMES");
    std::int64_t framesLeft = framesAsked != nullptr ? std::stoll(framesAsked) : 12000;
    std::map<std::string, MemorySettings::Value> stored;
    std::set<WorldState> statesSeen;

    for (std::uint64_t session = 1; framesLeft > 0; ++session) {
        SCOPED_TRACE(testing::Message() << "session " << session);
        LocalAdvertising ads;
        RandomPlayer player{Seed{session}, {.Stored = stored, .Ads = &ads}};
        const std::int64_t fixtures = player.NoOfFixtures();
        const auto frames = static_cast<std::int64_t>(600 * session);

        for (float lastWayOn = 0; player.FramesPlayed() < frames;) {
            player.DoSomething();
            statesSeen.insert(player.World.GameState);
            const Transform& camera = player.World.MCam->Object().Placement;
            ASSERT_TRUE(std::isfinite(Length(camera.Position + camera.Forward())));
            ASSERT_EQ(player.Settings.GetInt("GameCredits"), player.World.GameCredits);
            ASSERT_EQ(player.NoOfFixtures(), fixtures);

            // Only a cleared level keeps the player waiting, for four seconds.
            if (player.SomeControlLeadsOn()) lastWayOn = player.Time();
            ASSERT_LE(player.Time() - lastWayOn, player.World.GameState == GameStateLevelClear ? 4.5f : 0);
        }
        for (const std::string& line : player.Log.Lines) {
            ASSERT_TRUE(line.starts_with("O3d ") || line.starts_with("Abandoned the handler of Join:"))
                << line;
        }
        stored = player.Settings.Values;
        framesLeft -= player.FramesPlayed();
    }
    EXPECT_EQ(statesSeen.size(), 4u);
}

}  // namespace
}  // namespace blockwright
