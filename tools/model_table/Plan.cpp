/*
 * Holds the plan that the search works towards: which entries are open, what sets some of them
 * apart, and what the models of each group must add up to. OpenSlots walks the numbers of each
 * group, leaves out the taken ones and attaches roles and twins. Admits tests a single shape
 * against the limits of a group, while the counts per face number and volume band are targets for
 * the group as a whole.
 */
#include "tools/model_table/Plan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "models/table/ModelEntry.h"

namespace blockwright::model_table {
namespace {

constexpr ModelId UnusedId{4, 33};

// The first of a pair gets the slot; the second counts as taken and is reached through Twin.
const std::map<ModelId, ModelId> Twins{{{2, 27}, {2, 28}}, {{2, 31}, {2, 36}}, {{2, 34}, {2, 35}},
                                       {{3, 16}, {3, 17}}, {{4, 30}, {4, 31}}, {{4, 45}, {4, 46}}};

const std::map<ModelId, Role> Roles{{{2, 33}, Role::Largest},         {{3, 43}, Role::Largest},
                                    {{4, 48}, Role::Largest},         {{4, 26}, Role::HalfCoordinates},
                                    {{4, 27}, Role::HalfCoordinates}, {{4, 34}, Role::HalfCoordinates},
                                    {{4, 45}, Role::TJunctions}};

/// So many models of `least` to `most` cells.
VolumeBand Between(double least, double most, int noOfModels) {
    // Rounding to sixths makes neighbouring bands meet without overlap: 4 to 5.9 cells becomes 24
    // to 35, and 6 to 7.9 becomes 36 to 47.
    return {static_cast<int>(std::lround(least * Sixths)), static_cast<int>(std::lround(most * Sixths)),
            noOfModels};
}

VolumeBand Of(double cells, int noOfModels) {
    return Between(cells, cells, noOfModels);
}

bool IsTaken(ModelId id) {
    return id == UnusedId || std::ranges::count(HandMadeModels(), id, &ModelEntry::Id) > 0 ||
           std::ranges::any_of(Twins, [id](const auto& pair) { return pair.second == id; });
}

}  // namespace

std::optional<int> GroupPlan::BandOf(int volume) const {
    for (int band = 0; band < std::ssize(Volumes); ++band) {
        // Both ends belong to the band. Volumes between bands have none: in group 1, 2.5 cells is
        // 15 sixths, past the last band at 12.
        if (Volumes[band].Least <= volume && volume <= Volumes[band].Most) return band;
    }
    return std::nullopt;
}

bool GroupPlan::Admits(const Shape& shape) const {
    // The face count is used as an index, so a shape must have at most MostFaces faces before it
    // comes here.
    return ModelsOfFaceCount[shape.NoOfFaces()] > 0 && BandOf(shape.Volume) &&
           shape.NoOfCorners <= MostCorners && shape.NoOfSlopes() <= MostSlopes;
}

const GroupPlan& PlanOfGroup(int group) {
    // In each group, the face counts and the band counts both add up to the number of entries, so
    // change them together. Group 1 has 1 + 21 = 22 and 1 + 10 + 4 + 7 = 22; group 4 has 48, as
    // one of its 49 numbers is unused.
    static const std::array<GroupPlan, NoOfModelGroups> plans{{
        {.EndOfNumbers = 22,
         .MostSlopes = 2,
         .MostCorners = 8,
         .MostVertices = 24,
         .ModelsOfFaceCount{0, 0, 0, 0, 0, 1, 21},
         .Volumes{Of(0.5, 1), Of(1, 10), Of(1.5, 4), Of(2, 7)}},
        {.EndOfNumbers = 37,
         .MostCorners = 20,
         .MostVertices = 56,
         .ModelsOfFaceCount{0, 0, 0, 0, 0, 0, 2, 1, 22, 6, 6},
         .Volumes{Of(2, 1), Of(2.5, 4), Of(3, 13), Of(3.5, 1), Of(4, 18)}},
        {.EndOfNumbers = 44,
         .MostCorners = 30,
         .MostVertices = 88,
         .ModelsOfFaceCount{0, 0, 0, 0, 0, 0, 3, 3, 3, 7, 9, 6, 8, 4, 1},
         .Volumes{Of(2, 1), Of(3, 3), Of(3.5, 5), Of(4, 6), Of(4.5, 3), Of(5, 8), Of(5.5, 4), Of(6, 3),
                  Of(6.5, 2), Of(7, 6), Of(8, 1), Of(26.0 / 3, 1), Of(9, 1)}},
        {.EndOfNumbers = 49,
         .MostCorners = 28,
         .MostVertices = 88,
         .ModelsOfFaceCount{0, 0, 0, 0, 0, 0, 1, 1, 6, 6, 10, 15, 4, 2, 2, 1},
         .Volumes{Of(1.5, 1), Between(4, 5.9, 9), Between(6, 7.9, 19), Of(8, 6), Of(9, 2), Of(9.5, 1),
                  Of(10, 2), Of(13, 2), Between(13.5, 18, 5), Of(18.5, 1)}},
    }};
    // Groups count from 1; group 0 makes at() throw.
    return plans.at(group - 1);
}

std::vector<Slot> OpenSlots() {
    std::vector<Slot> slots;
    for (int group = 1; group <= NoOfModelGroups; ++group) {
        for (ModelId id{group, 0}; id.Number < PlanOfGroup(group).EndOfNumbers; ++id.Number) {
            if (IsTaken(id)) continue;
            Slot& slot = slots.emplace_back(Slot{id});
            if (Roles.contains(id)) slot.Part = Roles.at(id);
            if (Twins.contains(id)) slot.Twin = Twins.at(id);
        }
    }
    return slots;
}

}  // namespace blockwright::model_table
