#pragma once

#include <map>

#include "tests/support/Solutions.h"
#include "tools/model_table/Surface.h"

namespace blockwright::model_table {

/// Every convex block that the game's own rules let a player make inside the building space and whose faces
/// have slopes that models have, each with the fewest drags that make it.
using BlockCatalogue = std::map<Convex, BlockRecipe>;

BlockCatalogue CatalogueBlocks();

/// The planes of the block's faces, but for those that have collapsed.
Convex PlanesOf(const BlockCorners& block);
std::vector<Convex> PlanesOfEach(const std::vector<BlockCorners>& blocks);

}  // namespace blockwright::model_table
