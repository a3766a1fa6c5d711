#pragma once

#include <memory>

#include "platform/services/Advertising.h"

namespace blockwright {

/// A provider of advertisements that needs no network: they load after a moment, never fail, and are plain
/// cards of the game's own. It must outlive the engine that it serves.
class LocalAdvertising : public Advertising {
public:
    static constexpr float LoadSeconds = 1;

    void Initialise(const std::string& /*applicationId*/) override {}
    RewardedVideo& SharedRewardedVideo() override;
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override;

private:
    std::unique_ptr<RewardedVideo> video_;
};

}  // namespace blockwright
