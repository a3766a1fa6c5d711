#pragma once

#include <chrono>

#include "platform/services/Clock.h"

namespace blockwright {

/// The machine's real time, which setting the date does not disturb.
class SteadyClock : public Clock {
public:
    double Seconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace blockwright
