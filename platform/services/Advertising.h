#pragma once

#include <memory>
#include <string>

#include "platform/services/AdSignal.h"

namespace blockwright {

/// A request for an advertisement. The default one has no targeting, and the game makes no other.
struct AdRequest {};

/// What both kinds of advertisement share. Loading goes on in the background; showing uses the load up.
class Advertisement {
public:
    AdSignal<AdEvent> Closed;
    AdSignal<AdFailure> FailedToLoad;

    explicit Advertisement(AdSender kind) : Closed(kind), FailedToLoad(kind) {}
    virtual ~Advertisement() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// A video that rewards the player who watches it to its end.
class RewardedVideo : public Advertisement {
public:
    AdSignal<AdEvent> Started{AdSender::RewardedVideo};
    AdSignal<AdReward> Rewarded{AdSender::RewardedVideo};

    RewardedVideo() : Advertisement(AdSender::RewardedVideo) {}

    virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
};

/// A full-screen advertisement for one showing. Destroying it releases it.
class Interstitial : public Advertisement {
public:
    Interstitial() : Advertisement(AdSender::Interstitial) {}

    virtual void Load(const AdRequest& request) = 0;
};

/// A provider of advertisements.
class Advertising {
public:
    virtual ~Advertising() = default;

    /// Makes the provider ready for requests. A second call is harmless.
    virtual void Initialise(const std::string& applicationId) = 0;
    /// The program's one rewarded video.
    virtual RewardedVideo& SharedRewardedVideo() = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
};

}  // namespace blockwright
