#include "tools/sounds/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace blockwright {
namespace {

/// After this many of its decay times a partial is too faint for 16 bits.
constexpr double AudibleDecays = 11;

/// Each sample of a dying sine wave follows from the two before it, which is far quicker than a sine apiece.
void AddPartial(const Partial& partial, double frequency, Samples& tone) {
    const double turn = 2 * std::numbers::pi * frequency * partial.Ratio / SampleRate;
    const double decay = std::exp(-1 / (partial.DecaySeconds * SampleRate));
    const double pull = 2 * decay * std::cos(turn);
    const std::size_t length = std::min(tone.size(), SamplesIn(AudibleDecays * partial.DecaySeconds));

    double previous = 0;
    double current = partial.Level * std::sin(turn);
    for (std::size_t index = 1; index < length; ++index) {
        tone[index] += static_cast<float>(current);
        const double next = pull * current - decay * decay * previous;
        previous = current;
        current = next;
    }
}

/// Rises gently from 0 to 1 as `share` does, and stays there.
double Ease(double share) {
    return share < 1 ? share * share * (3 - 2 * share) : 1;
}

}  // namespace

Samples Instrument::Play(double frequency, double seconds, double loudness) const {
    Samples tone(SamplesIn(seconds + ReleaseSeconds));
    for (const Partial& partial : Partials) AddPartial(partial, frequency, tone);

    for (std::size_t index = 0; index < tone.size(); ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        const double swell = Ease(time / AttackSeconds);
        const double fade = Ease((seconds + ReleaseSeconds - time) / ReleaseSeconds);
        tone[index] *= static_cast<float>(loudness * swell * fade * fade);
    }
    return tone;
}

}  // namespace blockwright
