#pragma once

#include <cstdint>
#include <vector>

namespace blockwright {

/// How much ink lies on each pixel of a rectangle, from 0 to 255, row by row from the top.
struct Mask {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

}  // namespace blockwright
