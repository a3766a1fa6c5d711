/*
 * Turns a player's intentions into pointer states and frames. `Hold` and `Release` set the fake
 * pointer and step the engine, and the presses, swipes and drags are made of these two. `Drag`
 * works out by the rules what the block should become, then tries from one camera view after
 * another until the block in the scene matches. Each try projects its points afresh, so the camera
 * must be at rest by then.
 */
#include "tests/support/Player.h"

#include <utility>

#include "app/GameScene.h"

namespace blockwright {
namespace {

/// Longer than the delay with which the camera follows a drag.
constexpr int SwipeFrames = 6;
constexpr double GlideSeconds = 0.5;

/// Swinging up and down by turns, these many views go all around the block.
constexpr int MostViewsTried = 16;
constexpr Vec2 TurnToNextView{250, 220};

}  // namespace

Player::Player(Seed seed, const PlayerSetup& setup)
    : TestEngine(seed, nullptr, setup.Ads), World(AssembleScene(*this)), hand_(setup.PointsWith) {
    // Set before the first frame, so that this frame already runs with them; the scene has been
    // assembled by then.
    Screen = setup.Screen;
    Settings.Values = setup.Stored;
    Step();
}

void Player::Hold(Vec2 point) {
    if (hand_ == Hand::Finger) {
        Input.State = {.TouchCount = 1, .FirstTouch = point};
    } else {
        // The button goes down only in the first frame of a hold, when the state before still had
        // it up.
        Input.State = {.MouseHeld = true, .MouseWentDown = !Input.State.MouseHeld, .MousePosition = point};
    }
    Step();
}

void Player::Release() {
    Input.State = {.MousePosition = Input.State.MousePosition};
    // The block takes a new touch only after a frame in which it was idle and untouched.
    Step(2);
}

void Player::Swipe(Vec2 from, Vec2 to) {
    // Frame 0 is the press at the start and frame 6 the arrival at the end, seven holds in all.
    for (int frame = 0; frame <= SwipeFrames; ++frame)
        Hold(from + (to - from) * (static_cast<float>(frame) / SwipeFrames));
    Release();
}

Ref<Button> Player::FindButton(const std::string& name) const {
    for (Button* button : Objects.ActiveComponents<Button>()) {
        if (button->Object().Name != name) continue;
        const Vec2 centre = button->Area.Centre();
        const Ref<Widget> uppermost = WidgetAt(Objects, centre);
        if (Layout().Whole.Contains(centre) && uppermost && &*uppermost == button) return *button;
    }
    return {};
}

void Player::Press(const std::string& name) {
    const Ref<Button> button = FindButton(name);
    if (!button) throw Failure("There is no button \"" + name + "\" to press");
    Hold(button->Area.Centre());
    Release();
}

void Player::TurnCamera(Vec2 pixels) {
    const Vec2 background{Layout().Stage.Left, Layout().Stage.Top()};
    Swipe(background, background + pixels);
    Wait(GlideSeconds);
}

void Player::Drag(const BlockDrag& drag) {
    const std::optional<BlockCorners> wanted = AfterDrag(Block().Corners(), drag);
    if (!wanted) throw Failure("The rules do not allow this drag");
    if (Block().ActionMode != (drag.Edge == BlockDrag::WholeBlock ? ActionModeMove : ActionModeStretch))
        Press("Mode");

    // One try from the present view and one after each of 16 turns make 17 before it gives up.
    for (int view = 0; !TryDrag(drag, *wanted); ++view) {
        if (view == MostViewsTried) throw Failure("The drag is out of reach from every side");
        TurnCamera({TurnToNextView.x, view % 2 == 0 ? TurnToNextView.y : -TurnToNextView.y});
    }
}

/// Leaves the block as it was when another grip is in the way or the drag cannot be steered from here.
bool Player::TryDrag(const BlockDrag& drag, const BlockCorners& wanted) {
    const bool isMove = drag.Edge == BlockDrag::WholeBlock;
    const Vec3 grip = isMove ? CentreOf(Block().Corners()) : GripOf(Block().Corners(), drag.Edge);
    const Vec2 from = OnScreen(grip);
    const Vec2 to = OnScreen(grip + drag.Movement);
    if (!Layout().Stage.Contains(from) || !Layout().Whole.Contains(to)) return false;
    const Vec3 eye = World.MCam->Object().Placement.Position;
    if (!isMove && EdgeUnder(Block().Corners(), World.MCam->ScreenPointToRay(from), eye) != drag.Edge)
        return false;

    Hold(from);
    // For a move it is enough that the block took the touch; for a stretch it must hold the very
    // edge asked for.
    if (Block().RGOStatus != RGOStatusIdle && (isMove || Block().HeldEdge() == drag.Edge)) {
        Hold(to);
        // Going back to the starting point before letting go takes the drag back, so that the next
        // view begins with the same block.
        if (Block().Corners() != wanted) Hold(from);
    }
    Release();
    return Block().Corners() == wanted;
}

void Player::BuildBlock(std::span<const BlockDrag> drags) {
    Press("Insert");
    for (const BlockDrag& drag : drags) Drag(drag);
    Press("Join");
}

void Player::BuildCell(Vec3 cell) {
    std::vector<BlockDrag> moves;
    for (int axis = 0; axis < 3; ++axis) {
        // One drag for each axis that differs: from a start corner at 2, a cell at 5 needs 3
        // steps. The rules must allow each of these drags by itself, in the order x, y, z.
        const float steps = cell[axis] - StartCorners[0][axis];
        if (steps != 0) moves.push_back({BlockDrag::WholeBlock, Axes[axis] * steps});
    }
    BuildBlock(moves);
}

void Player::SetModel(std::shared_ptr<Obj3dCls> model) {
    // The old model is turned off while `World` still points to it, and the count goes up before
    // the step, so that one frame sees both changes.
    if (World.ModelO3d) World.ModelO3d->TurnOffAllMEsh();
    model->CreateGOToEachMesh();
    model->PutOnLayer(ModelLayer);
    model->DefineEdges();
    World.ModelO3d = std::move(model);
    ++World.LevelIncrements;
    Step();
}

const ScreenLayout& Player::Layout() const {
    return Objects.Find("Screen")->Find<GameScreen>()->Layout();
}

const Obj3dCls& Player::MainSolid() const {
    if (!World.MainO3d) throw Failure("There is no main solid");
    return *World.MainO3d;
}

}  // namespace blockwright
