#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/block/BlockShape.h"

namespace blockwright {

/// Input that is not in the probe's form.
class MalformedLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One or more blocks of 24 whole numbers each: x, y and z of corners 0 to 7. Else a `MalformedLine`.
std::vector<BlockCorners> ReadBlocks(std::string_view text);

/// The text that `ReadBlocks` reads.
std::string BlocksAsText(const std::vector<BlockCorners>& blocks);

/// The number of faces, then for each its number of triangles and nine coordinates a triangle.
std::string SolidAsText(const Obj3dCls& solid);

}  // namespace blockwright
