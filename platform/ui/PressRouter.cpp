/*
 * Turns the pointer states of successive frames into held and released calls on one widget. The
 * widget is chosen in the frame in which a press begins and kept wherever the pointer then moves.
 */
#include "platform/ui/PressRouter.h"

#include <utility>

namespace blockwright {

Ref<Widget> WidgetAt(const Scene& scene, Vec2 point) {
    Ref<Widget> uppermost;
    for (Widget* widget : scene.ActiveComponents<Widget>()) {
        if (widget->TakesPresses && widget->Area.Contains(point)) uppermost = *widget;
    }
    return uppermost;
}

void PressRouter::Route(const PointerState& pointer) {
    // Left alone once the pointer is up, so a release is judged by the last point pressed.
    if (pointer.IsDown()) lastPoint_ = pointer.Position();
    if (pointer.IsDown() && !wasDown_) held_ = WidgetAt(scene_, lastPoint_);
    wasDown_ = pointer.IsDown();
    if (!held_) return;

    if (!held_->IsShown() || pointer.Interrupted) {
        Release(false);
    } else if (pointer.IsDown()) {
        guard_.Run("handler", held_->Object().Name, [this] { held_->OnHeld(lastPoint_); });
    } else {
        const Ref<Widget> under = WidgetAt(scene_, lastPoint_);
        Release(under && &*under == &*held_);
    }
}

void PressRouter::Release(bool clicked) {
    // `held_` is emptied before the handler runs, so the press is over whatever the handler does.
    Widget& widget = *std::exchange(held_, {});
    guard_.Run("handler", widget.Object().Name, [&] { widget.OnReleased(clicked); });
}

}  // namespace blockwright
