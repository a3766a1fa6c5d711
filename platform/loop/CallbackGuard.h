#pragma once

#include <cstdint>
#include <exception>
#include <set>
#include <string>

#include "platform/services/DebugLog.h"

namespace blockwright {

/// Stands between the engine and every script step, handler and routine that it calls, so that a failure
/// abandons that one callback and nothing else.
class CallbackGuard {
public:
    explicit CallbackGuard(DebugLog& log) : log_(log) {}

    /// Calls `callback`. `kind` and `owner` name it in the log: the "frame step" of "World".
    template <typename Callback>
    void Run(const char* kind, const std::string& owner, Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& failure) {
            Abandon(kind, owner, failure);
        }
    }

    /// How many callbacks have failed so far.
    std::int64_t NoOfAbandoned() const { return noOfAbandoned_; }

private:
    void Abandon(const char* kind, const std::string& owner, const std::exception& failure);

    DebugLog& log_;
    std::set<std::string> logged_;
    std::int64_t noOfAbandoned_ = 0;
};

}  // namespace blockwright
