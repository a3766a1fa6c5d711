#pragma once

#include <memory>
#include <vector>

#include "models/ModelId.h"
#include "solids/Obj3dCls.h"

namespace blockwright {

/// Every entry of the model table, by group and then by number.
std::vector<ModelId> ModelIds();
/// The entries of one group, by number. A group's numbers may have gaps.
std::vector<ModelId> ModelIds(int group);

/// A new solid of an entry's faces, with its outlines defined. It has no scene objects, so it needs no
/// engine. A `Failure` when there is no such entry.
///
/// Every model is one piece inside the building space, with one face mesh for each plane and facing.
std::shared_ptr<Obj3dCls> BuildModel(ModelId id);

}  // namespace blockwright
