#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "geometry/collections/SimpleArrayLisstWithLongValue.h"
#include "models/ModelId.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// The scene layer of a model's faces. No camera draws it: the player sees only the model's projected edges.
inline constexpr int ModelLayer = 8;

/// The difficulty group that serves a level: 1 up to level 3, 2 up to 10, 3 up to 20 and 4 from then on.
int ModelGroupOfLevel(int level);

/// The model library: draws each level's target solid at random from the level's difficulty group.
/// Within a game, groups 1 to 3 hand out no model twice; group 4 draws afresh every time.
class PremadeO3dCls {
public:
    /// The model numbers of a group that this game has not drawn yet. Absent until it is first filled.
    using DrawList = std::optional<SimpleArrayLisstWithLongValue>;

    PremadeO3dCls();

    /// Starts a game's draw: every model is available again.
    void ResetSelections();
    /// A new solid for the level, with its outlines, and its face objects on `ModelLayer`; the caller
    /// destroys those. A group that has nothing left to draw starts over.
    std::shared_ptr<Obj3dCls> GetAnO3d(int Level);

    std::shared_ptr<Obj3dCls> RetO3d;  ///< The solid handed out last.
    int NoOfObjInLevel1;               ///< Group 1's model numbers lie below this; likewise the next three.
    int NoOfObjInLevel2;
    int NoOfObjInLevel3;
    int NoOfObjInLevel4;
    DrawList L1Sel;  ///< Group 1's; likewise the next two.
    DrawList L2Sel;
    DrawList L3Sel;
    std::int64_t LongVar = 0;  ///< The model number drawn last from a draw list.

private:
    ModelId Draw(int group);
    ModelId DrawWithoutRepeat(int group, DrawList& list);
};

}  // namespace blockwright
