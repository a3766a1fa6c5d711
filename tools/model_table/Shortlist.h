#pragma once

#include <vector>

#include "tools/model_table/Shape.h"

namespace blockwright::model_table {

/// The orientations of a solid, those first that make the best puzzle: few hidden lines, and a broad foot.
std::vector<Pose> OrientationsByClarity(const Surface& surface);

/// The shapes worth choosing from, with their seams and hidden strokes found. Each fits some group, is among
/// the most appealing of those with its figures, and in its clearest orientation has readable drawings that
/// pin it down. A shape that had T-junctions is listed a second time, with them.
std::vector<Shape> Shortlist(std::vector<Shape> shapes);

}  // namespace blockwright::model_table
