#pragma once

#include <vector>

#include "platform/services/SeededRandom.h"
#include "tools/model_table/BlockCatalogue.h"
#include "tools/model_table/Shape.h"

namespace blockwright::model_table {

/// Many plain shapes, no two of them congruent, grown by joining random blocks. Each has the fewest
/// blocks with which it turned up.
std::vector<Shape> GrowShapes(const BlockCatalogue& catalogue, Seed seed);

}  // namespace blockwright::model_table
