#pragma once

#include "tools/model_table/Meshing.h"

namespace blockwright::model_table {

/// Deals out the orders in which faces of four vertices are listed, as many of each as the plan asks.
class QuadOrders {
public:
    /// Starts with what the hand-made models leave.
    QuadOrders();

    /// The order for a face that is in the table that many times.
    QuadOrder Next(int times);

private:
    int aroundLeft_;
    int inRowsLeft_;
};

}  // namespace blockwright::model_table
