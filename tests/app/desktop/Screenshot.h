#pragma once

#include <string>
#include <vector>

#include "platform/values/Colour.h"
#include "platform/values/ScreenRect.h"

namespace blockwright {

/// What a screen showed at one moment. Points are the engine's: pixels from the lower left corner.
class Screenshot {
public:
    /// From an X window dump with 32 bits to a pixel.
    explicit Screenshot(std::string dump);

    /// The invisible colour, for a point off the screen.
    Colour At(Vec2 point) const;

private:
    std::string dump_;
    ScreenRect screen_;
    std::size_t bytesPerRow_;
    std::size_t bottomRow_;  ///< Where it begins in the dump.
};

/// The greatest difference in red, green or blue.
float Difference(Colour a, Colour b);

/// The centres of every third pixel of every third row of an area.
std::vector<Vec2> SamplePoints(const ScreenRect& area);

}  // namespace blockwright
