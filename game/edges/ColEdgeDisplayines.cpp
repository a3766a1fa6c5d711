/*
 * Keeps a fixed pool of line objects, numbered like the list's items. The constructor makes them
 * all disabled; showing one takes a free number, and releasing gives the numbers back.
 */
#include "game/edges/ColEdgeDisplayines.h"

#include <string>

#include "game/edges/RedrawLimit.h"
#include "platform/Engine.h"
#include "platform/scene/Line.h"

namespace blockwright {
namespace {

constexpr float UnusedLineWidth = 0.01f;

}  // namespace

ColEdgeDisplayines::ColEdgeDisplayines(std::int64_t MaxNoOfItems, int LayerVar)
    : ArrayLisst(MaxNoOfItems), LRGOs("A line pool", MaxNoOfItems) {
    for (std::int64_t number = 0; number < MaxNoOfItems; ++number) {
        SceneObject& object = Engine::Current().Objects.Create(std::to_string(number));
        Line& line = object.Add<Line>();
        line.Enabled = false;
        line.StartWidth = line.EndWidth = UnusedLineWidth;
        object.Layer = LayerVar;
        LRGOs[number] = object;
    }
}

void ColEdgeDisplayines::ShowLine(Vec3 from, Vec3 to, const MaterialPtr& look, float width) {
    // Checked before a number is taken, so a refused line leaves the pool as it was.
    if (NoOfFreeItems == 0) throw RedrawLimit("An edge view has no more lines");
    Line& line = *LRGOs[AddNewItem()]->Find<Line>();
    line.Enabled = true;
    line.Points = {from, to};
    line.Look = look;
    line.StartWidth = line.EndWidth = width;
}

void ColEdgeDisplayines::ReleaseAll() {
    while (NoOfItems > 0) {
        // The number is read before the deletion, because the line must be switched off under the
        // same number.
        const std::int64_t number = Items().back();
        LRGOs[number]->Find<Line>()->Enabled = false;
        DeleteItem(number);
    }
}

}  // namespace blockwright
