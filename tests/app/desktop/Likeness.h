#pragma once

#include "tests/app/desktop/Screenshot.h"
#include "tests/support/Player.h"

// Whether a screenshot shows what a game without a window has in its scene. None of this uses the renderer.
namespace blockwright {

/// Every button that can be pressed is in its place, pressed or not.
bool ShowsButtons(const Screenshot& shot, const Player& twin);

/// Lit faces fill the outline of the block and the main solid, and nothing outside it; their edges are drawn.
bool ShowsSolids(const Screenshot& shot, const Player& twin);

/// The three drawings have all of the model's lines and no others, each drawing the right way round.
bool ShowsDrawings(const Screenshot& shot, const Player& twin);

}  // namespace blockwright
