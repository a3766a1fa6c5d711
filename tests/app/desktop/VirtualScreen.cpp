/*
 * Runs Xvfb as a child process in a scratch folder, from which its display number and its pixels
 * are read back, and moves its mouse by running xdotool.
 */
#include "tests/app/desktop/VirtualScreen.h"

#include <cmath>
#include <utility>

#include "tests/app/desktop/Patience.h"

namespace blockwright {
namespace {

/// The server picks a free display, writes its number to descriptor 3 when it is ready, and keeps its pixels
/// in a file.
Words ServerCommand(WindowSize size) {
    // A window of 960x600 gets a screen of 1460x1100.
    const auto withMargins = [](int side) { return std::to_string(side + 2 * VirtualScreen::Margin); };
    const std::string screen = withMargins(size.Width) + 'x' + withMargins(size.Height) + "x24";
    // With exec the server takes the shell's place, so the child process is the server itself.
    return {"sh", "-c",
            "exec Xvfb -displayfd 3 -fbdir . -nocursor -noreset -dpi 96 -screen 0 " + screen + " 3>number"};
}

}  // namespace

VirtualScreen::VirtualScreen(WindowSize size)
    : size_(size), server_(ServerCommand(size), {}, folder_ / "server.log") {
    // The line's end shows that the number is complete; without it, 12 might be read as 1.
    if (!Eventually([this] { return folder_.Read("number").ends_with('\n'); })) {
        throw Failure("Xvfb does not start: " + folder_.Read("server.log"));
    }
    displayVariable_ = "DISPLAY=:" + std::to_string(std::stoi(folder_.Read("number")));
}

void VirtualScreen::SetMouse(Vec2 point, bool held) {
    // X counts rows from the top: in a window 600 high, y = 0 is row 250 + 600 - 1 = 849. Rounding
    // down before the cast keeps -0.5 outside the window, at -1.
    Words command{"xdotool", "mousemove", std::to_string(Margin + static_cast<int>(std::floor(point.x))),
                  std::to_string(Margin + size_.Height - 1 - static_cast<int>(std::floor(point.y)))};
    // A button already as asked is left alone, so holding at one point after another makes a drag.
    if (std::exchange(held_, held) != held)
        command.insert(command.end(), {held ? "mousedown" : "mouseup", "1"});
    if (ChildProcess(command, {displayVariable_}, folder_ / "mouse.log").ExitStatus() != 0) {
        throw Failure("xdotool fails: " + folder_.Read("mouse.log"));
    }
}

}  // namespace blockwright
