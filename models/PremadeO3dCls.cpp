/*
 * Picks a random model for a level and builds its solid. The level selects a group; groups 1 to 3
 * draw from lists that shrink with each draw, while group 4 picks from its full set of ids.
 */
#include "models/PremadeO3dCls.h"

#include "models/ModelTable.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

int EndOfNumbers(int group) {
    // One past the highest number, not a count: numbers 0, 1 and 5 give 6. The group must have an
    // entry, and the constructor asks this of all four.
    return ModelIds(group).back().Number + 1;
}

SimpleArrayLisstWithLongValue FullDrawList(int group) {
    SimpleArrayLisstWithLongValue list{EndOfNumbers(group)};
    for (const ModelId id : ModelIds(group)) list.AddNewItemWithLongValue(id.Number);
    return list;
}

std::int64_t RandomPosition(std::int64_t count) {
    return Engine::Current().Host.Random.IntBelow(0, count);
}

}  // namespace

int ModelGroupOfLevel(int level) {
    if (level <= 3) return 1;
    if (level <= 10) return 2;
    return level <= 20 ? 3 : 4;
}

PremadeO3dCls::PremadeO3dCls()
    : NoOfObjInLevel1(EndOfNumbers(1)),
      NoOfObjInLevel2(EndOfNumbers(2)),
      NoOfObjInLevel3(EndOfNumbers(3)),
      NoOfObjInLevel4(EndOfNumbers(4)) {}

void PremadeO3dCls::ResetSelections() {
    L1Sel = FullDrawList(1);
    L2Sel = FullDrawList(2);
    L3Sel = FullDrawList(3);
}

std::shared_ptr<Obj3dCls> PremadeO3dCls::GetAnO3d(int Level) {
    // This replaces the shared pointer but does not destroy the face objects of the solid before
    // it.
    RetO3d = BuildModel(Draw(ModelGroupOfLevel(Level)));
    RetO3d->CreateGOToEachMesh();
    RetO3d->PutOnLayer(ModelLayer);
    return RetO3d;
}

ModelId PremadeO3dCls::Draw(int group) {
    if (group == 1) return DrawWithoutRepeat(group, L1Sel);
    if (group == 2) return DrawWithoutRepeat(group, L2Sel);
    if (group == 3) return DrawWithoutRepeat(group, L3Sel);
    const std::vector<ModelId> ids = ModelIds(group);
    return ids.at(RandomPosition(std::ssize(ids)));
}

ModelId PremadeO3dCls::DrawWithoutRepeat(int group, DrawList& list) {
    // The list is a reference to the member, so the refill lasts. After a refill, the model drawn
    // just before can come up again.
    if (!list || list->NoOfItems == 0) list = FullDrawList(group);
    LongVar = list->GetValueByOrderedLocation(RandomPosition(list->NoOfItems));
    list->DeleteItemByLongValue(LongVar);
    return {group, static_cast<int>(LongVar)};
}

}  // namespace blockwright
