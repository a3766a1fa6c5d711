#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "platform/Engine.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/window/Display.h"
#include "platform/desktop/window/PointerTracker.h"
#include "platform/desktop/window/WindowSize.h"

namespace blockwright {

/// The program's one window, with an OpenGL ES 2.0 context that is current for as long as it lives.
/// To quit is to close it.
class Window : public Application {
public:
    PointerTracker Pointer;

    Window(const std::string& title, WindowSize size);

    void Quit() override { open_ = false; }
    bool IsOpen() const { return open_; }
    /// True while nothing of the window can be seen.
    bool IsMinimised() const;
    /// The drawing surface in pixels, and how many of them make a density-independent pixel.
    ScreenMetrics Metrics() const;

    /// Takes in all that has happened since the last call.
    void HandleEvents();
    /// Sleeps until there is something to handle, or the time is up.
    void WaitForEvent(std::chrono::milliseconds timeout) const;

    /// True when the system has lost the picture that was last presented.
    bool NeedsRepainting() const { return needsRepainting_; }
    /// Shows what has been painted.
    void Present();

private:
    void Handle(const SDL_Event& event);
    /// The window's size in the display's units, which need not be pixels.
    Vec2 SizeOnDisplay() const;
    Vec2 MousePoint(int x, int y) const;
    Vec2 FingerPoint(const SDL_TouchFingerEvent& finger) const;

    Display display_;
    float scale_ = display_.Scale();
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
    bool open_ = true;
    bool needsRepainting_ = true;
};

}  // namespace blockwright
