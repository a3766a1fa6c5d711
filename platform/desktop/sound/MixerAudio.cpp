/*
 * Plays clips through SDL_mixer. Long clips are streamed on the one music channel, while short
 * ones are loaded once, kept in memory and played on an idle effect channel. Each call of `Play`
 * hands out a new voice, and `voices_` remembers the latest voice on each channel. A voice whose
 * channel has since been taken over is thus no longer found, and stopping it or changing its
 * volume leaves the newer sound alone. If the device cannot be opened, a silent output takes the
 * mixer's place.
 */
#include "platform/desktop/sound/MixerAudio.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/desktop/Owned.h"
#include "platform/desktop/sound/SilentAudio.h"

namespace blockwright {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// At 44100 samples a second this is about 23 ms of sound. Fewer would shorten the delay before a
// clip is heard, but leave less time to refill the buffer.
constexpr int SamplesPerBuffer = 1024;
/// A clip of more seconds than this is not held in memory.
constexpr double LongestEffect = 10;

/// The number of one of the mixer's channels for effects, or `MusicChannel`.
using Channel = int;
// Effect channels count from 0 and the mixer reads -1 as all channels, so this number clashes with
// neither.
constexpr Channel MusicChannel = -2;

void SetChannelVolume(Channel channel, float volume) {
    // A volume of 0.5 gives 64 of the mixer's 128 steps. The clamp matters below zero too, where
    // the mixer would only report the volume and not set it.
    const auto steps = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    channel == MusicChannel ? Mix_VolumeMusic(steps) : Mix_Volume(channel, steps);
}

/// Plays on the device that has been opened, and closes it in the end.
class MixerAudio : public AudioOutput {
public:
    MixerAudio(SoundFolder sounds, DebugLog& log) : sounds_(std::move(sounds)), log_(log) {}

    ~MixerAudio() override {
        // Music and effects must be freed while the mixer is open; left to the members' own
        // destruction, they would go after it has closed.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
    }

    Voice Play(const AudioClip& clip, float volume) override {
        // A clip whose file is missing has a length of 0 and so goes to `StartEffect`, which
        // reports it.
        const std::optional<Channel> channel =
            sounds_.SecondsOf(clip) > LongestEffect ? StartMusic(clip, volume) : StartEffect(clip, volume);
        // A clip that did not start gets a number too. It belongs to no channel, so later calls
        // with it do nothing.
        ++lastVoice_;
        if (channel) voices_[*channel] = lastVoice_;
        return lastVoice_;
    }

    void Stop(Voice voice) override {
        if (const auto channel = ChannelOf(voice)) {
            *channel == MusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
        }
    }

    void SetVolume(Voice voice, float volume) override {
        if (const auto channel = ChannelOf(voice)) SetChannelVolume(*channel, volume);
    }

    bool IsPlaying(Voice voice) const override {
        const auto channel = ChannelOf(voice);
        return channel && (*channel == MusicChannel ? Mix_PlayingMusic() : Mix_Playing(*channel)) != 0;
    }

private:
    std::optional<Channel> StartMusic(const AudioClip& clip, float volume) {
        // Frees the previous music, which ends it, even when the new file fails to load. The new
        // one is read while it plays and must stay in `music_` until then.
        music_.reset(Mix_LoadMUS(sounds_.FileOf(clip).c_str()));
        SetChannelVolume(MusicChannel, volume);
        if (music_ && Mix_PlayMusic(music_.get(), 0) == 0) return MusicChannel;
        ReportUnplayable(clip);
        return std::nullopt;
    }

    std::optional<Channel> StartEffect(const AudioClip& clip, float volume) {
        // Here -1 means any channel. When all are busy the effect is dropped without a word in the
        // log.
        const Channel idle = Mix_GroupAvailable(-1);
        if (idle < 0) return std::nullopt;

        auto& effect = effects_[clip.Path];
        // A failed load leaves the entry empty, so the next call tries the file again.
        if (!effect) effect.reset(Mix_LoadWAV(sounds_.FileOf(clip).c_str()));
        // A channel keeps the volume of its last sound, so the new one is set before the start.
        SetChannelVolume(idle, volume);
        if (effect && Mix_PlayChannel(idle, effect.get(), 0) == idle) return idle;
        ReportUnplayable(clip);
        return std::nullopt;
    }

    void ReportUnplayable(const AudioClip& clip) {
        // `insert` succeeds only the first time, which limits each clip to one line in the log.
        if (reported_.insert(clip.Path).second) log_.Write("Cannot play " + sounds_.FileOf(clip).string());
    }

    std::optional<Channel> ChannelOf(Voice voice) const {
        for (const auto& [channel, latestVoice] : voices_) {
            if (latestVoice == voice) return channel;
        }
        return std::nullopt;
    }

    SoundFolder sounds_;
    DebugLog& log_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::set<std::string> reported_;
    std::map<Channel, Voice> voices_;  ///< The latest on each channel.
    Voice lastVoice_ = 0;
};

/// The system's sound libraries print a screenful when they find no device; one line of ours says it better.
bool OpenDeviceQuietly() {
    // Keeps the real error stream open under another number, to be put back after the attempt.
    // Until then, whatever else the process writes there is lost as well.
    const int errorStream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, SamplesPerBuffer) == 0;
    dup2(errorStream, STDERR_FILENO);
    close(nowhere);
    close(errorStream);
    return opened;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(const std::filesystem::path& folder, Clock& clock,
                                             DebugLog& log) {
    if (OpenDeviceQuietly()) return std::make_unique<MixerAudio>(SoundFolder(folder), log);
    log.Write(std::string("There is no audio device, so the game is silent: ") + Mix_GetError());
    return std::make_unique<SilentAudio>(SoundFolder(folder), clock);
}

}  // namespace blockwright
