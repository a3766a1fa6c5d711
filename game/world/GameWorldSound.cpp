#include <array>

#include "game/world/GameWorld.h"
#include "game/world/SettingKeys.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

constexpr std::int32_t NoOfTracks = 3;
constexpr float LeastSecondsBetweenTracks = 1;

}  // namespace

void GameWorld::SoundsToggle() {
    SFXOn = !SFXOn;
    SetSFXButons();
    SettingsStore& settings = Engine::Current().Host.Settings;
    if (settings.HasKey(SoundSwitchKey)) settings.SetInt(SoundSwitchKey, SFXOn ? 1 : 0);
}

/// Applies the sound switch. The music goes on while it is off, unheard.
void GameWorld::SetSFXButons() {
    SFXButton->SetShown(SFXOn);
    SFXButton2->SetShown(!SFXOn);
    for (const auto& effect : {LevelClearAS, GameOverAS}) effect->SetVolume(SFXOn ? 1 : 0);
    ApplyMusicVolume();
    if (AddedO3dGO) RGORef->ForceMute = !SFXOn;
}

void GameWorld::ApplyMusicVolume() {
    MusicPlayerAS->SetVolume(SFXOn ? MusicVolumeSlider->Value() : 0);
}

void GameWorld::VolumeMusicChange() {
    ApplyMusicVolume();
    Engine::Current().Host.Settings.SetFloat(MusicVolumeKey, MusicVolumeSlider->Value());
}

/// The tracks take turns, and go on in the next run where this one left off.
void GameWorld::PlayNextTrackWhenDue() {
    const float now = Engine::Current().Time();
    if (MusicPlayerAS->IsPlaying() || now <= MusicPlayerLastPlayTime + LeastSecondsBetweenTracks) return;
    MusicPlayerLastPlayTime = now;
    if (LastMusicNoPlayed < 1 || LastMusicNoPlayed > NoOfTracks) return;

    LastMusicNoPlayed = LastMusicNoPlayed % NoOfTracks + 1;
    MusicPlayerAS->Clip = std::array{Music1AC, Music2AC, Music3AC}[LastMusicNoPlayed - 1];
    MusicPlayerAS->Play();
    Engine::Current().Host.Settings.SetInt(LastMusicKey, LastMusicNoPlayed);
}

}  // namespace blockwright
