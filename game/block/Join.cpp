/*
 * Merges block solids into one by joining them in order, each result serving as the main solid of
 * the next join.
 */
#include "game/block/Join.h"

#include <utility>

#include "solids/Obj3dMiscFunctions.h"

namespace blockwright {

std::shared_ptr<Obj3dCls> JoinToMain(const Obj3dCls* mainSolid, std::shared_ptr<Obj3dCls> block) {
    block->DefineEdges();
    // The outlines are defined before this test, so that a first block, returned unjoined, has
    // them too.
    if (mainSolid == nullptr) return block;

    std::shared_ptr<Obj3dCls> joined = Obj3dMiscFunctions::SubtObj3dV2(*mainSolid, *block, true);
    joined->DefineEdges();
    return joined;
}

std::shared_ptr<Obj3dCls> JoinBlocks(std::span<const BlockCorners> blocks) {
    std::shared_ptr<Obj3dCls> mainSolid;
    for (const BlockCorners& corners : blocks) {
        std::shared_ptr<Obj3dCls> block = BuildBlockSolid(corners);
        DeleteCollapsedFaces(*block);
        mainSolid = JoinToMain(mainSolid.get(), std::move(block));
    }
    return mainSolid;
}

}  // namespace blockwright
