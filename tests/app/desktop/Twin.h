#pragma once

#include "models/ModelId.h"
#include "tests/app/desktop/VirtualScreen.h"
#include "tests/support/Player.h"

namespace blockwright {

/// A scripted player who makes every move twice: in a game without a window, which knows where things are,
/// and with the real mouse on the program shown on `screen`. After each move it waits until the two look
/// alike, and it is a `Failure` when they never do.
class Twin : public Player {
public:
    /// Waits for the program's menu.
    Twin(VirtualScreen& screen, const PlayerSetup& setup);

    void Hold(Vec2 point) override;
    void Release() override;

    /// Finds the first level's model from the program's drawings, and makes it this game's model too.
    /// A seed does not settle it, as the menu's drifting camera uses up random draws in every frame.
    ModelId AdoptFirstModel();

    /// Lets this game come to rest, and waits until the program looks like it.
    void AwaitLikeness();

private:
    VirtualScreen& screen_;
};

}  // namespace blockwright
