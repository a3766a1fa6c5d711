#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Failure.h"
#include "puzzle/world/GridCell.h"

namespace blockwright {

/// For every cell, the number of the unit that takes it up. A cell outside the grid is a `Failure`.
class OccupancyGrid {
public:
    static constexpr int Width = 400;  ///< Along x and along z.
    static constexpr int Levels = 3;
    /// So unit 0, the last that a pool issues, cannot mark a cell.
    static constexpr std::int64_t Empty = 0;

    static bool Contains(GridCell cell) {
        const auto below = [](int index, int length) { return index >= 0 && index < length; };
        return below(cell.x, Width) && below(cell.level, Levels) && below(cell.z, Width);
    }

    /// True for an empty cell; false for a taken one, and outside the grid.
    bool IsFree(GridCell cell) const { return Contains(cell) && (*this)[cell] <= Empty; }

    std::int64_t& operator[](GridCell cell) { return cells_[Index(cell)]; }
    std::int64_t operator[](GridCell cell) const { return cells_[Index(cell)]; }

private:
    static std::size_t Index(GridCell cell) {
        if (!Contains(cell)) throw Failure("A cell lies outside the puzzle's grid");
        return (cell.x * Levels + cell.level) * Width + cell.z;
    }

    std::vector<std::int64_t> cells_ = std::vector<std::int64_t>(Width * Levels * Width);
};

}  // namespace blockwright
