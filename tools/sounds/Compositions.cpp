/*
 * Composes the music and the sound effects in code. A piece sets up a Score with its tempo, its
 * solo instrument and its chords by name, then plays its passages in order; each passage pairs a
 * row of chords, one to a bar, with a melody and accompanying patterns. The score's sound is then
 * given its reverberation and scaled to a fixed peak. The single knock skips the score and the
 * room, and mixes one note directly.
 */
#include "tools/sounds/Compositions.h"

#include <utility>

#include "tools/sounds/Reverberation.h"
#include "tools/sounds/Score.h"

namespace blockwright {
namespace {

// Peaks. The music at full volume and one effect together stay below full scale.
constexpr float MusicPeak = 0.58f;
// 0.58 and 0.4 add up to 0.98, which is just under 1.
constexpr float EffectPeak = 0.4f;

// How long a room rings, in seconds.
constexpr double Hall = 2.2;
constexpr double Chamber = 1.2;

// How a piece slows down for its ending.
constexpr double Broadly = 1.12;
constexpr double Lingering = 1.5;

// The peak is set last because the echoes add to the sound and could otherwise push it past the
// limit.
Recording Finished(Recording sound, double room, float peak) {
    AddReverberation(sound, room);
    sound.Normalise(peak);
    return sound;
}

}  // namespace

// Bars hold eight steps, and a note without a number lasts one: in the opening, 3 + 1 + 2 + 2 fill
// the first bar.
Recording MorningSong() {
    Score score{.StepsPerMinute = 152,
                .StepsPerBar = 8,
                .Soloist = FeltPiano,
                .Chords = {{"C", "C3 G3 C4 E4"},
                           {"C/E", "E2 G3 C4 E4"},
                           {"Dm7", "D3 A3 C4 F4"},
                           {"Em", "E2 G3 B3 E4"},
                           {"F", "F2 A3 C4 F4"},
                           {"G", "G2 G3 B3 D4"},
                           {"G/B", "B2 G3 B3 D4"},
                           {"Am", "A2 A3 C4 E4"}}};
    // The digits pick notes of the current chord, so over C the figure 1 2 3 4 is C3 G3 C4 E4.
    // Every chord lists four notes, so that each pattern fits them all.
    const Accompaniment ripple{Harp, 0.3, "1 2 3 4 3 2 3 2"};
    const Accompaniment bass{Bass, 0.25, "1:8"};
    const Accompaniment strings{Strings, 0.09, "2+3+4:8"};
    // These three bars end with a bar sign, so each use can add its own fourth bar.
    const std::string opening = "E5:3 D5 E5:2 G5:2 | D5:6 B4:2 | C5:3 B4 C5:2 E5:2 |";

    score.Play("C F", "", {ripple});
    score.Play("C G/B Am Em F C/E Dm7 G",
               opening + "B4:6 G4:2 | A4:2 C5:2 F5:3 E5 | E5:2 C5:2 G4:4 | A4:2 C5 D5 F5:2 E5:2 | D5:6 r:2",
               {ripple});
    score.Play("F G Em Am Dm7 C/E F G",
               "A5:3 G5 F5:2 C5:2 | D5:2 G5:2 B5:3 A5 | G5:4 E5:2 B4:2 | C5:2 E5:2 A5:4 |"
               "F5:3 E5 D5:2 A4:2 | G4:2 C5:2 E5:2 G5:2 | A5:3 G5 F5:2 E5:2 | D5:8",
               {ripple, bass, strings});
    score.Play("C G/B Am F", opening + "A5:4 G5:2 F5:2", {ripple, strings});
    score.Play("Dm7 G", "F5:2 E5:2 D5:2 C5:2 | D5:4 B4:4", {ripple, strings}, Broadly);
    score.Play("C", "C5:8", {{Harp, 0.3, "1 2 3 4:5"}, bass, strings}, Lingering);
    return Finished(std::move(score.Sound), Hall, MusicPeak);
}

Recording ClockworkWaltz() {
    Score score{.StepsPerMinute = 192,
                .StepsPerBar = 6,
                .Soloist = MusicBox,
                .Chords = {{"Dm", "D3 A3 D4 F4"},
                           {"D", "D3 A3 D4 F#4"},
                           {"F", "F2 A3 C4 F4"},
                           {"Gm", "G2 Bb3 D4 G4"},
                           {"A", "A2 A3 C#4 E4"},
                           {"Am", "A2 A3 C4 E4"},
                           {"Bb", "Bb2 Bb3 D4 F4"},
                           {"C", "C3 G3 C4 E4"}}};
    const Accompaniment bass{Bass, 0.42, "1:5 r"};
    // The chord sounds on steps 3 and 5 after the bass on step 1, which divides the six steps into
    // three beats of two.
    const Accompaniment sway{Harp, 0.19, "r:2 2+3+4 r 3+4 r"};
    const Accompaniment strings{Strings, 0.1, "2+4:6"};
    const std::string opening = "A4:2 D5:2 F5:2 | G5:3 F5 D5:2 | E5:2 G5:2 C6:2 | A5:6 |";
    const std::string question = opening + "Bb5:3 A5 F5:2 | G5:3 F5 D5:2 | E5:2 C#5:2 D5:2 | E5:6";
    const std::string answer = opening + "Bb5:3 A5 G5 F5 | E5:2 A5:2 C#5:2 | D5:6 | r:6";

    score.Play("Dm Dm", "", {bass, sway});
    score.Play("Dm Gm C F Bb Gm A A", question, {bass, sway});
    score.Play("Dm Gm C F Bb A Dm Dm", answer, {bass, sway});
    score.Play("F C Dm Am Bb F Gm A",
               "C6:3 A5 F5:2 | G5:2 E5:2 G5:2 | A5:3 F5 D5:2 | E5:2 C5:2 E5:2 |"
               "D5 F5 Bb5:2 D6:2 | C6:3 Bb5 A5:2 | Bb5:2 A5:2 G5:2 | A5:4 r:2",
               {bass, {Harp, 0.26, "r 2 3 4 3 2"}, strings});
    score.Play("Dm Gm C F Bb A Dm Dm", answer, {bass, sway, strings});
    score.Play("Gm", "Bb5:2 G5:2 E5:2", {bass, sway, strings}, Broadly);
    // D differs from Dm in one note, F#4 for F4, and the melody's F#5 agrees with it.
    score.Play("D", "F#5:3 D6:3", {bass, {Harp, 0.26, "r 2 3 4:3"}, strings}, Lingering);
    return Finished(std::move(score.Sound), Hall, MusicPeak);
}

Recording SteppingStones() {
    Score score{.StepsPerMinute = 176,
                .StepsPerBar = 8,
                .Soloist = Flute,
                .Chords = {{"A", "A2 A3 C#4 E4"},
                           {"Bm", "B2 B3 D4 F#4"},
                           {"C#m", "C#3 G#3 C#4 E4"},
                           {"D", "D3 A3 D4 F#4"},
                           {"E", "E2 G#3 B3 E4"},
                           {"F#m", "F#2 A3 C#4 F#4"}}};
    // Each group starts from chord note 2, at steps 1, 4 and 7, and the bass marks the first two
    // of them.
    const Accompaniment steps{Marimba, 0.55, "2 3 4 2 3 4 2 4"};
    const Accompaniment bass{Bass, 0.5, "1:3 1:3 r:2"};
    const Accompaniment strings{Strings, 0.16, "3+4:8"};
    // No bar sign closes this phrase, because it also stands alone later on; the longer melody
    // adds the sign itself.
    const std::string opening = "r:2 E5 F#5 A5:3 E5 | F#5:6 r:2";

    score.Play("A D", "", {steps});
    score.Play("A D A E F#m D Bm E",
               opening +
                   "| r:2 C#5 E5 F#5:2 E5 C#5 | B4:6 r:2 | r:2 A4 B4 C#5:3 E5 |"
                   "F#5:3 A5:3 F#5:2 | D5:3 C#5:3 B4:2 | B4:3 E5:5",
               {steps, bass});
    score.Play("D E C#m F#m Bm C#m D E",
               "A5:3 F#5:3 A5:2 | B5:3 G#5:3 E5:2 | G#5:3 E5:3 C#5:2 | F#5:6 r:2 |"
               "D5:3 F#5:3 B4:2 | E5:3 G#5:3 C#5:2 | F#5:3 E5:3 D5:2 | E5:6 r:2",
               {steps, bass, strings});
    score.Play("F#m E", "", {steps, bass});
    score.Play("A D", opening, {steps, bass, strings});
    score.Play("Bm E", "D5:3 C#5:3 B4:2 | B4:4 G#4:4", {steps, bass, strings}, Broadly);
    // A4 is written by name because the chord of A has no such note to pick by number.
    score.Play("A", "A4:6 r:2", {{Marimba, 0.55, "2 3 4 A4:5"}, {Bass, 0.5, "1:8"}, strings}, Lingering);
    return Finished(std::move(score.Sound), Hall, MusicPeak);
}

Recording Tick() {
    Recording sound;
    sound.Mix(WoodBlock.Play(FrequencyOf("A5"), 0.04, 1), 0, WoodBlock.Pan);
    sound.Normalise(EffectPeak);
    return sound;
}

// A step lasts a tenth of a second here, so the run of six notes takes 0.6 seconds before the
// slower chord.
Recording Fanfare() {
    Score score{.StepsPerMinute = 600,
                .StepsPerBar = 6,
                .Soloist = MusicBox,
                .Chords = {{"G", "G3 D4 G4 B4"}, {"C", "C3 G3 E4 C5"}}};
    score.Play("G", "G4 B4 D5 G5 A5 B5", {{Harp, 0.4, "1+2:3 3+4:3"}});
    score.Play("C", "E5+C6 G6:5", {{FeltPiano, 0.5, "1+2+3+4:6"}}, 2);
    return Finished(std::move(score.Sound), Chamber, EffectPeak);
}

}  // namespace blockwright
