#pragma once

#include <map>
#include <utility>

#include "platform/desktop/sound/SoundFolder.h"
#include "platform/services/Clock.h"

namespace blockwright {

/// Stands in for a missing audio device. Each clip seems to play for its length, so that whatever waits for
/// a clip's end keeps its pace.
class SilentAudio : public AudioOutput {
public:
    SilentAudio(SoundFolder sounds, Clock& clock) : sounds_(std::move(sounds)), clock_(clock) {}

    Voice Play(const AudioClip& clip, float /*volume*/) override {
        const double now = clock_.Seconds();
        std::erase_if(endTimes_, [now](const auto& voice) { return voice.second <= now; });
        endTimes_[++lastVoice_] = now + sounds_.SecondsOf(clip);
        return lastVoice_;
    }

    void Stop(Voice voice) override { endTimes_.erase(voice); }
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}

    bool IsPlaying(Voice voice) const override {
        return endTimes_.contains(voice) && clock_.Seconds() < endTimes_.at(voice);
    }

private:
    SoundFolder sounds_;
    Clock& clock_;
    std::map<Voice, double> endTimes_;
    Voice lastVoice_ = 0;
};

}  // namespace blockwright
