/*
 * Measures how far a table of models is from its plan, as a list of figures that each hold a count
 * still wanted and a price. The constructor opens the figures at their planned counts, and Book
 * moves them as a model enters or leaves. Every change of a wanted count goes through Count, which
 * also adjusts the two running sums, so neither is added up afresh.
 */
#include "tools/model_table/Ledger.h"

#include <cstdlib>

namespace blockwright::model_table {
namespace {

/// How far the model is from being as large as its group allows. Each seam brings a corner and two vertices.
int LackOfSize(const Choice& model, const GroupPlan& plan) {
    // With limits of 20 corners and 56 vertices, a model of 18 and 50 lacks two seams: 2 * 2 + |56
    // - 50 - 4| = 6.
    const int seamsLacking = plan.MostCorners - model.NoOfCorners();
    return 2 * seamsLacking + std::abs(plan.MostVertices - model.NoOfVertices() - 2 * seamsLacking);
}

}  // namespace

Ledger::Ledger() {
    for (int i = 0; i < NoOfModelGroups; ++i) {
        const GroupPlan& plan = PlanOfGroup(i + 1);
        std::vector<int> modelsOfBand;
        for (const VolumeBand& band : plan.Volumes) modelsOfBand.push_back(band.NoOfModels);
        modelsOfVolumeBand_[i] = Open(modelsOfBand);
        modelsOfFaceCount_[i] = Open({plan.ModelsOfFaceCount.begin(), plan.ModelsOfFaceCount.end()});
        lackOfLargest_[i] = Open({0});
    }
}

void Ledger::Book(const Slot& slot, const Choice& model, int sign) {
    const Shape& shape = *model.Of;
    const GroupPlan& plan = PlanOfGroup(slot.Id.Group);
    const int group = slot.Id.Group - 1;
    const int times = sign * slot.NoOfEntries();
    Count(modelsOfFaceCount_[group] + shape.NoOfFaces(), times);
    Count(modelsOfVolumeBand_[group] + plan.BandOf(shape.Volume).value(), times);
    if (slot.Part == Role::Largest) Count(lackOfLargest_[group], times * LackOfSize(model, plan));

    const std::array<int, MostFaces> corners = model.CornersOfFace();
    for (int face = 0; face < shape.NoOfFaces(); ++face) Count(facesOfCornerCount_ + corners[face], times);
    for (int slope = 0; slope < NoOfSlopeKinds; ++slope)
        Count(facesOfSlope_ + slope, times * shape.FacesOfSlope[slope]);
    Count(splitFaces_, times * shape.NoOfSplitFaces);
    Count(oppositePairs_, times * shape.NoOfOppositePairs);
    Count(pinches_, times * shape.NoOfPinches);
}

void Ledger::PressForMissedFigures() {
    for (Figure& figure : figures_) figure.Price += figure.Wanted != 0;
    // The cost is the sum of |Wanted| * Price, so raising the missed prices by one adds exactly
    // the sum of |Wanted|.
    cost_ += shortfall_;
}

int Ledger::Open(const std::vector<int>& counts) {
    const auto first = static_cast<int>(figures_.size());
    figures_.resize(figures_.size() + counts.size());
    for (int i = 0; i < std::ssize(counts); ++i) Count(first + i, -counts[i]);
    return first;
}

void Ledger::Count(int figure, int count) {
    auto& [wanted, price] = figures_[figure];
    // One too many counts like one too few: wanting 2 and getting 3 leaves -1, a change of 1 - 2 =
    // -1.
    const int change = std::abs(wanted - count) - std::abs(wanted);
    wanted -= count;
    shortfall_ += change;
    cost_ += change * price;
}

}  // namespace blockwright::model_table
