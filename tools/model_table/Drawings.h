#pragma once

#include <array>
#include <vector>

#include "tools/model_table/Surface.h"

namespace blockwright::model_table {

/// A shortest piece of a drawn line: from one point of the half-cell grid to the next.
struct Stroke {
    Segment Line;  ///< Flattened along the axis of the view, and from its lesser end.
    bool Hidden = false;

    friend auto operator<=>(const Stroke&, const Stroke&) = default;
};

/// What the player is shown of a model: by axis, the sorted strokes of the view from the right (+x), from the
/// top (+y) and from the front (-z). A visible line covers the hidden lines behind it.
using Drawings = std::array<std::vector<Stroke>, 3>;

/// The surface's corners must lie on the half-cell grid.
Drawings Draw(const Surface& surface);

/// A point of the line at which no other line of a drawing is likely to cross it.
inline Point SamplePoint(const Segment& line) {
    return line.From + line.Span() * 3 / 7;
}

std::int64_t NoOfHiddenStrokes(const Drawings& drawings);

}  // namespace blockwright::model_table
