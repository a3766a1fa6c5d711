/*
 * Builds the whole scene in a fixed order: the block material, the world, its block template,
 * sounds and advertisements, and last the screen. The helpers store what they make in the world's
 * fields, so the world has to exist before they run. The screen comes after them and is handed the
 * finished world by reference.
 */
#include "app/GameScene.h"

#include "app/GameScreen.h"
#include "app/ads/AdSettings.h"
#include "game/ads/InterstitialScr.h"
#include "game/ads/RewardedVideoAdScr.h"

namespace blockwright {
namespace {

void AddSound(Engine& engine, GameWorld& world) {
    const auto clip = [&](const char* path) { return engine.AudioClips.Add(path, {path}); };
    // This clip is only registered under its path; no field of the world keeps it.
    clip(TickClipPath);
    world.Music1AC = clip("Music/Track1");
    world.Music2AC = clip("Music/Track2");
    world.Music3AC = clip("Music/Track3");

    // Three separate sources sit on the world's own object. Only the level-clear source gets its
    // clip here.
    world.MusicPlayerAS = world.Object().Add<AudioSource>();
    world.GameOverAS = world.Object().Add<AudioSource>();
    world.LevelClearAS = world.Object().Add<AudioSource>();
    world.LevelClearAS->Clip = clip("Music/LevelClear");
}

void AddAdvertisements(Scene& scene, GameWorld& world) {
    world.ADSGo = scene.Create("Rewarded video");
    auto& video = world.ADSGo->Add<RewardedVideoAdScr>();
    video.GWO = world.Object();
    video.ApplicationId = AdApplicationId;
    video.UnitId = RewardedVideoUnitId;

    world.ADSInstGo = scene.Create("Interstitial");
    auto& interstitial = world.ADSInstGo->Add<InterstitialScr>();
    interstitial.ApplicationId = AdApplicationId;
    interstitial.UnitId = InterstitialUnitId;
}

}  // namespace

GameWorld& AssembleScene(Engine& engine) {
    engine.Materials.Add(FaceMaterialPath, {palette::Timber});

    // The world comes first, so that the scripts which show it see each frame's changes in that frame.
    GameWorld& world = engine.Objects.Create("World").Add<GameWorld>();
    // The function adds the block script to the object that it is handed, so no block is made at
    // this point.
    world.RGOTemplate = {"Block", [](SceneObject& block) { block.Add<ReshapableGO>(); }};
    AddSound(engine, world);
    AddAdvertisements(engine.Objects, world);

    SceneObject& screen = engine.Objects.Create("Screen");
    screen.Add<GameScreen>(screen, world);
    return world;
}

}  // namespace blockwright
