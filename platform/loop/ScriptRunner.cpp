/*
 * Takes each script through creation and start, then through its repeated steps, all under the
 * guard. Entries are reached by index because a step may append and so move them in memory. The
 * stage is raised before the creation or start step is called, so neither runs twice, even after a
 * failure.
 */
#include "platform/loop/ScriptRunner.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace blockwright {

bool ScriptRunner::Entry::IsActiveAt(Stage stage) const {
    return Reached == stage && Script && Script->Object().IsActive();
}

void ScriptRunner::RunCreationSteps(std::size_t first) {
    // The size is read anew each time, so scripts added by a creation step are created in this
    // same pass.
    for (std::size_t i = first; i < entries_.size(); ++i) {
        if (entries_[i].Reached != Stage::Added || !entries_[i].Script) continue;
        entries_[i].Reached = Stage::Created;
        Run(*entries_[i].Script, "creation step", &SceneScript::OnCreate);
    }
}

void ScriptRunner::StartNewScripts() {
    RunCreationSteps();

    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Scripts of inactive objects stay at Created and are considered again on the next call.
        if (entries_[i].IsActiveAt(Stage::Created)) waiting.push_back(i);
    }
    // Equal orders keep their age: 0, -1, 0 starts the second script, then the first, then the
    // third.
    std::ranges::stable_sort(waiting, {}, [this](std::size_t i) { return entries_[i].Script->StartOrder(); });

    for (const std::size_t i : waiting) {
        // An earlier start step may have destroyed or hidden this script.
        if (!entries_[i].IsActiveAt(Stage::Created)) continue;
        entries_[i].Reached = Stage::Started;
        Run(*entries_[i].Script, "start step", &SceneScript::OnStart);
    }
}

void ScriptRunner::ForgetDestroyed() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.Script; });
}

void ScriptRunner::RunOnStarted(const char* kind, Step step) {
    const std::size_t noOfScripts = entries_.size();
    for (std::size_t i = 0; i < noOfScripts; ++i) {
        if (entries_[i].IsActiveAt(Stage::Started)) Run(*entries_[i].Script, kind, step);
    }
}

void ScriptRunner::Run(SceneScript& script, const char* kind, Step step) {
    guard_.Run(kind, script.Object().Name, [&] { (script.*step)(); });
}

}  // namespace blockwright
