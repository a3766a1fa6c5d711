#pragma once

#include "platform/desktop/picture/Font.h"

namespace blockwright {

/// Breaks texts into lines and prints them.
class Typesetter {
public:
    /// The text at the largest size, up to its own, at which it fits its area. The mask is as large as the
    /// lines need.
    Mask Set(const Text& text);

private:
    Font regular_{Typeface::Regular};
    Font bold_{Typeface::Bold};
    Font monospace_{Typeface::Monospace};
};

}  // namespace blockwright
