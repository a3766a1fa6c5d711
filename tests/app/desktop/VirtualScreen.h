#pragma once

#include "platform/desktop/window/WindowSize.h"
#include "tests/app/desktop/ChildProcess.h"
#include "tests/app/desktop/Screenshot.h"
#include "tests/support/ScratchFolder.h"

namespace blockwright {

/// An X server of the test's own, with its mouse. A window of the same size fills it.
class VirtualScreen {
public:
    explicit VirtualScreen(WindowSize size);

    /// The entry of the environment that sends a program's window here.
    const std::string& DisplayVariable() const { return displayVariable_; }

    Screenshot Look() const { return Screenshot(folder_.Read("Xvfb_screen0")); }

    /// Moves the mouse to a point, and then presses or releases its button if that is not as `held` says.
    void SetMouse(Vec2 point, bool held);

private:
    WindowSize size_;
    ScratchFolder folder_;
    ChildProcess server_;
    std::string displayVariable_;
    bool held_ = false;
};

}  // namespace blockwright
