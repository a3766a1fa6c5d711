/*
 * Requests an interstitial at the start and shows it at game over if it has loaded. Closing,
 * failing to load, or a game over with nothing loaded leads to a delayed request, which replaces
 * the old advertisement.
 */
#include "game/ads/InterstitialScr.h"

#include "platform/Engine.h"

namespace blockwright {

void InterstitialScr::OnStart() {
    Engine::Current().Host.Ads.Initialise(ApplicationId);
    RequestInterstitial();
}

void InterstitialScr::GameOver() {
    if (IsLoaded()) {
        interstitial->Show();
    } else {
        RequestAgainLater();
    }
}

void InterstitialScr::HandleOnAdClosed(AdSender, const AdEvent&) {
    RequestAgainLater();
}

void InterstitialScr::HandleOnAdFailedToLoad(AdSender, const AdFailure&) {
    if (!IsLoaded()) RequestAgainLater();
}

void InterstitialScr::RequestInterstitial() {
    // The provider gets the old one back before it is asked for another.
    interstitial.reset();
    interstitial = Engine::Current().Host.Ads.CreateInterstitial(UnitId);
    // Both handlers are attached before loading starts, so that even an immediate failure reaches
    // them.
    interstitial->Closed.Attach(*this, &InterstitialScr::HandleOnAdClosed);
    interstitial->FailedToLoad.Attach(*this, &InterstitialScr::HandleOnAdFailedToLoad);
    interstitial->Load({});
}

void InterstitialScr::RequestAgainLater() {
    StartRoutine(DelayedRequestIfFailedToLoad([this] { RequestInterstitial(); }));
}

}  // namespace blockwright
