#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace blockwright {

/// The number that the whole of `text` spells in decimal, or none if it spells none that a `T` can hold.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [reached, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || reached != end) return std::nullopt;
    return number;
}

}  // namespace blockwright
