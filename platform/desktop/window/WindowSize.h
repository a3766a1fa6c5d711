#pragma once

namespace blockwright {

/// The inner size of a window, in density-independent pixels.
struct WindowSize {
    static constexpr int ShortestSide = 360;
    static constexpr int LongestSide = 8192;

    int Width = 1280;
    int Height = 720;

    friend bool operator==(WindowSize, WindowSize) = default;
};

}  // namespace blockwright
