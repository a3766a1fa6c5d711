/*
 * Hands out triangle orders for four-cornered faces from two budgets, each being the plan's figure
 * less the faces that the hand-made models already list that way. `Next` draws on the budgets, so
 * its answers depend on the order of the calls.
 */
#include "tools/model_table/QuadOrders.h"

#include "models/ModelTable.h"
#include "models/table/ModelEntry.h"
#include "tools/model_table/Plan.h"

namespace blockwright::model_table {
namespace {

int NoOfHandMadeQuads(QuadOrder order) {
    std::vector<std::int32_t> indices;
    for (const auto [a, b, c] : TrianglesOf(order)) indices.insert(indices.end(), {a, b, c});
    int count = 0;
    for (const ModelEntry& entry : HandMadeModels()) {
        const auto solid = BuildModel(entry.Id);
        for (std::int64_t i = 0; i < solid->NoOfMeshAdded; ++i)
            count += solid->MeshArr[i]->Triangles == indices;
    }
    return count;
}

bool Take(int& left, int times) {
    if (left < times) return false;
    left -= times;
    return true;
}

}  // namespace

QuadOrders::QuadOrders()
    : aroundLeft_(TablePlan::NoOfQuadsListedAround - NoOfHandMadeQuads(QuadOrder::Around)),
      inRowsLeft_(TablePlan::NoOfQuadsListedInRows - NoOfHandMadeQuads(QuadOrder::InRows)) {}

// A face's uses are never split between orders. With 3 left in rows, a request for 4 goes to the
// next budget, while a later one for 2 still fits. The crossed order has no limit.
QuadOrder QuadOrders::Next(int times) {
    if (Take(inRowsLeft_, times)) return QuadOrder::InRows;
    return Take(aroundLeft_, times) ? QuadOrder::Around : QuadOrder::InRowsCrossed;
}

}  // namespace blockwright::model_table
