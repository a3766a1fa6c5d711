#include "platform/desktop/window/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/Failure.h"

namespace blockwright {
namespace {

constexpr float PlainDotsPerInch = 96;
constexpr float LargestScale = 3;

bool DriverIs(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

/// Without a display SDL settles for a driver that shows nothing, and reports success.
bool FellBackOnBlindDriver() {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const bool chosenByUser = wanted != nullptr && *wanted != '\0';
    return !chosenByUser && (DriverIs("offscreen") || DriverIs("dummy") || DriverIs("evdev"));
}

}  // namespace

Display::Display() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Failure(std::string("There is no display: ") + SDL_GetError());
    if (FellBackOnBlindDriver()) {
        SDL_Quit();
        throw Failure("There is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

Display::~Display() {
    SDL_Quit();
}

float Display::Scale() const {
    // Only X11 measures windows in plain pixels; the other systems scale them for us.
    float dotsPerInch = 0;
    if (!DriverIs("x11") || SDL_GetDisplayDPI(0, nullptr, &dotsPerInch, nullptr) != 0) return 1;
    const float inWholeHalves = std::floor(2 * dotsPerInch / PlainDotsPerInch) / 2;
    return std::clamp(inWholeHalves, 1.0f, LargestScale);
}

}  // namespace blockwright
