#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace blockwright {

/// Holds a loop to 60 rounds a second. The display's own pace may be faster, or missing altogether.
class FramePacer {
public:
    /// A frame that is late begins at once, and those after it do not hurry to catch up.
    void SleepUntilNextFrame() {
        nextFrame_ = std::max(nextFrame_ + FrameLength, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

private:
    static constexpr std::chrono::microseconds FrameLength{16'667};

    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

}  // namespace blockwright
