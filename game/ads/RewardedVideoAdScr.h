#pragma once

#include "game/ads/AdScript.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Advertising.h"

namespace blockwright {

class GameWorld;

/// Keeps one rewarded video loaded and pays credits for it: 1 when it is shown, 1 when it starts and 3 when
/// it has been watched to its end.
class RewardedVideoAdScr : public AdScript {
public:
    Ref<SceneObject> GWO;  ///< Carries the game world.

    void OnCreate() override;
    void OnStart() override;

    /// Shows the video if one is loaded, and tells the game world so.
    void UserOptToWatchAd();

    void HandleRewardBasedVideoClosed(AdSender sender, const AdEvent& event);
    void HandleRewardBasedVideoFailedToLoad(AdSender sender, const AdFailure& failure);
    void HandleRewardBasedVideoRewarded(AdSender sender, const AdReward& reward);
    void HandleRewardBasedVideoStarted(AdSender sender, const AdEvent& event);

private:
    void RequestRewardBasedVideo();

    RewardedVideo* rewardBasedVideo = nullptr;  ///< The provider's, from the start step on.
    Ref<GameWorld> GWScr;
};

}  // namespace blockwright
