#pragma once

#include <algorithm>

#include "platform/services/Advertising.h"

namespace blockwright {

/// What a test sets and reads of one kind of advertisement.
struct FakeAdState {
    bool Loaded = false;
    int NoOfLoads = 0;
    int NoOfShowings = 0;
};

/// An advertisement that only counts; the test decides when it is loaded and raises its events.
template <typename Kind>
struct FakeAd : Kind {
    FakeAdState& State;

    explicit FakeAd(FakeAdState& state) : State(state) {}

    bool IsLoaded() const override { return State.Loaded; }
    void Show() override {
        State.Loaded = false;
        ++State.NoOfShowings;
    }
};

struct FakeVideo : FakeAd<RewardedVideo> {
    using FakeAd::FakeAd;

    void Load(const AdRequest&, const std::string&) override { ++State.NoOfLoads; }
};

struct FakeInterstitial : FakeAd<Interstitial> {
    int& NoAlive;

    FakeInterstitial(FakeAdState& state, int& noAlive) : FakeAd(state), NoAlive(noAlive) { ++NoAlive; }
    ~FakeInterstitial() override { --NoAlive; }
    FakeInterstitial(const FakeInterstitial&) = delete;
    FakeInterstitial& operator=(const FakeInterstitial&) = delete;

    void Load(const AdRequest&) override { ++State.NoOfLoads; }
};

struct FakeAdvertising : Advertising {
    FakeAdState VideoState;
    FakeAdState InterstitialState;
    FakeVideo Video{VideoState};
    Interstitial* LatestInterstitial = nullptr;  ///< Owned by the script that asked for it.
    int NoOfInterstitialsAlive = 0;
    int MostInterstitialsAlive = 0;  ///< At any one time: a script gives the old one back before a new one.

    void Initialise(const std::string&) override {}
    RewardedVideo& SharedRewardedVideo() override { return Video; }

    std::unique_ptr<Interstitial> CreateInterstitial(const std::string&) override {
        auto interstitial = std::make_unique<FakeInterstitial>(InterstitialState, NoOfInterstitialsAlive);
        MostInterstitialsAlive = std::max(MostInterstitialsAlive, NoOfInterstitialsAlive);
        InterstitialState.Loaded = false;
        LatestInterstitial = interstitial.get();
        return interstitial;
    }
};

}  // namespace blockwright
