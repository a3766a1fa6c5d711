#pragma once

#include <string_view>

namespace blockwright {

/// Where diagnostics for developers go.
class DebugLog {
public:
    virtual ~DebugLog() = default;

    virtual void Write(std::string_view line) = 0;
};

}  // namespace blockwright
