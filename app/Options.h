#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/desktop/window/WindowSize.h"
#include "platform/services/SeededRandom.h"

namespace blockwright {

/// What the command line asks for.
struct Options {
    static constexpr std::string_view Usage =
        "Usage: blockwright [--seed N] [--window WxH]\n"
        "Read a solid from its three views, then build it out of blocks.\n"
        "\n"
        "  --seed N      start the random draws from the whole number N\n"
        "  --window WxH  open the window at that size, each side from 360 to 8192 (default 1280x720)\n"
        "  --help        show this text\n";

    bool WantsHelp = false;
    std::optional<Seed> FixedSeed;
    WindowSize Window;
};

/// The options among the arguments that follow the program's name; none when an argument is wrong.
std::optional<Options> ParseOptions(std::span<const char* const> arguments);

}  // namespace blockwright
