/*
 * Ties a component to at most one voice of the engine's audio output, which is stopped before
 * another starts and when the component is destroyed.
 */
#include "platform/scene/AudioSource.h"

#include "platform/Engine.h"

namespace blockwright {

AudioSource::AudioSource() : output_(Engine::Current().Host.Audio) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (Clip) voice_ = output_.Play(*Clip, volume_);
}

void AudioSource::Stop() {
    if (voice_) output_.Stop(*voice_);
    // Forgotten at once, so that stopping again does nothing.
    voice_.reset();
}

bool AudioSource::IsPlaying() const {
    return voice_ && output_.IsPlaying(*voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (voice_) output_.SetVolume(*voice_, volume);
}

}  // namespace blockwright
