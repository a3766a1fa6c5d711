/*
 * Turns the command line into an Options value. ParseOptions takes a name and then its value, and
 * SetOption accepts the pair only if both fit together. One wrong argument gives up all that was
 * read before it.
 */
#include "app/Options.h"

#include "platform/desktop/ParseNumber.h"

namespace blockwright {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    const std::optional<int> side = ParseNumber<int>(text);
    // An empty optional compares as less than any number, so text that does not parse fails the
    // first test.
    return side >= WindowSize::ShortestSide && side <= WindowSize::LongestSide ? side : std::nullopt;
}

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

/// False when there is no such option, or the value does not suit it.
bool SetOption(std::string_view name, std::string_view value, Options& options) {
    if (const auto seed = ParseNumber<std::uint64_t>(value); seed && name == "--seed") {
        options.FixedSeed = Seed{*seed};
        return true;
    }
    if (const auto size = ParseWindowSize(value); size && name == "--window") {
        options.Window = *size;
        return true;
    }
    return false;
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        // Only this option stands alone. Any other name moves the index on to its value, and a
        // name at the end of the list is refused before a value is read. Parsing goes on after
        // --help, and a repeated option keeps its last value.
        if (name == "--help") {
            options.WantsHelp = true;
        } else if (++index == arguments.size() || !SetOption(name, arguments[index], options)) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace blockwright
