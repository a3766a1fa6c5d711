#pragma once

#include "platform/Engine.h"

namespace blockwright {

class GameWorld;

/// Fills a fresh engine with the whole game: its objects, scripts, controls and their bindings. The game
/// begins with the engine's next frame. The program, the tests and the benchmark all play this one scene.
GameWorld& AssembleScene(Engine& engine);

}  // namespace blockwright
