/*
 * Turns a map of settings into lines of key, type and number, and back again. Writing adds a
 * closing line. Reading keeps every setting it can make out and only marks the result as damaged
 * when something is wrong.
 */
#include "platform/desktop/storage/SettingsText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/desktop/ParseNumber.h"

namespace blockwright {
namespace {

using Value = MemorySettings::Value;

constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view LastLine = "end";

std::string FormatValue(const Value& value) {
    // The zeros left after the digits end the string, since to_chars writes no terminator.
    std::array<char, 32> digits{};
    std::visit([&](auto number) { std::to_chars(digits.data(), digits.data() + digits.size(), number); },
               value);
    return std::string(std::holds_alternative<float>(value) ? FloatType : IntType) + ' ' + digits.data();
}

std::optional<Value> ParseValue(std::string_view type, std::string_view digits) {
    if (type == IntType) return ParseNumber<std::int32_t>(digits);
    const std::optional<float> number = ParseNumber<float>(digits);
    // Infinity and NaN are refused, so a line that holds one counts as damaged.
    if (type == FloatType && number && std::isfinite(*number)) return number;
    return std::nullopt;
}

/// Adds the line's setting to `values`; false when the line is none.
bool ParseLine(std::string_view line, SettingValues& values) {
    std::string key, type, digits, surplus;
    // Missing words stay empty and fail as a type or number; a fourth word lands in `surplus`.
    std::istringstream{std::string(line)} >> key >> type >> digits >> surplus;
    const std::optional<Value> value = ParseValue(type, digits);
    if (!value || !surplus.empty()) return false;
    // When a key is repeated, the later line wins.
    values[key] = *value;
    return true;
}

}  // namespace

std::string FormatSettings(const SettingValues& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + ' ' + FormatValue(value) + '\n';
    return text.append(LastLine) + '\n';
}

ParsedSettings ParseSettings(std::string_view text) {
    ParsedSettings parsed;
    std::string_view line;
    // A line without its line feed is never read: it may have lost digits.
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        line = text.substr(0, end);
        if (line != LastLine && !ParseLine(line, parsed.Values)) parsed.Damaged = true;
    }
    // Here `line` is the last whole line and `text` what follows it. "A int 12\nend" leaves "end"
    // over and is damaged, though A is kept.
    if (line != LastLine || !text.empty()) parsed.Damaged = true;
    return parsed;
}

}  // namespace blockwright
