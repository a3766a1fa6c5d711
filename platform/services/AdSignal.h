#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneScript.h"

namespace blockwright {

/// The kind of advertisement that an event comes from.
enum class AdSender { RewardedVideo, Interstitial };

/// The record of an event that has nothing more to tell.
struct AdEvent {};

/// The record of a load that ended without an advertisement.
struct AdFailure {};

/// The record of a reward earned.
struct AdReward {
    double Amount = 0;
    std::string Kind;
};

/// One kind of event of an advertisement. Its handlers never run inside the call that raises it: the engine
/// calls them where it next resumes routines, between the game's own steps.
template <typename Record>
class AdSignal {
public:
    explicit AdSignal(AdSender sender) : sender_(sender) {}

    /// Has `handler` of `script` called for each event, for as long as the script lives.
    template <typename Script>
    void Attach(Script& script, void (Script::*handler)(AdSender, const Record&)) {
        listeners_.push_back({script, std::bind_front(handler, &script, sender_)});
    }

    /// For the provider, on the main thread.
    void Raise(const Record& record = {}) const {
        for (const Listener& listener : listeners_) {
            if (!listener.Owner) continue;
            listener.Owner->StartRoutine({0, TimeBase::Real, std::bind_front(listener.Handler, record)});
        }
    }

private:
    struct Listener {
        Ref<SceneScript> Owner;
        std::function<void(const Record&)> Handler;
    };

    AdSender sender_;
    std::vector<Listener> listeners_;
};

}  // namespace blockwright
