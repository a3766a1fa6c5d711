/*
 * Checks the audio output both without a device and with SDL's dummy driver, which plays to
 * nowhere. Time passes by a fake clock, and reports go to a fake log whose lines are counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/sound/MixerAudio.h"
#include "platform/desktop/storage/Folders.h"
#include "tests/support/FakeServices.h"

namespace blockwright {
namespace {

class AudioDevice : public testing::Test {
protected:
    std::unique_ptr<AudioOutput> Open(const char* driver) {
        // Set before the output is opened, because SDL looks for its driver when audio starts up.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return OpenAudioOutput(ProgramFolder() / "../sounds", Time, Log);
    }

    FakeClock Time;
    FakeLog Log;
};

TEST_F(AudioDevice, WithoutOneEachTrackSeemsToPlayForItsLength) {
    const auto audio = Open("no-such-driver");
    for (const char* track : {"Music/Track1", "Music/Track2", "Music/Track3"}) {
        const AudioOutput::Voice voice = audio->Play({track}, 1);
        // The track must still play after 30 seconds and be over after 120, so its length has to
        // lie between the two.
        Time.Now += 30;
        EXPECT_TRUE(audio->IsPlaying(voice)) << track;
        Time.Now += 90;
        EXPECT_FALSE(audio->IsPlaying(voice)) << track;
    }
    // The missing device is reported once, not again for each track.
    EXPECT_EQ(Log.Lines.size(), 1u);
}

TEST_F(AudioDevice, AVoiceThatHasEndedHasNoHoldOnItsSuccessor) {
    const auto audio = Open("dummy");
    for (const char* clip : {"Music/Track1", "Music/LevelClear"}) {
        const AudioOutput::Voice first = audio->Play({clip}, 1);
        audio->Stop(first);
        EXPECT_FALSE(audio->IsPlaying(first));

        const AudioOutput::Voice second = audio->Play({clip}, 1);
        // Stopping an ended voice again must not reach the new one, even if both use the same
        // channel.
        audio->Stop(first);
        EXPECT_FALSE(audio->IsPlaying(first));
        EXPECT_TRUE(audio->IsPlaying(second));
    }
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(AudioDevice, AMissingClipIsReportedOnceAndStopsNothing) {
    const auto audio = Open("dummy");
    const AudioOutput::Voice music = audio->Play({"Music/Track2"}, 1);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_FALSE(audio->IsPlaying(audio->Play({"Music/None"}, 1)));
    EXPECT_TRUE(audio->IsPlaying(music));
    EXPECT_EQ(Log.Lines.size(), 1u);
}

}  // namespace
}  // namespace blockwright
