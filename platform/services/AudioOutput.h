#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace blockwright {

/// A sound, known to the audio output by its resource path.
struct AudioClip {
    std::string Path;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Mixes the sounds that are playing. Volumes run from 0 to 1.
class AudioOutput {
public:
    /// One playing of a clip. Its number is not used again, and once it has ended it ignores every request.
    using Voice = std::int64_t;

    virtual ~AudioOutput() = default;

    virtual Voice Play(const AudioClip& clip, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace blockwright
