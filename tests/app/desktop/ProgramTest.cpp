#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/Options.h"
#include "game/world/SettingKeys.h"
#include "platform/desktop/storage/SettingsText.h"
#include "tests/app/desktop/Patience.h"
#include "tests/app/desktop/ProgramHome.h"
#include "tests/app/desktop/Twin.h"
#include "tests/support/Solutions.h"

namespace blockwright {
namespace {

/// The graphics driver leaks at exit.
constexpr const char* NoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

/// The built program on a screen of its own, or on none.
class Program : public ProgramHome {
protected:
    ChildProcess StartOn(const VirtualScreen& screen, const std::string& size, Words environment = {}) const {
        environment.insert(environment.end(), {screen.DisplayVariable(), "SDL_AUDIODRIVER=disk",
                                               "SDL_DISKAUDIOFILE=sound", NoLeakCheck});
        return Start({"--window", size, "--seed", "7"}, environment);
    }

    bool HasPrinted(std::string_view text) const {
        return Home.Read("output").find(text) != std::string::npos;
    }

    MemorySettings Stored() const {
        MemorySettings settings;
        settings.Values = ParseSettings(Home.Read(SettingsPath)).Values;
        return settings;
    }

    /// The bytes of sound that the program has played so far.
    std::size_t SoundSoFar() const { return Home.Read("sound").size(); }

    /// Whether an audible sample has been played since `from` bytes of sound.
    bool HasSoundedSince(std::size_t from) const {
        constexpr int Audible = 1000;
        const std::string bytes = Home.Read("sound");
        for (std::size_t at = from; at + 1 < bytes.size(); at += sizeof(std::int16_t)) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            if (sample > Audible) return true;
        }
        return false;
    }

    void WinALevelAndExit() {
        // The music is silent, so that what sounds after the clear is the level-clear sound.
        const SettingValues silentMusic{{MusicVolumeKey, 0.0f}};
        Store(FormatSettings(silentMusic));

        VirtualScreen screen({960, 600});
        ChildProcess program = StartOn(screen, "960x600");
        Twin player(screen, {.Screen = {{960, 600}}, .Stored = silentMusic});

        player.Press("Start");
        const ModelId model = player.AdoptFirstModel();
        SCOPED_TRACE("Model " + ToString(model));
        for (const BlockRecipe& block : SolutionOf(model)) player.BuildBlock(block);
        ASSERT_TRUE(Eventually([&] { return HasPrinted("O3d IS the same"); }));
        const std::size_t soundBeforeTheClear = SoundSoFar();

        while (!player.CanPress("Continue")) player.AwaitLikeness();
        player.Press("Continue");
        EXPECT_TRUE(Eventually([&] { return HasSoundedSince(soundBeforeTheClear); }));

        player.Press("Menu");
        player.Press("Exit game");
        EXPECT_EQ(program.ExitStatus(), 0);
    }

    void TearDown() override {
        if (HasFailure()) std::cout << "The program printed:\n" << Home.Read("output");
    }
};

TEST_F(Program, ALevelIsWonWithTheMouseAndTheNextRunKnowsIt) {
    ASSERT_NO_FATAL_FAILURE(WinALevelAndExit());
    EXPECT_EQ(Stored().GetInt(GameCreditsKey), 1);
    EXPECT_EQ(Stored().GetInt(HighestLevelKey), 2);
    // This time the music is heard, and nothing else sounds.
    MemorySettings stored = Stored();
    stored.SetFloat(MusicVolumeKey, 1);
    Store(FormatSettings(stored.Values));

    // SDL is told to make touches of the mouse's presses too, which must not count twice: a touch would turn
    // the camera beside the open menu panel, and the mouse does not.
    VirtualScreen screen({480, 800});
    const ChildProcess program = StartOn(screen, "480x800", {"SDL_MOUSE_TOUCH_EVENTS=1"});
    Twin player(screen, {.Screen = {{480, 800}}, .Stored = stored.Values});
    player.Press("Start");
    player.Press("Insert");
    player.Press("Menu");
    player.Swipe({20, 150}, {70, 350});
    player.Press("Close");
    player.TurnCamera({120, -90});
    EXPECT_EQ(Stored().GetInt(GameCreditsKey), 0);
    EXPECT_EQ(Stored().GetInt(HighestLevelKey), 2);
    EXPECT_TRUE(Eventually([&] { return HasSoundedSince(0); }));
}

TEST_F(Program, HelpAndBadOptionsGiveTheUsage) {
    const std::pair<Words, int> cases[] = {
        {{"--help"}, 0},
        {{"--colour"}, 2},
        {{"--seed"}, 2},
        {{"--seed", "-1"}, 2},
        {{"--seed", "640x480"}, 2},
        {{"--window", "640"}, 2},
        {{"--window", "640x480x2"}, 2},
        {{"--window", "640x100"}, 2},
        {{"--window", "99999x480"}, 2},
    };
    for (const auto& [arguments, status] : cases) {
        EXPECT_EQ(Start(arguments).ExitStatus(), status) << testing::PrintToString(arguments);
        EXPECT_EQ(Home.Read("output"), Options::Usage);
    }
}

TEST_F(Program, WithoutADisplayItSaysSoAndFails) {
    EXPECT_EQ(Start({}, {NoLeakCheck}).ExitStatus(), 1);
    EXPECT_TRUE(HasPrinted("There is no display"));
}

TEST_F(Program, ItRunsOffScreenWhenAskedToAndWithoutAnAudioDevice) {
    const ChildProcess program =
        Start({}, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none", NoLeakCheck});
    EXPECT_TRUE(Eventually([&] { return Stored().GetInt(LastMusicKey) == 1; }));
    EXPECT_TRUE(HasPrinted("There is no audio device"));
}

}  // namespace
}  // namespace blockwright
