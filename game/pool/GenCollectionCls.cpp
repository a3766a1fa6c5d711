/*
 * Makes all copies of a template up front and hides them; a slot number from List is also the
 * index of its copy in GO, so placing and removing mostly come down to showing and hiding.
 */
#include "game/pool/GenCollectionCls.h"

#include <algorithm>

#include "platform/Engine.h"

namespace blockwright {

GenCollectionCls::GenCollectionCls(std::int32_t MaxNoOfItems, const SceneTemplate& recipe)
    : List(std::max(MaxNoOfItems, 0)), GO("An object pool", List.Capacity()) {
    for (Ref<SceneObject>& copy : GO) {
        copy = Engine::Current().Objects.Instantiate(recipe, OutsideLoc, recipe.Rotation);
        copy->SetActive(false);
    }
}

std::int32_t GenCollectionCls::CreateNewAtGen(Vec3 InsPt) {
    ObjNoVar = static_cast<std::int32_t>(List.AddNewItem());
    SceneObject& copy = *GO[ObjNoVar];
    GOScr = copy.Find<GenObjScr>();
    GOScr->ObjNo = ObjNoVar;
    copy.Placement.Position = InsPt;
    copy.SetActive(true);
    return ObjNoVar;
}

void GenCollectionCls::RemoveAtGen(std::int32_t slot) {
    GO[slot]->SetActive(false);
    List.DeleteItem(slot);
}

void GenCollectionCls::SetScaleAtGen(std::int32_t slot, Vec3 ScaleV3Var) {
    // CreateNewAtGen changes no scale, so this one stays with the copy when its slot is used
    // again.
    GO[slot]->Placement.Scale = ScaleV3Var;
}

}  // namespace blockwright
