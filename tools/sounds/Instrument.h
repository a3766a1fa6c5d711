#pragma once

#include <vector>

#include "tools/sounds/Recording.h"

namespace blockwright {

/// One of the sine waves that make up a tone.
struct Partial {
    double Ratio;  ///< Of its frequency to the note's.
    double Level;
    double DecaySeconds;  ///< In this time it falls to about a third.
};

/// A timbre, and a place between the loudspeakers.
struct Instrument {
    std::vector<Partial> Partials;
    double AttackSeconds;
    double ReleaseSeconds;  ///< How long a note rings on after its end.
    double Pan = 0;

    /// One note. It swells from silence and fades to silence, so it cannot click.
    Samples Play(double frequency, double seconds, double loudness) const;
};

// Two partials that are a little out of tune beat slowly, which keeps a tone from sounding electronic.
inline const Instrument FeltPiano{{{1, 0.7, 1.5},
                                   {1.0012, 0.3, 2.2},
                                   {2.001, 0.36, 0.9},
                                   {3.003, 0.13, 0.55},
                                   {4.008, 0.06, 0.35},
                                   {5.015, 0.02, 0.2}},
                                  0.006,
                                  0.45,
                                  0.1};
inline const Instrument Harp{
    {{1, 1, 1.0}, {2, 0.45, 0.55}, {3, 0.2, 0.3}, {4, 0.08, 0.2}, {5, 0.03, 0.1}}, 0.005, 1.1, -0.35};
inline const Instrument MusicBox{
    {{1, 0.8, 0.9}, {1.002, 0.2, 1.3}, {2, 0.14, 0.5}, {4.02, 0.1, 0.2}, {6.27, 0.03, 0.07}},
    0.003,
    0.9,
    0.25};
inline const Instrument Marimba{{{1, 1, 0.36}, {3.99, 0.25, 0.08}, {9.9, 0.03, 0.025}}, 0.003, 0.6, -0.3};
inline const Instrument Flute{
    {{1, 0.85, 4}, {1.005, 0.12, 6}, {2, 0.2, 3}, {3, 0.08, 2}, {4, 0.02, 1}}, 0.07, 0.16, 0.2};
inline const Instrument Strings{
    {{0.998, 0.6, 9}, {1.002, 0.4, 9}, {2.003, 0.25, 7}, {2.996, 0.1, 5}}, 0.9, 0.8, 0.3};
inline const Instrument Bass{{{1, 1, 1.3}, {2, 0.4, 0.8}, {3, 0.12, 0.4}}, 0.012, 0.2};
inline const Instrument WoodBlock{{{1, 1, 0.014}, {2.42, 0.4, 0.007}, {3.9, 0.15, 0.004}}, 0.001, 0.04};

}  // namespace blockwright
