#pragma once

#include <cstdint>

#include "geometry/collections/ArrayLisst.h"
#include "platform/scene/SceneScript.h"
#include "platform/scene/SceneTemplate.h"

namespace blockwright {

/// The tag that a pool's template carries.
class GenObjScr : public SceneScript {
public:
    std::int32_t ObjNo = 0;  ///< The slot of the copy that carries it, once that has been handed out.
};

/// A pool of hidden copies of a template, ready to be placed. The game does not use it.
class GenCollectionCls : public SceneScript {
public:
    ArrayLisst List;                    ///< The slots in use.
    CheckedArray<Ref<SceneObject>> GO;  ///< By slot. The copies live as long as the scene.
    Ref<GenObjScr> GOScr;               ///< The tag of the copy handed out last,
    std::int32_t ObjNoVar = 0;          ///< and its slot.
    Vec3 OutsideLoc;                    ///< Where the copies were made.

    GenCollectionCls(std::int32_t MaxNoOfItems, const SceneTemplate& recipe);

    /// Shows a free copy at a point and returns its slot.
    std::int32_t CreateNewAtGen(Vec3 InsPt);
    /// Hides a slot's copy where it stands, and frees the slot.
    void RemoveAtGen(std::int32_t slot);
    void SetScaleAtGen(std::int32_t slot, Vec3 ScaleV3Var);
    /// The copy of the slot at a position below `List.NoOfItems`.
    Ref<SceneObject> GetObjectForIteration(std::int32_t Loc) const { return GO[List.ItemVal[Loc]]; }
};

}  // namespace blockwright
