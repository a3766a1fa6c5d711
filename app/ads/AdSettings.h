#pragma once

namespace blockwright {

/// The names by which the game is known to its provider of advertisements. The local one accepts any.
inline constexpr const char* AdApplicationId = "blockwright";
inline constexpr const char* RewardedVideoUnitId = "blockwright-video";
inline constexpr const char* InterstitialUnitId = "blockwright-interstitial";

}  // namespace blockwright
