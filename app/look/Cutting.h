#pragma once

#include "platform/values/ScreenRect.h"

namespace blockwright {

// Layouts are made by cutting strips off a rectangle. Each function returns the strip, and leaves in `rest`
// what remains after the strip and a gap.

inline ScreenRect CutTop(ScreenRect& rest, float height, float gap = 0) {
    rest.Height -= height + gap;
    return {rest.Left, rest.Top() + gap, rest.Width, height};
}

inline ScreenRect CutBottom(ScreenRect& rest, float height, float gap = 0) {
    const ScreenRect strip{rest.Left, rest.Bottom, rest.Width, height};
    rest.Bottom += height + gap;
    rest.Height -= height + gap;
    return strip;
}

inline ScreenRect CutLeft(ScreenRect& rest, float width, float gap = 0) {
    const ScreenRect strip{rest.Left, rest.Bottom, width, rest.Height};
    rest.Left += width + gap;
    rest.Width -= width + gap;
    return strip;
}

inline ScreenRect CutRight(ScreenRect& rest, float width, float gap = 0) {
    rest.Width -= width + gap;
    return {rest.Right() + gap, rest.Bottom, width, rest.Height};
}

/// The size of each of `count` equal parts of `length`, with gaps between them.
inline float Share(float length, int count, float gap) {
    return (length + gap) / static_cast<float>(count) - gap;
}

}  // namespace blockwright
