#pragma once

#include "platform/desktop/window/WindowSize.h"
#include "tests/app/desktop/ChildProcess.h"
#include "tests/app/desktop/Screenshot.h"
#include "tests/support/ScratchFolder.h"

namespace blockwright {

/// An X server of the test's own, with its mouse. It is made for one window, which opens in its middle.
class VirtualScreen {
public:
    /// Pixels of screen on each side of the window, since a drag may go on beyond it.
    static constexpr int Margin = 250;

    explicit VirtualScreen(WindowSize size);

    /// The entry of the environment that sends a program's window here.
    const std::string& DisplayVariable() const { return displayVariable_; }

    Screenshot Look() const { return {folder_.Read("Xvfb_screen0"), {Margin, Margin}}; }

    /// Moves the mouse to a point of the window, and then presses or releases its button if that is not as
    /// `held` says.
    void SetMouse(Vec2 point, bool held);

private:
    WindowSize size_;
    ScratchFolder folder_;
    ChildProcess server_;
    std::string displayVariable_;
    bool held_ = false;
};

}  // namespace blockwright
