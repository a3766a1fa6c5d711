#pragma once

#include <span>
#include <vector>

#include "platform/values/Vec3.h"

namespace blockwright {

/// A directed piece of a line, such as one side of an outline.
struct Segment {
    Vec3 Start;
    Vec3 End;

    Vec3 Direction() const { return End - Start; }
    Vec3 Middle() const { return (Start + End) / 2; }
    Segment Reversed() const { return {End, Start}; }

    friend bool operator==(Segment, Segment) = default;
};

/// The sides of the closed loop through `corners`.
std::vector<Segment> SidesOfLoop(std::span<const Vec3> corners);

/// The sides that run from each of `starts` to the same entry of `ends`. Too few ends are a `Failure`.
std::vector<Segment> SidesBetween(std::span<const Vec3> starts, std::span<const Vec3> ends);

}  // namespace blockwright
