#pragma once

#include <chrono>
#include <thread>

namespace blockwright {

/// Asks again and again until `condition` holds. False when it does not within a time that even an
/// overloaded machine would not need.
bool Eventually(const auto& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace blockwright
