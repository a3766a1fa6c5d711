#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/scene/SceneScript.h"

namespace blockwright {

/// What the two advertisement scripts share: their identifiers, and the wait before another request.
class AdScript : public SceneScript {
public:
    std::string ApplicationId;  ///< Names the game to the provider.
    std::string UnitId;         ///< Names this script's kind of advertisement.

protected:
    /// A routine that makes one request after ten seconds of real time.
    static Routine DelayedRequestIfFailedToLoad(std::function<void()> request) {
        constexpr float RetrySeconds = 10;
        return {RetrySeconds, TimeBase::Real, std::move(request)};
    }
};

}  // namespace blockwright
