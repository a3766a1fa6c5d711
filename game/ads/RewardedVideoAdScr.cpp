/*
 * Loads, shows and pays for one shared rewarded video. The creation step finds the game world, and
 * the start step then attaches the handlers and requests the first video. Closing a video requests
 * the next at once, while a failed load leads to another request after a delay.
 */
#include "game/ads/RewardedVideoAdScr.h"

#include "game/world/GameWorld.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

constexpr int CreditsForShowing = 1;
constexpr int CreditsForStarting = 1;
constexpr int CreditsForWatching = 3;

}  // namespace

void RewardedVideoAdScr::OnCreate() {
    GWScr = GWO->Find<GameWorld>();
}

void RewardedVideoAdScr::OnStart() {
    Advertising& provider = Engine::Current().Host.Ads;
    provider.Initialise(ApplicationId);
    rewardBasedVideo = &provider.SharedRewardedVideo();
    // The handlers are attached before the first request, so that its outcome cannot arrive
    // unheard.
    rewardBasedVideo->Closed.Attach(*this, &RewardedVideoAdScr::HandleRewardBasedVideoClosed);
    rewardBasedVideo->FailedToLoad.Attach(*this, &RewardedVideoAdScr::HandleRewardBasedVideoFailedToLoad);
    rewardBasedVideo->Rewarded.Attach(*this, &RewardedVideoAdScr::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->Started.Attach(*this, &RewardedVideoAdScr::HandleRewardBasedVideoStarted);
    RequestRewardBasedVideo();
}

void RewardedVideoAdScr::RequestRewardBasedVideo() {
    rewardBasedVideo->Load({}, UnitId);
}

void RewardedVideoAdScr::UserOptToWatchAd() {
    // The pointer is null until the start step, so an earlier call does nothing and pays no
    // credit.
    if (rewardBasedVideo == nullptr || !rewardBasedVideo->IsLoaded()) return;
    GWScr->RewardedVideoShown = true;
    rewardBasedVideo->Show();
    GWScr->ChangeCreditsBy(CreditsForShowing);
}

void RewardedVideoAdScr::HandleRewardBasedVideoClosed(AdSender, const AdEvent&) {
    RequestRewardBasedVideo();
}

void RewardedVideoAdScr::HandleRewardBasedVideoFailedToLoad(AdSender, const AdFailure&) {
    // With a video still loaded there is something to show, so no retry is started.
    if (rewardBasedVideo->IsLoaded()) return;
    StartRoutine(DelayedRequestIfFailedToLoad([this] { RequestRewardBasedVideo(); }));
}

void RewardedVideoAdScr::HandleRewardBasedVideoRewarded(AdSender, const AdReward&) {
    GWScr->ChangeCreditsBy(CreditsForWatching);
}

void RewardedVideoAdScr::HandleRewardBasedVideoStarted(AdSender, const AdEvent&) {
    GWScr->ChangeCreditsBy(CreditsForStarting);
}

}  // namespace blockwright
