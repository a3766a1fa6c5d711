#pragma once

#include "platform/values/Vec2.h"

namespace blockwright {

/// The touches and the mouse in one frame. Every press lasts for a frame at least, however short it was.
struct PointerState {
    int TouchCount = 0;
    Vec2 FirstTouch;  ///< The oldest finger on the screen, while there is one.
    bool MouseHeld = false;
    bool MouseWentDown = false;  ///< In this frame.
    Vec2 MousePosition;
    bool Interrupted = false;  ///< A press has ended without the player's letting go, so it clicks nothing.

    bool IsDown() const { return TouchCount > 0 || MouseHeld; }

    /// Where the player points: a finger counts before the mouse.
    Vec2 Position() const { return TouchCount > 0 ? FirstTouch : MousePosition; }
};

/// The source of touches and mouse input.
class PointerInput {
public:
    virtual ~PointerInput() = default;

    /// The state for the frame that begins. The engine asks once a frame.
    virtual PointerState NextFrame() = 0;
};

}  // namespace blockwright
