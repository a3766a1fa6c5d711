#pragma once

namespace blockwright {

/// The sides of a cell, by the way they face.
enum GridSide : int { SidePlusX, SidePlusZ, SideMinusX, SideMinusZ };
inline constexpr int NoOfSides = 4;

/// A movement across the grid, in cells.
struct GridStep {
    int x = 0;
    int z = 0;

    /// One cell through a side.
    static constexpr GridStep Through(int side) {
        constexpr GridStep Steps[NoOfSides] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return Steps[side];
    }

    /// The same movement the other way.
    constexpr GridStep operator-() const { return {-x, -z}; }

    friend constexpr bool operator==(GridStep, GridStep) = default;
};

/// A cell of the puzzle's grid. Units stand on the ground; a path leaves it only to pass over something.
struct GridCell {
    static constexpr int Ground = 0;
    static constexpr int Overpass = 1;

    int x = 0;
    int level = Ground;
    int z = 0;

    /// The ground cell that a step leads to.
    constexpr GridCell GroundAfter(GridStep step) const { return {x + step.x, Ground, z + step.z}; }
    constexpr GridStep StepTo(GridCell other) const { return {other.x - x, other.z - z}; }

    friend constexpr bool operator==(GridCell, GridCell) = default;
};

}  // namespace blockwright
