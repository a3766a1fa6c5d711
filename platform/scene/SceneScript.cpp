/*
 * Passes a script's routine to the current engine, with the script as its owner.
 */
#include "platform/scene/SceneScript.h"

#include <utility>

#include "platform/Engine.h"

namespace blockwright {

void SceneScript::StartRoutine(Routine routine) {
    Engine::Current().Routines.Start(*this, std::move(routine));
}

}  // namespace blockwright
