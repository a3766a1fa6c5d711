#pragma once

namespace blockwright {

/// The connection to the system that shows windows.
class Display {
public:
    /// A `Failure` when there is no display, unless SDL_VIDEODRIVER asks for a driver that needs none.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// How many of the units in which this display measures windows make a density-independent pixel.
    float Scale() const;
};

}  // namespace blockwright
