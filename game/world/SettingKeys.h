#pragma once

namespace blockwright {

/// The names under which the game keeps its values in the settings store.
inline constexpr const char* GameCreditsKey = "GameCredits";
inline constexpr const char* HighestLevelKey = "HighestLevel";
inline constexpr const char* LastMusicKey = "LastMusicNoPlayed";
inline constexpr const char* SoundSwitchKey = "SFXOn";
inline constexpr const char* MusicVolumeKey = "MusicVolume";

}  // namespace blockwright
