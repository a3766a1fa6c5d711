#pragma once

#include <string>
#include <vector>

#include "platform/values/Colour.h"
#include "platform/values/ScreenRect.h"

namespace blockwright {

/// What a window showed at one moment. Points are the engine's: pixels from its lower left corner.
class Screenshot {
public:
    /// From an X dump of the screen, with 32 bits to a pixel, and the place of the window's corner in it.
    Screenshot(std::string dump, Vec2 corner);

    /// The invisible colour, for a point off the screen.
    Colour At(Vec2 point) const;

private:
    std::string dump_;
    Vec2 corner_;
    ScreenRect screen_;
    std::size_t bytesPerRow_;
    std::size_t bottomRow_;  ///< Where it begins in the dump.
};

/// The greatest difference in red, green or blue.
float Difference(Colour a, Colour b);

/// The centres of every third pixel of every third row of an area.
std::vector<Vec2> SamplePoints(const ScreenRect& area);

}  // namespace blockwright
