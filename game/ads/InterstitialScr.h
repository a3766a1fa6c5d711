#pragma once

#include <memory>

#include "game/ads/AdScript.h"
#include "platform/services/Advertising.h"

namespace blockwright {

/// Keeps one interstitial advertisement loaded and shows it when the game asks.
class InterstitialScr : public AdScript {
public:
    void OnStart() override;

    /// Shows the interstitial if it is loaded; otherwise asks for a new one in a while.
    void GameOver();

    void HandleOnAdClosed(AdSender sender, const AdEvent& event);
    void HandleOnAdFailedToLoad(AdSender sender, const AdFailure& failure);

private:
    void RequestInterstitial();
    void RequestAgainLater();
    bool IsLoaded() const { return interstitial && interstitial->IsLoaded(); }

    std::unique_ptr<Interstitial> interstitial;
};

}  // namespace blockwright
