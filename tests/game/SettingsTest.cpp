/*
 * Plays the whole game through a simulated player that is built on a map of stored settings, and
 * checks what the game keeps, shows and plays. A test presses buttons, lets time pass or raises
 * advertisement events, then reads the settings, texts and sounds back. The values left by one
 * player can be handed to the next, which stands for restarting the program. The advertisement
 * tests share a fixture that starts without credits, so that what an event pays can be read
 * straight from the count.
 */
#include <limits>

#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

using Stored = std::map<std::string, MemorySettings::Value>;

TEST(Settings, EachMissingKeyGetsItsDefault) {
    EXPECT_EQ(TestPlayer{}.Settings.Values, (Stored{{"GameCredits", 2},
                                                    {"HighestLevel", 0},
                                                    {"LastMusicNoPlayed", 3},
                                                    {"SFXOn", 1},
                                                    {"MusicVolume", 0.4f}}));

    // MusicVolume is the one key left out, so the expected result is this map plus the default of
    // 0.4. The 2 under SFXOn must be kept as it is, although the menu then shows the sound as off.
    Stored stored{{"GameCredits", 7}, {"HighestLevel", 12}, {"LastMusicNoPlayed", 1}, {"SFXOn", 2}};
    TestPlayer player{Seed{}, {.Stored = stored}};
    stored["MusicVolume"] = 0.4f;
    EXPECT_EQ(player.Settings.Values, stored);
    EXPECT_EQ(player.World.CreditTxt->Value, "GAME CREDITS: 7");
    player.Press("Menu");
    EXPECT_EQ(player.World.HighestLevelTxt->Value, "Highest Level: 12");
    EXPECT_TRUE(player.CanPress("Sound: off"));
    player.Press("Exit game");
    EXPECT_TRUE(player.Program.HasQuit);
}

TEST(Settings, NoStoredValueKeepsThePlayerFromStarting) {
    using Whole = std::numeric_limits<std::int32_t>;
    using Real = std::numeric_limits<float>;
    // Each value goes under all five keys in turn, so the whole-number settings also meet reals,
    // and the volume also meets whole numbers.
    const MemorySettings::Value values[] = {Whole::min(),     -1,   Whole::max(), Real::quiet_NaN(),
                                            Real::infinity(), -5.0f};
    for (const MemorySettings::Value value : values) {
        Stored stored;
        for (const char* key : {"GameCredits", "HighestLevel", "LastMusicNoPlayed", "SFXOn", "MusicVolume"})
            stored[key] = value;
        TestPlayer player{Seed{}, {.Stored = stored}};
        // The first track comes just after one second, so by now music plays if the stored track
        // number allows any.
        player.Wait(1.1);
        player.Press("Menu");
        player.Press("Sound: off");
        // Accepts volumes from 0 to 1. A volume that is not a number fails too, as no comparison
        // with it holds.
        EXPECT_NEAR(player.World.MusicPlayerAS->Volume(), 0.5, 0.5);
        player.Press("Close");
        // Start needs a credit, which a negative stored count does not provide.
        if (!player.CanPress("Start")) player.Press("Free credit");
        player.Press("Start");
        EXPECT_EQ(player.World.GameState, GameStatePlaying);

        // A reward pays three credits, so at least three must be left whatever remained after the
        // start. A count near the 32-bit maximum that wrapped round would be negative and fail
        // here.
        player.Ads.Video.Rewarded.Raise();
        player.Step();
        EXPECT_GE(player.Settings.GetInt("GameCredits"), 3);
    }
}

