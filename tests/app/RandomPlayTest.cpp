#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/ads/LocalAdvertising.h"
#include "game/world/SettingKeys.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

/// What the random player met in a run.
struct Coverage {
    std::int64_t Frames = 0;
    std::int64_t Presses = 0;
    std::int64_t Drags = 0;
    std::int64_t FramesOnTheBlock = 0;  ///< A drag holds a grip or the whole block.
    std::int64_t FramesWithTwoFingers = 0;
    std::int64_t FramesWithPanel = 0;
    std::int64_t FramesWithAdvertisement = 0;
    std::int64_t Resizes = 0;
    std::int64_t Stalls = 0;
    std::int64_t Comparisons = 0;  ///< Joins that were held against the model.
    std::int64_t LevelsCleared = 0;
    std::int64_t Advertisements = 0;
    std::int64_t RefusedJoins = 0;
    std::set<WorldState> States;

    friend std::ostream& operator<<(std::ostream& out, const Coverage& seen) {
        return out << seen.Frames << " frames, " << seen.Presses << " presses, " << seen.Drags << " drags ("
                   << seen.FramesOnTheBlock << " frames on the block, " << seen.FramesWithTwoFingers
                   << " with two fingers), " << seen.FramesWithPanel << " frames with the panel open, "
                   << seen.FramesWithAdvertisement << " with an advertisement, " << seen.Resizes
                   << " resizes, " << seen.Stalls << " stalls, " << seen.Comparisons << " joins compared, "
                   << seen.RefusedJoins << " refused, " << seen.LevelsCleared << " levels cleared, "
                   << seen.Advertisements << " advertisements, " << seen.States.size() << " states";
    }
};

/// Does whatever a hand can do to the game, without a plan, and checks after every frame what must always
/// hold. The first rule broken stops its play.
class RandomPlayer : public Player {
public:
    RandomPlayer(Seed seed, const PlayerSetup& setup, Coverage& seen)
        : Player(seed, setup), seen_(seen), fixtures_(NoOfFixtures()) {}

    std::int64_t FramesPlayed() const { return framesPlayed_; }
    /// What went wrong, and when; empty while all is well.
    const std::string& Fault() const { return fault_; }

    void DoSomething() {
        // Now and then the hand wants to go on, rather than leave the panel or an advertisement open, or it
        // watches the advertisement for a while.
        if ((PanelIsOpen() || AnAdvertisementIsOpen()) && Roll(8) == 0 && PressIfShown("Close")) return;
        if (AnAdvertisementIsOpen() && Roll(3) == 0) return Idle(1 + Roll(400));
        // And now and then it builds: the join is where the hardest work lies.
        for (const char* step : {"Free credit", "Insert", "Join", "Continue"}) {
            if (Roll(12) == 0 && PressIfShown(step)) return;
        }
        if (Roll(40) == 0) return MakeTheNextJoinWin();
        const std::int64_t roll = Roll(100);
        if (roll < 27) return PressAButton();
        if (roll < 35) return PressAnything();
        if (roll < 60) return Scribble(PointOnTheBlock());
        if (roll < 72) return Scribble(PointAnywhere());
        if (roll < 76) return Scribble(PointOn(AnyWidget()));
        if (roll < 90) return Idle(1 + Roll(roll < 88 ? 20 : 500));
        if (roll < 93) return Resize();
        if (roll < 96) return Stall();
        Minimise();
    }

private:
    /// What a frame may not change.
    struct Before {
        std::int64_t Abandoned;
        const Obj3dCls* Main;  ///< Not shared, so that a solid goes when the game lets go of it.
        std::int64_t CurrentEntry;
        bool PanelWasOpen;
        std::optional<BlockCorners> Corners;
        WorldState State;
        bool AdWasOpen;
    };

    /// One frame, then the checks.
    void Frame() {
        if (!fault_.empty()) return;
        const Before before{Guard.NoOfAbandoned(),
                            World.MainO3d.get(),
                            World.O3dCollForUndo.CurrentMain,
                            PanelIsOpen(),
                            World.RGORef ? std::optional(Block().Corners()) : std::nullopt,
                            World.GameState,
                            AnAdvertisementIsOpen()};
        Step();
        ++framesPlayed_;
        if (const std::string broken = BrokenRule(before); !broken.empty()) {
            fault_ = broken + ", at " + std::to_string(Time()) + " s in state " +
                     std::to_string(World.GameState) + ", on a screen of " + std::to_string(Screen.Size.x) +
                     " x " + std::to_string(Screen.Size.y);
        }
        Count(before);
    }

    void Frames(std::int64_t count) {
        for (; count > 0; --count) Frame();
    }

