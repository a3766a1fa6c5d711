#pragma once

#include <compare>
#include <string>

namespace blockwright {

/// The models are graded into the difficulty groups 1 to this.
inline constexpr int NoOfModelGroups = 4;

/// Names an entry of the model table: its difficulty group, and its number within the group.
struct ModelId {
    int Group = 1;
    int Number = 0;

    friend auto operator<=>(ModelId, ModelId) = default;
};

/// The usual way to write an entry's name: "4:19".
inline std::string ToString(ModelId id) {
    return std::to_string(id.Group) + ":" + std::to_string(id.Number);
}

}  // namespace blockwright
