/*
 * Keeps the player's credits, sound choices and music position in the settings store.
 * `SettingsStartUp` fills in missing keys, and `LoadSettings` copies the stored values into the
 * game world. Later credit changes run through `ChangeCreditsBy` to `SetCredits`, which updates
 * the member, the store and the display together.
 */
#include <algorithm>
#include <limits>

#include "game/ads/InterstitialScr.h"
#include "game/ads/RewardedVideoAdScr.h"
#include "game/world/GameWorld.h"
#include "game/world/SettingKeys.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

struct IntegerDefault {
    const char* Key;
    std::int32_t Value;
};

/// The last track counts as played, so that the first one comes first.
constexpr IntegerDefault IntegerDefaults[] = {
    {GameCreditsKey, 2}, {HighestLevelKey, 0}, {LastMusicKey, 3}, {SoundSwitchKey, 1}};
constexpr float DefaultMusicVolume = 0.4f;

}  // namespace

void GameWorld::SettingsStartUp() {
    SettingsStore& settings = Engine::Current().Host.Settings;
    for (const auto& [key, value] : IntegerDefaults) {
        // Only a missing key gets its default, so values kept from an earlier run survive.
        if (!settings.HasKey(key)) settings.SetInt(key, value);
    }
    if (!settings.HasKey(MusicVolumeKey)) settings.SetFloat(MusicVolumeKey, DefaultMusicVolume);
}

void GameWorld::LoadSettings() {
    const SettingsStore& settings = Engine::Current().Host.Settings;
    if (settings.HasKey(GameCreditsKey)) {
        GameCredits = settings.GetInt(GameCreditsKey);
        ShowCredits();
        // A debt could not be paid off by the free-credit button, so it is forgiven.
        if (GameCredits < 0) SetCredits(0);
    }
    if (settings.HasKey(LastMusicKey)) LastMusicNoPlayed = settings.GetInt(LastMusicKey);
    if (settings.HasKey(SoundSwitchKey)) SFXOn = settings.GetInt(SoundSwitchKey) == 1;
    if (settings.HasKey(MusicVolumeKey)) {
        // The slider is set first because `ApplyMusicVolume` takes the volume from it.
        MusicVolumeSlider->SetValue(settings.GetFloat(MusicVolumeKey));
        if (SFXOn) ApplyMusicVolume();
    }
}

void GameWorld::ChangeCreditsBy(std::int32_t change) {
    constexpr std::int64_t MostCredits = std::numeric_limits<std::int32_t>::max();
    // The sum is made in 64 bits, where it cannot overflow, and then clamped. One credit on top of
    // 2147483647 leaves 2147483647, and taking one from 0 leaves 0.
    SetCredits(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{GameCredits} + change, 0, MostCredits)));
}

void GameWorld::SetCredits(std::int32_t credits) {
    GameCredits = credits;
    Engine::Current().Host.Settings.SetInt(GameCreditsKey, GameCredits);
    ShowCredits();
}

void GameWorld::RemoveGameCredit() {
    ChangeCreditsBy(-1);
}

void GameWorld::AddGameCredits(std::int32_t NoOfGC) {
    ChangeCreditsBy(NoOfGC);
    GetFreeCoinFunc();
    StartButton->SetShown(true);
    GameCreditsButton->SetShown(false);
}

/// Offers a rewarded video, or an interstitial when no video is ready.
void GameWorld::GetFreeCoinFunc() {
    // Lowered before the call and tested right after it, so a video counts as shown only if the
    // flag is raised before `UserOptToWatchAd` returns.
    RewardedVideoShown = false;
    RVADS->UserOptToWatchAd();
    if (!RewardedVideoShown) InstADSScr->GameOver();
}

}  // namespace blockwright
