#pragma once

#include <array>

#include "app/look/Palette.h"
#include "game/block/BlockShape.h"

namespace blockwright {

/// One of the six sides of the building space, seen from outside.
struct SpaceSide {
    Vec3 Outward;
    Vec3 Up;

    constexpr Vec3 Rightward() const { return Cross(Outward, Up); }

    /// The point that lies `across` and `up` from the side's middle, and `out` in front of it.
    constexpr Vec3 PointAt(float across, float up, float out = 0) const {
        return SpaceCentre + Outward * (SpaceSize / 2.0f + out) + Rightward() * across + Up * up;
    }

    constexpr bool IsTurnedToward(Vec3 eye) const { return Dot(Outward, eye - PointAt(0, 0)) > 0; }
};

/// A side from which the model is drawn.
struct DrawnSide : SpaceSide {
    const char* Name;
    Colour Tint;
    int Layer;  ///< Of its drawing.
};

/// The three sides that the start camera sees.
inline constexpr std::array<DrawnSide, 3> DrawnSides{{
    {{{0, 0, -1}, AxisY}, "FRONT", palette::Front, 10},
    {{AxisY, AxisZ}, "TOP", palette::Top, 11},
    {{AxisX, AxisY}, "RIGHT", palette::Right, 12},
}};

}  // namespace blockwright
