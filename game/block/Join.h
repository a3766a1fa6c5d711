#pragma once

#include <memory>
#include <span>

#include "game/block/BlockShape.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// The main solid after a block's solid, cleared of its collapsed faces, has been joined to it: their union,
/// or the block's solid itself when there is no main solid yet. The result has its outlines defined.
/// A join that is refused is a `Failure`, and leaves the main solid as it was.
std::shared_ptr<Obj3dCls> JoinToMain(const Obj3dCls* mainSolid, std::shared_ptr<Obj3dCls> block);

/// What the game makes of these blocks when they are joined in order; null for none. It needs no engine.
std::shared_ptr<Obj3dCls> JoinBlocks(std::span<const BlockCorners> blocks);

}  // namespace blockwright
