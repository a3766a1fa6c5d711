#pragma once

#include <functional>

#include "platform/ui/Panel.h"

namespace blockwright {

/// A panel that does something when it is pressed and let go. Its words are a `Text` on or below it.
class Button : public Panel {
public:
    Colour PressedFill;
    std::function<void()> OnClick;

    Button() { TakesPresses = true; }

    Colour CurrentFill() const override { return pressed_ ? PressedFill : Fill; }

    void OnHeld(Vec2 point) override { pressed_ = Area.Contains(point); }

    void OnReleased(bool clicked) override {
        pressed_ = false;
        if (clicked && OnClick) OnClick();
    }

private:
    bool pressed_ = false;
};

}  // namespace blockwright
