#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/values/ScreenRect.h"

namespace blockwright {

/// Something drawn flat on the screen. All its measures are in pixels.
class Widget : public Component {
public:
    ScreenRect Area;
    /// A press on the area goes to this widget, and to none that lies under it.
    bool TakesPresses = false;

    bool IsShown() const { return Object().IsActive(); }

    /// Shows or hides the widget's object, with all that it carries.
    void SetShown(bool shown) const { Object().SetActive(shown); }

    /// Called in every frame of a press that began on this widget.
    virtual void OnHeld(Vec2 /*point*/) {}
    /// Called when that press ends; `clicked` when the player let go on the widget.
    virtual void OnReleased(bool /*clicked*/) {}
};

}  // namespace blockwright
