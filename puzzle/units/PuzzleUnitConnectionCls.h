#pragma once

#include <cstdint>

namespace blockwright {

/// One of the places where a puzzle unit can be linked to another.
struct PuzzleUnitConnectionCls {
    /// A connection with this direction gives the one that it is linked to `FollowingDirection`.
    static constexpr int LeadingDirection = 1;
    static constexpr int FollowingDirection = 2;
    static constexpr int NeutralDirection = 3;

    /// The kinds of connection, named after the direction that each starts with.
    static constexpr int Neutral = 1;
    static constexpr int Leading = 2;
    static constexpr int Following = 3;

    /// Sets the kind and, for one of the three above, its direction.
    void SetType(int TypeVar) {
        ConnectionType = TypeVar;
        if (TypeVar == Neutral) ConnectionDirection = NeutralDirection;
        if (TypeVar == Leading) ConnectionDirection = LeadingDirection;
        if (TypeVar == Following) ConnectionDirection = FollowingDirection;
    }

    int ConnectionType = 0;
    int ConnectionDirection = 0;
    bool ConnectionValue = false;  ///< Has no use.
    bool HasConnection = false;
    std::int64_t ConnectedToPU = 0;  ///< The unit at the other end, once `HasConnection`.
    int ConnectionMap = -1;          ///< The grid side by which its path leaves the unit, once chosen.
};

}  // namespace blockwright
