#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/MemorySettings.h"

namespace blockwright {

using SettingValues = std::map<std::string, MemorySettings::Value>;

/// The settings as text. The last line is there to show that none is missing:
///
///     GameCredits int 2
///     MusicVolume float 0.4
///     end
std::string FormatSettings(const SettingValues& values);

/// What could be read of such a text.
struct ParsedSettings {
    SettingValues Values;
    bool Damaged = false;  ///< A line was unreadable, or the text was cut short.
};

ParsedSettings ParseSettings(std::string_view text);

}  // namespace blockwright
