#pragma once

#include <map>
#include <vector>

#include "platform/services/RandomSource.h"
#include "tools/model_table/Choice.h"

namespace blockwright::model_table {

/// Fills the slots from the shortlist, by simulated annealing, so that the table with its hand-made models
/// meets every figure of the plan, and its models are appealing and unlike each other. A `Failure` when it
/// finds no way. The choices come slot by slot, and point into the shortlist.
std::vector<Choice> Select(const std::vector<Slot>& slots, const std::vector<Shape>& shortlist,
                           const std::map<ModelId, Shape>& handMade, RandomSource& random);

}  // namespace blockwright::model_table