TEST(Music, TracksTakeTurnsAtLeastASecondApart) {
    TestPlayer player{Seed{}, {.Stored = {{"LastMusicNoPlayed", 2}}}};
    // The stored number is that of the track played last, so 2 leads to 3, and after 3 the turn
    // goes back to 1.
    for (const int track : {3, 1, 2, 3}) {
        const std::size_t before = player.Audio.Sounds.size();
        player.Wait(1);
        EXPECT_EQ(player.Audio.Sounds.size(), before);
        player.Step();
        EXPECT_EQ(player.Audio.Sounds.at(before).Path, "Music/Track" + std::to_string(track));
        EXPECT_EQ(player.Settings.GetInt("LastMusicNoPlayed"), track);
        // A new track waits until the last one has stopped, so the test has to end it by hand.
        player.Audio.Sounds.back().Playing = false;
    }
    // Five seconds would leave time for several tracks, but the fifth is never stopped and so
    // holds back the next.
    player.Wait(5);
    EXPECT_EQ(player.Audio.Sounds.size(), 5u);
}

TEST(Music, IsSilentAfterATrackNumberThatNoTrackHas) {
    // Tracks are numbered 1 to 3. The stored number is not corrected, so the silence lasts.
    for (const int stored : {0, 4, -1}) {
        TestPlayer player{Seed{}, {.Stored = {{"LastMusicNoPlayed", stored}}}};
        player.Wait(5);
        EXPECT_TRUE(player.Heard("Music/Track").empty()) << stored;
        EXPECT_EQ(player.Settings.GetInt("LastMusicNoPlayed"), stored);
    }
}

TEST(Music, FollowsTheSwitchAndTheSlider) {
    TestPlayer player;
    player.Wait(1.1);
    const auto heardVolume = [&] { return player.Heard("Music/Track").at(0).Volume; };
    EXPECT_EQ(heardVolume(), 0.4f);

    player.Press("Menu");
    // The button is labelled with the present state, so pressing "Sound: on" switches the sound
    // off.
    player.Press("Sound: on");
    const Slider& slider = *player.World.MusicVolumeSlider;
    // Dragging the knob to the middle of its track stores 0.5 while the sound is off. It must stay
    // silent until the switch is pressed again, and then play at the new volume.
    player.Swipe(slider.Knob().Centre(), slider.Track().Centre());
    EXPECT_EQ(heardVolume(), 0);
    EXPECT_EQ(player.World.LevelClearAS->Volume(), 0);
    EXPECT_EQ(player.Settings.GetInt("SFXOn"), 0);
    EXPECT_NEAR(player.Settings.GetFloat("MusicVolume"), 0.5, 1e-4);

    player.Press("Sound: off");
    EXPECT_NEAR(heardVolume(), 0.5, 1e-4);
    EXPECT_EQ(player.Settings.GetInt("SFXOn"), 1);
}

TEST(Credits, RunOutFromOneStartOfTheProgramToTheNext) {
    Stored stored;
    // An empty store gives two credits and each start takes one, so the count goes from 2 to 1 to
    // 0 over two programs.
    for (int game = 0; game < 2; ++game) {
        TestPlayer player{Seed{}, {.Stored = stored}};
        EXPECT_FALSE(player.CanPress("Free credit"));
        player.Press("Start");
        stored = player.Settings.Values;
    }
    TestPlayer player{Seed{}, {.Stored = stored}};
    EXPECT_FALSE(player.CanPress("Start"));
    // Goes round the button, to show that the game itself refuses to start without a credit.
    player.World.StartGame();
    EXPECT_EQ(player.World.GameState, GameStateMenu);
}

struct Advertisements : testing::Test {
    TestPlayer player{Seed{}, {.Stored = {{"GameCredits", 0}}}};
    FakeAdState& video = player.Ads.VideoState;
    FakeAdState& interstitial = player.Ads.InterstitialState;

    // Lets one frame pass before reading, so call it after the event whose payment is to be
    // checked. It also needs a positive count, because it expects that Start can be pressed.
    void ExpectCredits(int credits) {
        player.Step();
        EXPECT_EQ(player.Settings.GetInt("GameCredits"), credits);
        EXPECT_EQ(player.World.CreditTxt->Value, "GAME CREDITS: " + std::to_string(credits));
        EXPECT_TRUE(player.CanPress("Start"));
    }

