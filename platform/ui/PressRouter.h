#pragma once

#include "platform/loop/CallbackGuard.h"
#include "platform/scene/Scene.h"
#include "platform/services/PointerInput.h"
#include "platform/ui/Widget.h"

namespace blockwright {

/// The uppermost shown widget that takes presses at a point, or none.
Ref<Widget> WidgetAt(const Scene& scene, Vec2 point);

/// Gives each press, from its beginning to its end, to the widget on which it began.
class PressRouter {
public:
    PressRouter(const Scene& scene, CallbackGuard& guard) : scene_(scene), guard_(guard) {}

    /// Called once a frame.
    void Route(const PointerState& pointer);

private:
    void Release(bool clicked);

    const Scene& scene_;
    CallbackGuard& guard_;
    Ref<Widget> held_;
    bool wasDown_ = false;
    Vec2 lastPoint_;
};

}  // namespace blockwright
