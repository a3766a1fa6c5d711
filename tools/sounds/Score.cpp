/*
 * Mixes written music into one recording by cutting sections into bars, bars into notes and notes
 * into pitches, each played at its frequency. Seconds is the clock that carries over between
 * calls: it moves on only after soloist and band have played a bar, so they sound together and
 * sections follow one another.
 */
#include "tools/sounds/Score.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace blockwright {
namespace {

/// A note that does not begin its bar is played this much more softly.
constexpr double Unaccented = 0.85;

// Empty pieces are dropped, so doubled blanks or a `|` at either end add nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

double FrequencyOf(const std::string& pitch) {
    static const std::map<char, int> SemitonesFromA{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                    {'G', -2}, {'A', 0},  {'B', 2}};
    const int accidental = pitch.at(1) == '#' ? 1 : pitch.at(1) == 'b' ? -1 : 0;
    const int octavesFromA4 = pitch.back() - '4';
    // Octave numbers change at C, so offsets count from the A of the same octave: `Bb3` gives -1 +
    // (2 - 1) / 12, about 233 Hz.
    return 440 * std::exp2(octavesFromA4 + (SemitonesFromA.at(pitch.front()) + accidental) / 12.0);
}

void Score::Play(const std::string& harmony, const std::string& tune, const std::vector<Accompaniment>& band,
                 double stretch) {
    const std::vector<std::string> chordNames = Split(harmony, ' ');
    const std::vector<std::string> bars = Split(tune, '|');
    if (!bars.empty() && bars.size() != chordNames.size())
        throw std::runtime_error("Not a bar to a chord: " + tune);

    // At 120 steps per minute a step lasts 0.5 seconds, and a stretch of 2 makes it 1.
    const double stepSeconds = stretch * 60 / StepsPerMinute;
    for (std::size_t bar = 0; bar < chordNames.size(); ++bar) {
        const std::vector<std::string> chord = Split(Chords.at(chordNames[bar]), ' ');
        if (!bars.empty()) PlayBar({Soloist, 1, bars[bar]}, chord, stepSeconds);
        for (const Accompaniment& part : band) PlayBar(part, chord, stepSeconds);
        Seconds += StepsPerBar * stepSeconds;
    }
}

void Score::PlayBar(const Accompaniment& part, const std::vector<std::string>& chord, double stepSeconds) {
    int step = 0;
    for (const std::string& note : Split(part.Pattern, ' ')) {
        const std::vector<std::string> fields = Split(note, ':');
        // The length belongs to all the joined pitches: `C4+E4:2` holds both for two steps.
        const int steps = fields.size() > 1 ? std::stoi(fields[1]) : 1;
        const double loudness = part.Loudness * (step == 0 ? 1 : Unaccented);
        for (const std::string& name : Split(fields[0], '+')) {
            if (name == "r") continue;
            // Pitch names start with a letter, so a leading digit means a chord note, counted from
            // 1; a number beyond the chord throws.
            const std::string& pitch = std::isdigit(name[0]) != 0 ? chord.at(std::stoi(name) - 1) : name;
            Sound.Mix(part.Player.Play(FrequencyOf(pitch), steps * stepSeconds, loudness),
                      Seconds + step * stepSeconds, part.Player.Pan);
        }
        step += steps;
    }
    // The length is known only now, so the bar's notes are already in Sound when this throws.
    if (step != StepsPerBar) throw std::runtime_error("A bar of the wrong length: " + part.Pattern);
}

}  // namespace blockwright
