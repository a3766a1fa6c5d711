#pragma once

#include "tools/sounds/Recording.h"

namespace blockwright {

/// Puts a recording in a soft room whose echoes take `seconds` to die away, and lengthens it by that time.
void AddReverberation(Recording& recording, double seconds);

}  // namespace blockwright
