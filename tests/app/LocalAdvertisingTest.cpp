/*
 * Plays the game with local advertisements plugged in and checks the credits and which buttons can
 * be reached around them. Waiting moves the tests on, since loading and the countdown both take
 * game time. The number of scene objects at the start is compared with that at the end, so an
 * advertisement that leaves objects behind fails the test.
 */
#include "app/ads/LocalAdvertising.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

struct LocalAds : testing::Test {
    LocalAdvertising ads;
    TestPlayer player{Seed{}, {.Stored = {{"GameCredits", 0}}, .Ads = &ads}};
    // Members are initialised in order, so this count is taken once the player is built and before
    // a test presses anything.
    const std::int64_t objectsAtStart = player.NoOfObjectsBesideModel();
};

TEST_F(LocalAds, AVideoCoversTheGameAndPaysInFullOnlyAfterItsCountdown) {
    player.Wait(LocalAdvertising::LoadSeconds);
    player.Press("Free credit");
    player.Wait(4.9);
    EXPECT_FALSE(player.CanPress("Start") || player.CanPress("Menu"));
    player.Press("Close");
    player.Wait(LocalAdvertising::LoadSeconds);
    EXPECT_EQ(player.World.GameCredits, 3);

    player.World.AddGameCredits(1);
    player.Wait(9);
    player.Press("Close");
    // The total stood at 3 before the credit was added, so the steps since then account for 6.
    EXPECT_EQ(player.World.GameCredits, 9);
    EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
}

TEST_F(LocalAds, NothingIsShownBeforeItHasLoadedAndTheSeventhLevelEndsWithACard) {
    player.Press("Free credit");
    player.Press("Start");
    player.Wait(12);
    player.World.GameLevel = 7;
    player.WinLevel();
    player.Wait(4);
    EXPECT_FALSE(player.CanPress("Continue"));
    player.Press("Close");
    player.Press("Continue");
    EXPECT_EQ(player.NoOfObjectsBesideModel(), objectsAtStart);
}

}  // namespace
}  // namespace blockwright
