/*
 * Equips a unit for its type: the type picks a list of connection kinds, and each kind sets the
 * starting direction of one new connection. Once the connections are linked, a linear search finds
 * the first one that names a given unit.
 */
#include "puzzle/units/PuzzleUnitCls.h"

#include <vector>

#include "platform/Engine.h"

namespace blockwright {
namespace {

// A kind's place in the list becomes the connection's number, so the order must match
// `TowardStart`, `TowardEnd` and `IntoBranch`. A bridge's `Leading` is third and so goes to
// `IntoBranch`, number 2.
std::vector<int> ConnectionKindsOf(int unitType) {
    using Kind = PuzzleUnitConnectionCls;
    switch (unitType) {
        case PUTypeIntersection:
            return std::vector(4, Kind::Following);
        case PUTypePath:
            return std::vector(2, Kind::Following);
        case PUTypeBridge:
            return {Kind::Neutral, Kind::Neutral, Kind::Leading};
        case PUTypePushButton:
            return {Kind::Neutral, Kind::Leading};
        case PUTypeStart:
        case PUTypeEnd:
            return std::vector(4, Kind::Neutral);
        default:
            return {};
    }
}

}  // namespace

void PuzzleUnitCls::SetType(int TypeVar) {
    Type = TypeVar;
    const std::vector<int> kinds = ConnectionKindsOf(Type);
    if (kinds.empty()) return;

    Connections = {"A puzzle unit's connection list", std::ssize(kinds)};
    for (int number = 0; number < Connections.Length(); ++number) Connections[number].SetType(kinds[number]);
    if (Type == PUTypeBridge)
        ColorType = static_cast<int>(Engine::Current().Host.Random.IntBelow(0, NoOfColours));
}

int PuzzleUnitCls::ReturnConnectioNo(std::int64_t /*PUNo*/, std::int64_t ConnectedPUNo) const {
    for (int number = 0; number < Connections.Length(); ++number) {
        if (Connections[number].ConnectedToPU == ConnectedPUNo) return number;
    }
    return NoConnection;
}

}  // namespace blockwright
