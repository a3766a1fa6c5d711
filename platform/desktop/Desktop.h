#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/desktop/window/WindowSize.h"

namespace blockwright {

/// What a desktop computer gives the program: a window with its pointer, sound, and files that last.
class Desktop {
public:
    /// Opens the window. A missing display, graphics driver or font is a `Failure` that says so.
    Desktop(const std::string& title, WindowSize size);
    ~Desktop();

    /// The desktop's services, completed by the two that it has no part in.
    Services ServicesWith(RandomSource& random, Advertising& ads);

    /// The window's drawing surface, as it is now.
    ScreenMetrics Screen() const;

    /// Runs the engine's frames and shows them, until the program quits or its window is closed.
    void Run(Engine& engine);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace blockwright
