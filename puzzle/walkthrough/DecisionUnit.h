#pragma once

#include "geometry/collections/ArrayLisst.h"

namespace blockwright {

/// One step (`DU`) of the walkthrough: the unit that the player acts on, and how all bridges stand after it.
struct DecisionUnit {
    /// Statuses are kept for the unit numbers below this.
    static constexpr std::int64_t MaxNoOfUnits = 500;

    /// The two statuses of a bridge, which a push button of its colour swaps. 0 is none recorded.
    static constexpr int Blocked = 1;
    static constexpr int Passable = 2;

    /// The kinds of action: going on, or turning (into a branch, at its button, and back along it).
    static constexpr int GoOn = 1;
    static constexpr int Turn = 2;

    std::int64_t ActionPUNoLoc = NoItem;  ///< The number of the unit acted on.
    std::int64_t PUType = 0;              ///< That unit's type.
    int ActionType = -1;
    CheckedArray<int> PUStatus{"A decision's status list", MaxNoOfUnits};  ///< By unit number.
    /// By unit number. A bridge's decision starts by requiring `Passable`, but a press inserted before it
    /// swaps this as it does `PUStatus`. So it is no test of whether the puzzle can be solved.
    CheckedArray<int> RequiredStatus{"A decision's status list", MaxNoOfUnits};
};

}  // namespace blockwright
