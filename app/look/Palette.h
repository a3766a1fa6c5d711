#pragma once

#include "platform/values/Colour.h"

namespace blockwright {

/// Every colour of the game.
namespace palette {

inline constexpr Colour Backdrop = Colour::Hex(0xF3F1EC);
inline constexpr Colour Paper = Colour::Hex(0xFFFFFF);
inline constexpr Colour Shade = Colour::Hex(0xDFDCD4);
inline constexpr Colour Rule = Colour::Hex(0xD3CFC5);
inline constexpr Colour Ink = Colour::Hex(0x25313F);
inline constexpr Colour Slate = Colour::Hex(0x56657A);
inline constexpr Colour SoftInk = Colour::Hex(0x667180);
inline constexpr Colour Scrim = Ink.WithOpacity(0.55f);

inline constexpr Colour Timber = Colour::Hex(0xF6C877);
inline constexpr Colour Grip = Colour::Hex(0x7A4FD6);
inline constexpr Colour Note = Colour::Hex(0xFFF6DC);

// The three sides from which the solid is drawn.
inline constexpr Colour Front = Colour::Hex(0x2B74B8);
inline constexpr Colour Top = Colour::Hex(0x2C8557);
inline constexpr Colour Right = Colour::Hex(0xC4532F);

}  // namespace palette

}  // namespace blockwright
