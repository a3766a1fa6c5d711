#pragma once

#include <cstddef>
#include <vector>

#include "platform/loop/CallbackGuard.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

/// Calls the steps of a scene's scripts, oldest script first. A step may add and destroy scripts.
class ScriptRunner {
public:
    explicit ScriptRunner(CallbackGuard& guard) : guard_(guard) {}

    void Add(SceneScript& script) { entries_.push_back({script}); }
    std::size_t NoOfScripts() const { return entries_.size(); }

    /// Runs the creation steps still due, from the script at position `first` on.
    void RunCreationSteps(std::size_t first = 0);
    /// Runs every creation step still due, then the start steps of the active scripts that wait for one.
    void StartNewScripts();
    void RunFixedSteps() { RunOnStarted("fixed step", &SceneScript::OnFixedStep); }
    void RunFrameSteps() { RunOnStarted("frame step", &SceneScript::OnFrame); }

    /// Drops the scripts of destroyed objects. No step may be running.
    void ForgetDestroyed();

private:
    using Step = void (SceneScript::*)();
    enum class Stage { Added, Created, Started };

    struct Entry {
        Ref<SceneScript> Script;
        Stage Reached = Stage::Added;

        bool IsActiveAt(Stage stage) const;
    };

    void RunOnStarted(const char* kind, Step step);
    void Run(SceneScript& script, const char* kind, Step step);

    CallbackGuard& guard_;
    std::vector<Entry> entries_;  ///< Walked by position, since a step may append to it.
};

}  // namespace blockwright
