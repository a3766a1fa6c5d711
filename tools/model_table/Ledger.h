#pragma once

#include <array>
#include <vector>

#include "tools/model_table/Choice.h"

namespace blockwright::model_table {

/// Keeps count of how far the table's figures are from the plan, as models come and go.
class Ledger {
public:
    /// The ledger of an empty table.
    Ledger();

    /// Puts a slot's model into the table (+1) or takes it out (-1). The slot's group must admit it.
    void Book(const Slot& slot, const Choice& model, int sign);
    /// Makes each figure that is missed now cost a little more from now on.
    void PressForMissedFigures();

    /// The sum over all figures of the difference from the plan.
    int Shortfall() const { return shortfall_; }
    /// The same sum, with each figure at its price, in the points of `AppealOf`.
    int Cost() const { return cost_; }

private:
    /// Low, so that the search moves freely for as long as it can.
    static constexpr int FirstPrice = 8;

    struct Figure {
        int Wanted = 0;  ///< How many more the plan wants.
        int Price = FirstPrice;
    };

    /// Opens figures for these planned counts, and returns the position of the first.
    int Open(const std::vector<int>& counts);
    void Count(int figure, int count);

    std::vector<Figure> figures_;
    int shortfall_ = 0;
    int cost_ = 0;

    // Positions in `figures_`.
    std::array<int, NoOfModelGroups> modelsOfFaceCount_{};
    std::array<int, NoOfModelGroups> modelsOfVolumeBand_{};
    std::array<int, NoOfModelGroups> lackOfLargest_{};
    int facesOfSlope_ = Open({TablePlan::FacesOfSlope.begin(), TablePlan::FacesOfSlope.end()});
    int facesOfCornerCount_ =
        Open({TablePlan::FacesOfCornerCount.begin(), TablePlan::FacesOfCornerCount.end()});
    int splitFaces_ = Open({TablePlan::NoOfSplitFaces});
    int oppositePairs_ = Open({TablePlan::NoOfOppositePairs});
    int pinches_ = Open({TablePlan::NoOfPinches});
};

}  // namespace blockwright::model_table
