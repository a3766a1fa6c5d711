/*
 * Stands in for an advertising service with timed readiness and cards. Load only sets the time
 * from which an ad counts as loaded. Show clears that time and opens a card, so every showing
 * needs a Load of its own. The card's callbacks then raise the ad's events.
 */
#include "app/ads/LocalAdvertising.h"

#include <optional>

#include "app/ads/AdCard.h"

namespace blockwright {
namespace {

/// The loading and the card of either kind of advertisement.
template <typename Kind>
class LocalAd : public Kind {
public:
    // The card's OnClose holds a pointer to this ad, so the card must not outlive it.
    ~LocalAd() override { Destroy(card_); }

    bool IsLoaded() const override { return readyAt_ && Engine::Current().Time() >= *readyAt_; }

protected:
    void BeginLoading() { readyAt_ = Engine::Current().Time() + LocalAdvertising::LoadSeconds; }

    AdCard& ShowCard(const char* message) {
        readyAt_.reset();
        card_ = Engine::Current().Objects.Create("Advertisement");
        AdCard& card = card_->Add<AdCard>(*card_, message);
        // Closed comes from the template parameter Kind, so it is found only through `this->`.
        card.OnClose = [this] {
            Destroy(card_);
            this->Closed.Raise();
        };
        return card;
    }

private:
    std::optional<float> readyAt_;
    Ref<SceneObject> card_;
};

class LocalVideo : public LocalAd<RewardedVideo> {
public:
    void Load(const AdRequest&, const std::string&) override { BeginLoading(); }

    void Show() override {
        if (!IsLoaded()) return;
        AdCard& card = ShowCard(
            "Every solid in Blockwright can be built from a handful of blocks. Stay a moment for more "
            "credits.");
        // The reward is raised when the countdown ends, while the card is still open, and not when
        // it is closed.
        card.OnWatched = [this] { Rewarded.Raise({1, "viewing"}); };
        Started.Raise();
    }
};

class LocalInterstitial : public LocalAd<Interstitial> {
public:
    void Load(const AdRequest&) override { BeginLoading(); }

    // Unlike the video, an interstitial raises nothing when it opens; its only event is Closed.
    void Show() override {
        if (IsLoaded())
            ShowCard("Enjoying Blockwright? Look out of the window for a moment: your eyes will thank you.");
    }
};

}  // namespace

RewardedVideo& LocalAdvertising::SharedRewardedVideo() {
    // Made at the first call and kept, so later callers share its loading state and its event
    // handlers.
    if (!video_) video_ = std::make_unique<LocalVideo>();
    return *video_;
}

std::unique_ptr<Interstitial> LocalAdvertising::CreateInterstitial(const std::string&) {
    return std::make_unique<LocalInterstitial>();
}

}  // namespace blockwright
