#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/sounds/Instrument.h"

namespace blockwright {

/// A pattern that an instrument plays over every chord. It is one bar of a tune, with numbers for pitches:
/// 1 is the chord's lowest note.
struct Accompaniment {
    const Instrument& Player;
    double Loudness;
    std::string Pattern;
};

/// A piece of music, played as it is written down, section after section.
///
/// A tune is notes apart by blanks, with `|` between its bars. A note is a pitch (`C4` is middle C; `F#5`,
/// `Bb3`), several of them joined by `+`, or `r` for a rest. It lasts one step, or as many as follow a colon.
struct Score {
    double StepsPerMinute;
    int StepsPerBar;
    const Instrument& Soloist;
    std::map<std::string, std::string> Chords;  ///< Their pitches from the lowest up, by name.

    Recording Sound;
    double Seconds = 0;  ///< Where the next section begins.

    /// Adds a section, a bar for each chord that `harmony` names; an empty `tune` leaves the soloist out.
    /// `stretch` above 1 plays it more slowly. A mistake in the writing throws.
    void Play(const std::string& harmony, const std::string& tune, const std::vector<Accompaniment>& band,
              double stretch = 1);

private:
    void PlayBar(const Accompaniment& part, const std::vector<std::string>& chord, double stepSeconds);
};

/// In hertz, of a pitch as a tune writes it.
double FrequencyOf(const std::string& pitch);

}  // namespace blockwright
