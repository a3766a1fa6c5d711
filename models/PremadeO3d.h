#pragma once

#include "platform/scene/SceneScript.h"

namespace blockwright {

/// A script without behaviour, which no scene uses. The models come from `PremadeO3dCls`.
class PremadeO3d : public SceneScript {};

}  // namespace blockwright
