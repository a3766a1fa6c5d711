#pragma once

namespace blockwright {

/// The scene layer of the block, the main solid and their edge lines.
inline constexpr int BuildLayer = 9;

}  // namespace blockwright
