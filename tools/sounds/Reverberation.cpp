#include "tools/sounds/Reverberation.h"

#include <cmath>

namespace blockwright {
namespace {

// In samples. They are primes, so that no two trains of echoes fall together.
constexpr std::array<std::size_t, 6> EchoDelays{1327, 1499, 1693, 1889, 2111, 2357};
constexpr std::array<std::size_t, 3> DiffusionDelays{149, 379, 613};
/// The right ear's walls are this many samples farther off, which makes the room wide.
constexpr std::size_t RightEarLag = 36;

/// The level of each train of echoes beside the sound itself.
constexpr float EchoLevel = 0.055f;
/// The share of an echo's level that counts as having died away.
constexpr double Silence = 0.001;

/// Adds the echoes of `dry` between two walls, each duller than the last.
void AddEchoes(const Samples& dry, std::size_t delay, double seconds, Samples& wet) {
    constexpr float Dullness = 0.45f;
    const auto kept =
        static_cast<float>(std::pow(Silence, static_cast<double>(delay) / (seconds * SampleRate)));
    Samples inFlight(delay);
    float echo = 0;
    for (std::size_t index = 0; index < dry.size(); ++index) {
        float& arriving = inFlight[index % delay];
        echo = arriving + Dullness * (echo - arriving);
        wet[index] += echo;
        arriving = dry[index] + kept * echo;
    }
}

/// Smears each echo into many, without colouring the sound.
void Diffuse(Samples& sound, std::size_t delay) {
    constexpr float Feedback = 0.6f;
    Samples inFlight(delay);
    for (std::size_t index = 0; index < sound.size(); ++index) {
        float& arriving = inFlight[index % delay];
        const float leaving = sound[index] + Feedback * arriving;
        sound[index] = arriving - Feedback * leaving;
        arriving = leaving;
    }
}

void Reverberate(Samples& channel, std::size_t lag, double seconds) {
    channel.resize(channel.size() + SamplesIn(seconds));
    Samples wet(channel.size());
    for (const std::size_t delay : EchoDelays) AddEchoes(channel, delay + lag, seconds, wet);
    for (const std::size_t delay : DiffusionDelays) Diffuse(wet, delay + lag);
    for (std::size_t index = 0; index < channel.size(); ++index) channel[index] += EchoLevel * wet[index];
}

}  // namespace

void AddReverberation(Recording& recording, double seconds) {
    Reverberate(recording.Channels[0], 0, seconds);
    Reverberate(recording.Channels[1], RightEarLag, seconds);
}

}  // namespace blockwright
