#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "puzzle/TeskPuzzleCreator.h"
#include "tests/support/TestEngine.h"

namespace blockwright {

using Numbers = std::vector<std::int64_t>;
using Values = std::vector<int>;

/// The kinds of the unit's connections, in their order.
inline Values KindsOf(const PuzzleUnitCls& unit) {
    Values kinds;
    for (const auto& connection : unit.Connections) kinds.push_back(connection.ConnectionType);
    return kinds;
}

/// The directions of the unit's connections, in their order.
inline Values DirectionsOf(const PuzzleUnitCls& unit) {
    Values directions;
    for (const auto& connection : unit.Connections) directions.push_back(connection.ConnectionDirection);
    return directions;
}

/// A creator just past its start step, whose fixed steps the test calls itself.
struct StartedPuzzle {
    explicit StartedPuzzle(Seed seed = {}) : engine(seed) { creator.OnStart(); }

    PuzzleUnitCls& Unit(std::int64_t unitNo) { return creator.CPU.PuzzleUnits[unitNo]; }
    PuzzleGOWorld& World() { return *creator.PGOW; }

    TestEngine engine;
    TeskPuzzleCreator creator;
};

/// The decision numbers, first to last.
inline Numbers Walkthrough(const TeskPuzzleCreator& creator) {
    Numbers decisions;
    for (std::int64_t d = creator.CDU.FirstEntry; d != NoItem; d = creator.CDU.Child[d])
        decisions.push_back(d);
    return decisions;
}

}  // namespace blockwright
