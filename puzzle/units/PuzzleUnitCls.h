#pragma once

#include <array>
#include <cstdint>

#include "platform/values/CheckedArray.h"
#include "platform/values/RenderMesh.h"
#include "puzzle/units/PuzzleUnitConnectionCls.h"
#include "puzzle/world/GridCell.h"

namespace blockwright {

/// The values of `PuzzleUnitCls::Type`.
enum PuzzleUnitType : int {
    PUTypeIntersection = 1,
    PUTypePath = 2,
    PUTypeBridge = 3,
    PUTypePushButton = 4,
    PUTypeStart = 5,
    PUTypeEnd = 6,
};

/// A node of a puzzle (`PU`). A path joins the two units at its connections; the others each stand on a cell.
struct PuzzleUnitCls {
    /// The roles of a unit's connections. On a branch, "the end" is its push button.
    static constexpr int TowardStart = 0;
    static constexpr int TowardEnd = 1;
    static constexpr int IntoBranch = 2;
    static constexpr int NoConnection = -1;

    static constexpr int NoOfColours = 7;

    /// Gives the unit the unlinked connections of its type, and a bridge a random colour.
    /// An unknown type changes only `Type`.
    void SetType(int TypeVar);
    /// The first connection that names unit `ConnectedPUNo`, or `NoConnection`. `PUNo` has no effect.
    int ReturnConnectioNo(std::int64_t PUNo, std::int64_t ConnectedPUNo) const;

    int Type = 0;
    CheckedArray<PuzzleUnitConnectionCls> Connections;
    std::array<int, 10> ConnectionMap{};              ///< Has no use: the connections hold their own sides.
    std::array<bool, NoOfSides> PGOWHasConnection{};  ///< By grid side: whether a path has been given it.
    int ColorType = 0;                                ///< A push button works the bridges of its colour.
    GridCell PGOWLoc;      ///< The unit's cell; for a path, the ground at its first cell.
    int PGOWRotation = 0;  ///< The grid side toward which placement went on its way to or through the unit.
    MeshPtr PUMesh;        ///< Has no use: units get no mesh.
};

}  // namespace blockwright
