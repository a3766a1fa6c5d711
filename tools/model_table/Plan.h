#pragma once

#include <array>
#include <optional>
#include <vector>

#include "models/ModelId.h"
#include "tools/model_table/Shape.h"

// What the table is to hold: its entries, how its groups grade, and its totals.

namespace blockwright::model_table {

inline constexpr int MostFaces = 15;
inline constexpr int MostCornersOfAFace = 14;
inline constexpr int MostEdges = 44;
/// At a corner of a model, which the outline graph of the game's solid needs room for.
inline constexpr int MostEdgesAtACorner = 6;

/// So many models have a volume in this range, in sixths.
struct VolumeBand {
    int Least = 0;
    int Most = 0;
    int NoOfModels = 0;
};

struct GroupPlan {
    int EndOfNumbers = 0;
    int MostSlopes = 4;
    int MostCorners = 0;   ///< Distinct points of a model.
    int MostVertices = 0;  ///< Of a model, summed over its faces.
    std::array<int, MostFaces + 1> ModelsOfFaceCount{};
    std::vector<VolumeBand> Volumes;

    /// The position in `Volumes` of the band that holds the volume.
    std::optional<int> BandOf(int volume) const;
    /// True when a model of the group may have this shape.
    bool Admits(const Shape& shape) const;
};

const GroupPlan& PlanOfGroup(int group);

/// The figures of the whole table.
struct TablePlan {
    /// By `Slope`.
    static constexpr std::array<int, NoOfSlopeKinds> FacesOfSlope{1208, 149, 21, 1, 2};
    static constexpr std::array<int, MostCornersOfAFace + 1> FacesOfCornerCount{
        0, 0, 0, 28, 813, 79, 170, 129, 109, 20, 27, 0, 4, 0, 2};
    static constexpr int NoOfSplitFaces = 65;
    static constexpr int NoOfOppositePairs = 50;
    /// Points where the two regions of a face touch. With the figures above, the faces hold 4162 triangles,
    /// less one for each pinch. Each closed solid has an even number, and the one entry with T-junctions
    /// comes twice, so the total is even too: two pinches make it 4160.
    static constexpr int NoOfPinches = 2;
    /// Faces of four vertices that list them around the face, and in two rows. The rest use a third order.
    static constexpr int NoOfQuadsListedAround = 580;
    static constexpr int NoOfQuadsListedInRows = 138;
};

/// What sets an entry apart from the others.
enum class Role {
    Ordinary,
    HalfCoordinates,  ///< Only these have corners off the whole-cell grid.
    TJunctions,       ///< Only these are left unmended.
    Largest,          ///< Has as many corners and vertices as its group allows.
};

/// An entry for the search to fill.
struct Slot {
    ModelId Id;
    Role Part = Role::Ordinary;
    std::optional<ModelId> Twin;  ///< A second entry, which is identical.

    int NoOfEntries() const { return Twin ? 2 : 1; }
};

/// The slots of all entries that are not hand-made.
std::vector<Slot> OpenSlots();

}  // namespace blockwright::model_table
