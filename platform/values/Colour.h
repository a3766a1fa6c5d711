#pragma once

#include <cstdint>

namespace blockwright {

/// Red, green, blue and opacity, each from 0 to 1. The default colour is invisible.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// An opaque colour, from the form 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Colour WithOpacity(float opacity) const { return {r, g, b, opacity}; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace blockwright
