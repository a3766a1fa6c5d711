#pragma once

#include <array>

#include "platform/Engine.h"
#include "platform/values/ScreenRect.h"

namespace blockwright {

/// What has to find room on the screen.
struct ScreenContent {
    bool InMenu = false;
    bool InTutorial = false;
    int NoOfHints = 0;
};

/// The screen divided among its parts, none of which overlap. A part that is not wanted has no area.
struct ScreenLayout {
    /// The height, in units, of the name above a drawing.
    static constexpr float DrawingNameHeight = 22;

    float Unit = 1;
    ScreenRect Whole;
    ScreenRect TopBar;
    ScreenRect Title;
    std::array<ScreenRect, 3> Drawings;  ///< Each a square with the strip for its name above it.
    ScreenRect Hints;
    ScreenRect Stage;    ///< For the building space.
    ScreenRect Caption;  ///< One line above the actions, laid over the stage outside the menu.
    ScreenRect Actions;
};

/// The layout's measure of length, in pixels: a density-independent pixel on a phone, more on a large screen.
float LayoutUnit(const ScreenMetrics& screen);

/// Drawings to the left and hints to the right in landscape; both above the stage in portrait.
ScreenLayout LayOut(const ScreenMetrics& screen, const ScreenContent& content);

}  // namespace blockwright
