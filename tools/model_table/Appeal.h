#pragma once

#include "tools/model_table/Shape.h"

namespace blockwright::model_table {

/// How good a puzzle the shape makes for a group, in points. It gains by looking meant. The first group wants
/// simple shapes; later ones want more and more of them large, sloped and different in each view.
int AppealOf(const Shape& shape, int group);

}  // namespace blockwright::model_table
