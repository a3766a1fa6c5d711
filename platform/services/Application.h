#pragma once

namespace blockwright {

/// The running program.
class Application {
public:
    virtual ~Application() = default;

    /// Ends the program after this frame.
    virtual void Quit() = 0;
};

}  // namespace blockwright