    /// The first rule that the last frame broke, or none.
    std::string BrokenRule(const Before& before) {
        const Transform& camera = World.MCam->Object().Placement;
        const Quat& turn = camera.Rotation;
        if (!std::isfinite(Length(camera.Position) + turn.x + turn.y + turn.z + turn.w))
            return "The camera is lost";
        if (Settings.GetInt("GameCredits") != World.GameCredits)
            return "The stored credits are not the game's";
        if (NoOfFixtures() != fixtures_) return "Scene objects have come or gone";
        if (IsABareLevel()) {
            const std::int64_t heap = GameHeap();
            firstBareLevel_ = firstBareLevel_.value_or(heap);
            if (heap > *firstBareLevel_ + HeapSlack)
                return "The heap of a bare level has grown by " + std::to_string(heap - *firstBareLevel_);
        }

        for (const std::string& line : Log.Lines) {
            if (!line.starts_with(Comparison) && !line.starts_with(RefusedJoin))
                return "The log says: " + line;
        }
        if (Guard.NoOfAbandoned() != before.Abandoned) {
            const bool asBefore = World.GameState == GameStateEditing && World.RGORef &&
                                  World.MainO3d.get() == before.Main &&
                                  World.O3dCollForUndo.CurrentMain == before.CurrentEntry;
            if (!asBefore) return "A callback was abandoned that left the game changed";
        }
        if (before.PanelWasOpen && PanelIsOpen() && before.Corners && World.RGORef &&
            Block().Corners() != *before.Corners)
            return "The block changed under the panel";

        // Only a cleared level keeps the player waiting, for four seconds; a minimised window shows nothing.
        if (SomeControlLeadsOn() || minimised_) lastWayOn_ = Time();
        const float patience = World.GameState == GameStateLevelClear ? 4.5f : 0;
        if (Time() - lastWayOn_ > patience) return "No control leads on";
        return {};
    }

    /// Also lets go of the frame's log.
    void Count(const Before& before) {
        ++seen_.Frames;
        seen_.Comparisons += std::ranges::count_if(
            Log.Lines, [](const std::string& line) { return line.starts_with(Comparison); });
        Log.Lines.clear();
        seen_.RefusedJoins += Guard.NoOfAbandoned() != before.Abandoned ? 1 : 0;
        seen_.LevelsCleared += World.GameState == GameStateLevelClear && before.State != GameStateLevelClear;
        seen_.Advertisements += AnAdvertisementIsOpen() && !before.AdWasOpen;
        seen_.States.insert(World.GameState);
        seen_.FramesOnTheBlock += World.RGORef && Block().RGOStatus != RGOStatusIdle ? 1 : 0;
        seen_.FramesWithTwoFingers += Input.State.TouchCount == 2 ? 1 : 0;
        seen_.FramesWithPanel += PanelIsOpen() ? 1 : 0;
        seen_.FramesWithAdvertisement += AnAdvertisementIsOpen() ? 1 : 0;
    }

    bool PanelIsOpen() const { return World.MenuBackgroundGO->IsActive(); }
    bool AnAdvertisementIsOpen() const { return static_cast<bool>(Objects.Find("Advertisement")); }

    /// A level as it begins: no block, no joins to undo or redo, nothing open.
    bool IsABareLevel() const {
        const CollectionObj3dForUndo& history = World.O3dCollForUndo;
        return World.GameState == GameStatePlaying && !World.RGORef && !history.CanUndo() &&
               !history.CanRedo() && !PanelIsOpen() && !AnAdvertisementIsOpen();
    }

    /// What the heap holds, less what the fakes record of the sounds played.
    std::int64_t GameHeap() const {
        return HeapInUse() - static_cast<std::int64_t>(Audio.Sounds.capacity() * sizeof(FakeAudio::Sound));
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
        return count - (World.AddedO3dGO ? 1 : 0) - (AnAdvertisementIsOpen() ? ObjectsOfAnAdCard : 0);
    }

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

    /// Any that is shown, covered or not: a button, the slider, a hint, a text, a card's backdrop.
    const Widget& AnyWidget() {
        const std::vector<Widget*> widgets = Objects.ActiveComponents<Widget>();
        return *widgets[Roll(std::ssize(widgets))];
    }

    Vec2 PointOn(const Widget& widget) {
        const ScreenRect& area = widget.Area;
        return {Random.FloatBetween(area.Left, area.Right()), Random.FloatBetween(area.Bottom, area.Top())};
    }

    /// At its centre, covered or not.
    void PressAButton() {
        const std::vector<Button*> buttons = Objects.ActiveComponents<Button>();
        Press(buttons[Roll(std::ssize(buttons))]->Area.Centre());
    }

    void PressAnything() { Press(PointOn(AnyWidget())); }

    /// At its centre; false when no such button is shown.
    bool PressIfShown(const std::string& name) {
        if (!CanPress(name)) return false;
        Press(FindButton(name)->Area.Centre());
        return true;
    }

    /// By mouse or by finger, for a frame or a few.
    void Press(Vec2 point) {
        ++seen_.Presses;
        const bool byMouse = Roll(2) == 0;
        for (std::int64_t frames = 1 + Roll(3); frames > 0; --frames) {
            Input.State = byMouse ? PointerState{.MouseHeld = true,
                                                 .MouseWentDown = !Input.State.MouseHeld,
                                                 .MousePosition = point}
                                  : PointerState{.TouchCount = 1, .FirstTouch = point};
            Frame();
        }
        Input.State = {.MousePosition = point};
        Frames(2);
    }

