#pragma once

#include "platform/Engine.h"
#include "platform/desktop/picture/Painter.h"
#include "platform/desktop/picture/TextCache.h"

namespace blockwright {

/// Draws a scene in two steps, so that a frame which looks like the last one need not be painted at all.
class Renderer {
public:
    /// Makes the picture of the scene's cameras and widgets, each over those before it. True when it differs
    /// from the previous one.
    bool Compose(const Scene& scene, const ScreenMetrics& screen);

    /// Paints the picture that was composed last.
    void Paint() const { painter_.Paint(picture_); }

private:
    TextCache texts_;
    Painter painter_;
    Picture picture_;
};

}  // namespace blockwright