    // Expects no request after 9.9 seconds and exactly one after 10.1. The state is taken by
    // reference, so its counter is read afresh after each wait.
    void ExpectOneRequestInTenSeconds(const FakeAdState& kind) {
        const int loads = kind.NoOfLoads;
        player.Wait(9.9);
        EXPECT_EQ(kind.NoOfLoads, loads);
        player.Wait(0.2);
        EXPECT_EQ(kind.NoOfLoads, loads + 1);
    }
};

TEST_F(Advertisements, AVideoPaysForShowingStartingAndWatching) {
    video.Loaded = interstitial.Loaded = true;
    player.Press("Free credit");
    ExpectCredits(2);
    player.Ads.Video.Started.Raise();
    ExpectCredits(3);
    // The amount named in the reward is ignored: 100 coins still add three credits, from 3 to 6.
    player.Ads.Video.Rewarded.Raise({100, "coins"});
    ExpectCredits(6);
    // Closing pays nothing but asks for the next video, the second load after the one made at the
    // start.
    player.Ads.Video.Closed.Raise();
    ExpectCredits(6);
    EXPECT_EQ(video.NoOfLoads, 2);
    EXPECT_EQ(interstitial.NoOfShowings, 0);
}

TEST_F(Advertisements, WithoutAVideoTheInterstitialIsShownAndReplacedLater) {
    interstitial.Loaded = true;
    player.Press("Free credit");
    ExpectCredits(1);
    EXPECT_EQ(interstitial.NoOfShowings, 1);
    player.Ads.LatestInterstitial->Closed.Raise();
    ExpectOneRequestInTenSeconds(interstitial);
    // The old interstitial must be gone before its replacement is made, or two would have been
    // alive at once.
    EXPECT_EQ(player.Ads.MostInterstitialsAlive, 1);
}

TEST_F(Advertisements, WithNothingLoadedTheCreditIsStillGiven) {
    player.Press("Free credit");
    ExpectCredits(1);
    ExpectOneRequestInTenSeconds(interstitial);
}

TEST_F(Advertisements, AFailedLoadIsRetriedInRealTimeUnlessOneIsLoaded) {
    // Stops the game's own clock, so a retry that counted game time would never come.
    player.TimeScale = 0;
    player.Ads.Video.FailedToLoad.Raise();
    ExpectOneRequestInTenSeconds(video);
    player.Ads.LatestInterstitial->FailedToLoad.Raise();
    ExpectOneRequestInTenSeconds(interstitial);

    video.Loaded = interstitial.Loaded = true;
    player.Ads.Video.FailedToLoad.Raise();
    player.Ads.LatestInterstitial->FailedToLoad.Raise();
    player.Wait(11);
    // Each kind was loaded once at the start and once on its retry, which makes 4. The failures
    // raised while one is loaded add nothing.
    EXPECT_EQ(video.NoOfLoads + interstitial.NoOfLoads, 4);
}

TEST_F(Advertisements, TheInterstitialComesAtEverySeventhLevelAndLevelsLeaveNothingBehind) {
    const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();
    // Nothing is loaded yet, so this press gives the credit without a showing and the count below
    // starts at 0.
    player.Press("Free credit");
    player.Press("Start");
    for (int level = 1; level <= 14; ++level) {
        // Set before each win, so that only the level number decides: 6 / 7 gives 0 showings, 7 /
        // 7 gives 1 and 14 / 7 gives 2.
        interstitial.Loaded = true;
        player.WinLevel();
        EXPECT_EQ(interstitial.NoOfShowings, level / 7);
        player.ContinueWhenOffered();
        EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
    }
    EXPECT_EQ(player.Settings.GetInt("HighestLevel"), 15);
}

}  // namespace
}  // namespace blockwright
