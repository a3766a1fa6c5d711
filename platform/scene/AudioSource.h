#pragma once

#include <memory>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/services/AudioOutput.h"

namespace blockwright {

/// Plays one clip at a time. The sound ends with the source.
class AudioSource : public Component {
public:
    AudioClipPtr Clip;

    AudioSource();
    ~AudioSource() override;

    /// Plays the clip from its beginning; without a clip, nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    /// From 0 to 1. It also applies to the sound that is playing.
    void SetVolume(float volume);

private:
    AudioOutput& output_;
    std::optional<AudioOutput::Voice> voice_;
    float volume_ = 1;
};

}  // namespace blockwright
