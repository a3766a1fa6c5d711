#pragma once

#include <string>

#include "platform/ui/Widget.h"
#include "platform/values/Colour.h"

namespace blockwright {

enum class Typeface { Regular, Bold, Monospace };
enum class TextAlignment { Left, Centre };

/// Words, centred in the height of their area. They break at blanks and line feeds, and are set smaller
/// when they would not fit otherwise. Monospace text is one line that keeps all its blanks.
struct Text : Widget {
    std::string Value;  ///< UTF-8.
    Typeface Face = Typeface::Regular;
    TextAlignment Alignment = TextAlignment::Centre;
    float Size = 16;
    Colour Ink;
};

}  // namespace blockwright
