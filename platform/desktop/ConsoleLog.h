#pragma once

#include <iostream>

#include "platform/services/DebugLog.h"

namespace blockwright {

/// Writes diagnostics to the standard error stream.
class ConsoleLog : public DebugLog {
public:
    void Write(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace blockwright