    /// A drag in short steps or in leaps over the camera's poles, while fingers come and go, the mouse joins
    /// in and the window may change its size.
    void Scribble(Vec2 point) {
        ++seen_.Drags;
        const float reach = Roll(4) == 0 ? 3000 : Screen.Size.y / 15;
        bool byMouse = Roll(2) == 0;
        for (std::int64_t frames = 1 + Roll(12); frames > 0; --frames) {
            const int fingers = static_cast<int>(byMouse ? Roll(20) / 19 : 1 + Roll(2));
            Input.State = {fingers, point, byMouse, byMouse && !Input.State.MouseHeld, point};
            if (Roll(40) == 0) ChangeScreen();
            Frame();
            point = Around(point, reach);
            if (Roll(30) == 0) byMouse = !byMouse;
        }
        Input.State = {.Interrupted = Roll(10) == 0};
        Frames(1 + Roll(2));
    }

    void Idle(std::int64_t frames) {
        Input.State = {.MousePosition = Input.State.MousePosition};
        Frames(frames);
    }

    void ChangeScreen() {
        ++seen_.Resizes;
        Screen = {{Random.FloatBetween(360, 2560), Random.FloatBetween(360, 1440)},
                  Random.FloatBetween(1, 3)};
    }

    void Resize() {
        ChangeScreen();
        Frame();
    }

    /// The machine was busy for a while, and the clock leaps.
    void Stall() {
        ++seen_.Stalls;
        WallClock.Now += Random.FloatBetween(0.1f, 30);
        Frame();
    }

    /// The window shrinks to nothing for a while, then comes back as it was.
    void Minimise() {
        const ScreenMetrics shown = Screen;
        Screen = {{1, 1}, 1};
        minimised_ = true;
        Frames(1 + Roll(60));
        Screen = shown;
        minimised_ = false;
        Frame();
    }

    /// Chance alone would hardly ever clear a level: the model becomes what the next join will make.
    void MakeTheNextJoinWin() {
        if (!World.RGORef) return;
        std::shared_ptr<Obj3dCls> block = BuildBlockSolid(Block().Corners());
        DeleteCollapsedFaces(*block);
        try {
            SetModel(JoinToMain(World.MainO3d.get(), std::move(block)));
        } catch (const Failure&) {
            return;  // The join will be refused.
        }
        PressIfShown("Join");
    }

    /// How the log's lines begin for a join held against the model, and for one that the game refused.
    static constexpr std::string_view Comparison = "O3d ";
    static constexpr std::string_view RefusedJoin = "Abandoned the handler of Join:";
    /// The heap at a bare level may differ by a model's size, and by what the allocator keeps at hand.
    static constexpr std::int64_t HeapSlack = 512 * 1024;

    Coverage& seen_;
    const std::int64_t fixtures_;
    std::int64_t framesPlayed_ = 0;
    float lastWayOn_ = 0;
    bool minimised_ = false;
    std::optional<std::int64_t> firstBareLevel_;
    std::string fault_;
};

/// What a session may leave on the heap: nothing, but for what the allocator keeps at hand.
constexpr std::int64_t HeapLeftOver = 256 * 1024;

/// Sessions of growing length, each starting on the settings that the last one left. For a long run:
/// RANDOM_PLAY_FRAMES=1000000 build/sanitize/tests/app_tests --gtest_filter='RandomPlay.*'
TEST(RandomPlay, NeverBreaksTheGame) {
    const char* const framesAsked = std::getenv("RANDOM_PLAY_FRAMES");
    std::int64_t framesLeft = framesAsked != nullptr ? std::stoll(framesAsked) : 12000;
    std::map<std::string, MemorySettings::Value> stored;
    Coverage seen;
    std::uint64_t session = 1;

    // What the first session leaves on the heap is there for good: the first of everything is set up then.
    std::optional<std::int64_t> heapAfterFirst;

    for (; framesLeft > 0; ++session) {
        SCOPED_TRACE(testing::Message() << "session " << session);
        {
            LocalAdvertising ads;
            RandomPlayer player{Seed{session}, {.Stored = stored, .Ads = &ads}, seen};
            const auto frames = static_cast<std::int64_t>(600 * session);
            while (player.FramesPlayed() < frames && player.Fault().empty()) player.DoSomething();
            ASSERT_EQ(player.Fault(), "");
            stored = player.Settings.Values;
            framesLeft -= player.FramesPlayed();
            // Every so often the player has spent the credits in between, and the next session offers free
            // ones.
            if (session % 4 == 0) stored[GameCreditsKey] = 0;
        }
        heapAfterFirst = heapAfterFirst.value_or(HeapInUse());
        ASSERT_LE(HeapInUse() - *heapAfterFirst, HeapLeftOver);
    }
    std::cout << "Played " << session - 1 << " sessions: " << seen << '\n';
    EXPECT_EQ(seen.States.size(), 4u);
    EXPECT_GT(seen.FramesOnTheBlock, 0);
    EXPECT_GT(seen.FramesWithPanel, 0);
    EXPECT_GT(seen.FramesWithAdvertisement, 0);
    EXPECT_GT(seen.Comparisons, 0);
}

}  // namespace
}  // namespace blockwright
