#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/block/BlockRules.h"
#include "models/ModelId.h"

namespace blockwright {

/// The drags that make one block from a new one.
using BlockRecipe = std::vector<BlockDrag>;
/// A way to build a model: its blocks, in the order of joining.
using Solution = std::vector<BlockRecipe>;

/// A `Failure` when there is no such entry.
Solution SolutionOf(ModelId id);

/// The solution that `ToString` writes.
Solution ReadSolution(std::string_view text);

/// The blocks that the drags make. A drag that no player could make is a `Failure`.
std::vector<BlockCorners> BlocksOf(const Solution& solution);

/// Each block's drags in brackets: "[8x-1 my+1] []" stretches edge 8 by -1 in x, moves that block by +1 in y,
/// and then joins a second block as it comes.
std::string ToString(const Solution& solution);

/// A solution as it is stored, in the notation of `ToString`.
struct SolutionEntry {
    ModelId Id;
    std::string_view Blocks;
};

/// The solutions of `GeneratedModels`.
std::span<const SolutionEntry> GeneratedSolutions();

}  // namespace blockwright
