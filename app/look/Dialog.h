#pragma once

#include <string>

#include "app/look/WidgetKit.h"
#include "platform/Engine.h"

namespace blockwright {

/// A card with a heading in the middle of the dimmed screen. While it shows, it takes every press that its
/// own controls do not.
class Dialog {
public:
    /// What belongs on the card is made as a child of `root`, afterwards.
    Dialog(SceneObject& root, const std::string& heading);

    /// Places the card with room for content `height` units high, and returns that room.
    ScreenRect Arrange(const ScreenMetrics& screen, float height);

private:
    Panel& scrim_;
    Panel& card_;
    Text& heading_;
};

}  // namespace blockwright
