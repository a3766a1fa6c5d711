/*
 * Keeps ways to build models as short texts and turns them into drags and then into blocks. A text
 * is split at its brackets into recipes and at spaces into drags; replaying those from the
 * starting block, by the rules that bind a player, gives the corners.
 */
#include "tests/support/Solutions.h"

#include <algorithm>
#include <sstream>

#include "platform/Failure.h"

namespace blockwright {
namespace {

constexpr SolutionEntry HandMadeSolutions[] = {
    {{1, 0}, "[5x+1]"},
    {{1, 5}, "[1x-1]"},
    {{1, 8}, "[mx-1 my-1 mz-1]"},
    {{2, 0}, "[2y+1 2z-1 4y-1 4z+1]"},
    {{3, 24}, "[8x-1 9x+1 my-1 mz+1] [0z-1 2z-1 my-1] [6y-1 mz-1]"},
    {{4, 19}, "[8x-1 9x+1 0z-1 4z+1] [0y-1 4y-1 2y+1 6y+1]"},
};

constexpr std::string_view AxisNames = "xyz";

BlockDrag ReadDrag(const std::string& word) {
    // In "8x-1" the number ends at the axis letter: edge 8, axis 0, movement -1. Without such a
    // letter `at` throws.
    const std::size_t axisAt = word.find_first_of(AxisNames);
    BlockDrag drag{word.front() == 'm' ? BlockDrag::WholeBlock : std::stoi(word)};
    drag.Movement[static_cast<int>(AxisNames.find(word.at(axisAt)))] = std::stof(word.substr(axisAt + 1));
    return drag;
}

std::string ToString(const BlockDrag& drag) {
    std::ostringstream text;
    text << (drag.Edge == BlockDrag::WholeBlock ? "m" : std::to_string(drag.Edge)) << std::showpos;
    for (int axis = 0; axis < 3; ++axis) {
        // Axes without movement are left out, and a word reads back whole only if its drag moves
        // along exactly one axis.
        if (drag.Movement[axis] != 0) text << AxisNames[axis] << drag.Movement[axis];
    }
    return text.str();
}

}  // namespace

Solution ReadSolution(std::string_view text) {
    Solution solution;
    std::istringstream blocks{std::string{text}};
    // "[8x-1] []" gives the pieces "[8x-1" and " [", the second an empty recipe. Anything after
    // the last bracket, even a space, would count as one more block.
    for (std::string block; std::getline(blocks, block, ']');) {
        BlockRecipe& recipe = solution.emplace_back();
        std::istringstream words{block.substr(block.find('[') + 1)};
        for (std::string word; words >> word;) recipe.push_back(ReadDrag(word));
    }
    return solution;
}

Solution SolutionOf(ModelId id) {
    // The entries made by hand come first and so win over a generated one of the same model.
    for (const auto entries : {std::span<const SolutionEntry>{HandMadeSolutions}, GeneratedSolutions()}) {
        const auto entry = std::ranges::find(entries, id, &SolutionEntry::Id);
        if (entry != entries.end()) return ReadSolution(entry->Blocks);
    }
    throw Failure("There is no solution of model " + ToString(id));
}

std::vector<BlockCorners> BlocksOf(const Solution& solution) {
    std::vector<BlockCorners> blocks;
    for (const BlockRecipe& recipe : solution) {
        BlockCorners& block = blocks.emplace_back(StartCorners);
        for (const BlockDrag& drag : recipe) {
            const std::optional<BlockCorners> dragged = AfterDrag(block, drag);
            if (!dragged) throw Failure("The drag " + ToString(drag) + " is not allowed");
            // The next drag starts from this result, so the order of a recipe matters.
            block = *dragged;
        }
    }
    return blocks;
}

std::string ToString(const Solution& solution) {
    std::string text;
    for (const BlockRecipe& recipe : solution) {
        text += text.empty() ? "[" : " [";
        for (const BlockDrag& drag : recipe) text += (text.back() == '[' ? "" : " ") + ToString(drag);
        text += ']';
    }
    return text;
}

}  // namespace blockwright
