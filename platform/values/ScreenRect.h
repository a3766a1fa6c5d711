#pragma once

#include "platform/values/Vec2.h"

namespace blockwright {

/// A rectangle of the screen, in pixels from the lower left corner, y upward.
struct ScreenRect {
    float Left = 0;
    float Bottom = 0;
    float Width = 0;
    float Height = 0;

    static constexpr ScreenRect Around(Vec2 centre, float width, float height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr float Right() const { return Left + Width; }
    constexpr float Top() const { return Bottom + Height; }
    constexpr Vec2 Centre() const { return {Left + Width / 2, Bottom + Height / 2}; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= Left && point.x < Right() && point.y >= Bottom && point.y < Top();
    }

    /// The rectangle with `margin` taken off each side.
    constexpr ScreenRect Inset(float margin) const {
        return {Left + margin, Bottom + margin, Width - 2 * margin, Height - 2 * margin};
    }

    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace blockwright
