#include "platform/loop/CallbackGuard.h"

namespace blockwright {

void CallbackGuard::Abandon(const char* kind, const std::string& owner, const std::exception& failure) {
    ++noOfAbandoned_;
    // A step that fails once tends to fail in every frame; saying so once is enough.
    const auto [line, isNew] =
        logged_.insert("Abandoned the " + (kind + (" of " + owner)) + ": " + failure.what());
    if (isNew) log_.Write(*line);
}

}  // namespace blockwright
