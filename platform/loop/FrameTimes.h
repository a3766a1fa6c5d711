#pragma once

#include "platform/scene/SceneScript.h"

namespace blockwright {

/// Seconds since the first frame. They stand still for the length of a frame.
struct FrameTimes {
    double Scaled = 0;
    double Real = 0;

    double By(TimeBase base) const { return base == TimeBase::Scaled ? Scaled : Real; }
};

}  // namespace blockwright
