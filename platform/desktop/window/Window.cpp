/*
 * Opens an SDL window with an OpenGL ES 2.0 context and sorts SDL's events into pointer events, a
 * flag for closing and one for repainting. Lengths come in three units: density-independent
 * pixels, the display's units and drawable pixels. `scale_` leads from the first to the second,
 * and the drawable's width over the window's width from the second to the third. Positions reach
 * `Pointer` in drawable pixels, counted from the bottom left.
 */
#include "platform/desktop/window/Window.h"

#include <algorithm>

#include "platform/Failure.h"

namespace blockwright {
namespace {

// SDL reads these attributes while it creates the window and the context, so they must be set
// before both. The sizes are minimums.
void AskForOpenGLES2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// True for a mouse event that SDL made of a touch, or a touch made of the mouse. The display's own hints
/// ask for none, but the environment can overrule them, and each press must count once.
bool IsEcho(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default:
            return false;
    }
}

}  // namespace

Window::Window(const std::string& title, WindowSize size) {
    // With a scale of 1.5, 1280 by 720 becomes 1920 by 1080. `scale_` is ready here because
    // members are initialised before the body runs.
    const auto scaled = [this](int length) { return static_cast<int>(static_cast<float>(length) * scale_); };

    AskForOpenGLES2();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   scaled(size.Width), scaled(size.Height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Without a window no context is tried, so this one check covers both failures.
    if (!context_) throw Failure(std::string("Cannot open a window with OpenGL ES 2.0: ") + SDL_GetError());

    const int shortestSide = scaled(WindowSize::ShortestSide);
    SDL_SetWindowMinimumSize(window_.get(), shortestSide, shortestSide);
    SDL_GL_SetSwapInterval(1);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

ScreenMetrics Window::Metrics() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    const Vec2 pixels{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // A window 1280 units wide with 2560 drawable pixels and a scale of 1 gives 2. So does one
    // with 2560 of each and a scale of 2.
    return {pixels, scale_ * pixels.x / SizeOnDisplay().x};
}

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::WaitForEvent(std::chrono::milliseconds timeout) const {
    // Given no place to store it, SDL leaves the event in its queue, where HandleEvents finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
    needsRepainting_ = false;
}

void Window::Handle(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Must come before the switch, or one touch could be queued both as a finger and as the mouse.
    if (IsEcho(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            return Quit();
        case SDL_WINDOWEVENT:
            // A button let go while another window has the focus may never be reported here, so
            // the presses end now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Pointer.Interrupt();
            needsRepainting_ = true;
            return;
        case SDL_MOUSEMOTION:
            return Pointer.Move(PointerTracker::Mouse, MousePoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (button.button != SDL_BUTTON_LEFT) return;
            return Pointer.Press(PointerTracker::Mouse, MousePoint(button.x, button.y));
        case SDL_MOUSEBUTTONUP:
            if (button.button != SDL_BUTTON_LEFT) return;
            return Pointer.Release(PointerTracker::Mouse, MousePoint(button.x, button.y));
        case SDL_FINGERMOTION:
            // A finger's number never equals `Mouse`, which is the empty optional.
            return Pointer.Move(finger.fingerId, FingerPoint(finger));
        case SDL_FINGERDOWN:
            return Pointer.Press(finger.fingerId, FingerPoint(finger));
        case SDL_FINGERUP:
            return Pointer.Release(finger.fingerId, FingerPoint(finger));
        default:
            return;
    }
}

Vec2 Window::SizeOnDisplay() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // At least 1, because callers divide by the width.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Window::MousePoint(int x, int y) const {
    const Vec2 pixels = Metrics().Size;
    const Vec2 fromTopLeft =
        Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * (pixels.x / SizeOnDisplay().x);
    return {fromTopLeft.x, pixels.y - fromTopLeft.y};
}

Vec2 Window::FingerPoint(const SDL_TouchFingerEvent& finger) const {
    const Vec2 pixels = Metrics().Size;
    // SDL gives finger positions as fractions of the window from the top left: y = 0.25 of 720
    // pixels becomes 540.
    return {finger.x * pixels.x, (1 - finger.y) * pixels.y};
}

}  // namespace blockwright
