#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "app/GameScreen.h"
#include "game/block/BlockRules.h"
#include "game/world/GameWorld.h"
#include "tests/support/TestEngine.h"

namespace blockwright {

enum class Hand { Mouse, Finger };

/// The machine on which a scripted player starts the game.
struct PlayerSetup {
    Hand PointsWith = Hand::Mouse;
    ScreenMetrics Screen{};
    std::map<std::string, MemorySettings::Value> Stored{};
    Advertising* Ads = nullptr;  ///< In place of the fake one; it must outlive the player.
};

/// Plays the real scene as a person does: by pressing controls that can be seen and by moving a pointer over
/// the screen. What a person could not do is a `Failure`.
class Player : public TestEngine {
public:
    GameWorld& World;

    /// Starts the game and waits for its menu.
    explicit Player(Seed seed = {}, const PlayerSetup& setup = {});
    virtual ~Player() = default;

    /// Puts the pointer down, or moves it while it is down, for one frame.
    virtual void Hold(Vec2 point);
    virtual void Release();
    /// Presses at one point and lets go at another, slowly enough for the camera to follow.
    void Swipe(Vec2 from, Vec2 to);

    /// The button of that name that is shown and not covered, or none.
    Ref<Button> FindButton(const std::string& name) const;
    bool CanPress(const std::string& name) const { return static_cast<bool>(FindButton(name)); }
    void Press(const std::string& name);

    /// Drags the background by so many pixels, and waits until the camera has come to rest.
    void TurnCamera(Vec2 pixels);

    /// Makes a drag on the block, first switching the mode and turning the camera as needed.
    void Drag(const BlockDrag& drag);
    void DragEdge(int edge, Vec3 movement) { Drag({edge, movement}); }
    void MoveBlock(Vec3 movement) { Drag({BlockDrag::WholeBlock, movement}); }

    /// Inserts a block, makes the drags and joins it.
    void BuildBlock(std::span<const BlockDrag> drags);
    /// Inserts a block, moves it to the cell whose lowest corner is given, and joins it.
    void BuildCell(Vec3 cell);

    /// Not a player's move: swaps the level's model for a solid that has no scene objects yet.
    void SetModel(std::shared_ptr<Obj3dCls> model);

    Vec2 OnScreen(Vec3 point) const { return World.MCam->WorldToScreenPoint(point); }
    const ScreenLayout& Layout() const;
    const ReshapableGO& Block() const { return *World.RGORef; }
    const Obj3dCls& MainSolid() const;

private:
    bool TryDrag(const BlockDrag& drag, const BlockCorners& wanted);

    Hand hand_;
};

}  // namespace blockwright
