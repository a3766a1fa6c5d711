/*
 * Plays the game on screens of several sizes and densities and checks the layout as it goes, then
 * checks that the drawings are the right way round. The tidy check reads the current layout and
 * buttons each time it is called, so it fits whatever state the play has reached. The presses form
 * one script for each screen, and later ones build on the state that earlier ones left.
 */
#include "app/look/WidgetKit.h"
#include "tests/support/TestPlayer.h"

namespace blockwright {
namespace {

// Rectangles that merely share an edge do not overlap: for spans 0 to 10 and 10 to 20, the
// comparison 10 > 10 is false.
bool Overlap(ScreenRect a, ScreenRect b) {
    return std::min(a.Right(), b.Right()) > std::max(a.Left, b.Left) &&
           std::min(a.Top(), b.Top()) > std::max(a.Bottom, b.Bottom);
}

/// Buttons, hints and drawings are on the screen and clear of one another and of the building space.
void ExpectTidy(const Player& player) {
    const ScreenLayout& layout = player.Layout();
    // Starts with the drawings and the stage and gains each button once it is checked, so a button
    // is compared with all that came before and never with itself.
    std::vector<ScreenRect> taken(layout.Drawings.begin(), layout.Drawings.end());
    taken.push_back(layout.Stage);
    for (const Button* button : player.Objects.ActiveComponents<Button>()) {
        SCOPED_TRACE(button->Object().Name);
        const ScreenRect area = button->Area;
        EXPECT_TRUE(layout.Whole.Contains({area.Left, area.Bottom}) &&
                    layout.Whole.Contains({area.Right(), area.Top()}));
        // The least side grows with the density: at density 3 a button that takes presses needs
        // 143.97 pixels, and one that does not needs 66.
        EXPECT_GE(std::min(area.Width, area.Height),
                  (button->TakesPresses ? 47.99f : 22) * player.Screen.Density);
        for (const ScreenRect other : taken) EXPECT_FALSE(Overlap(area, other));
        taken.push_back(area);
    }
    for (const Vec3 corner : UnitCorners)
        EXPECT_TRUE(layout.Stage.Contains(player.OnScreen(corner * SpaceSize))) << corner;
}

TEST(Layout, IsTidyOnEveryScreenInEveryState) {
    const ScreenMetrics screens[] = {{{360, 640}},   {{640, 360}},      {{700, 700}},      {{1280, 720}},
                                     {{2560, 1440}}, {{1440, 2560}, 4}, {{2560, 1440}, 2}, {{1080, 2400}, 3}};
    for (const ScreenMetrics& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.Size.x << 'x' << screen.Size.y);
        TestPlayer player{Seed{}, {.Screen = screen}};
        const auto press = [&](std::initializer_list<const char*> buttons) {
            for (const char* button : buttons) {
                player.Press(button);
                ExpectTidy(player);
            }
        };
        ExpectTidy(player);

        // Cancels leave hints standing: this way five are shown at once.
        press({"Tutorial", "Insert"});
        player.Wait(5);
        // Sets both flags by hand, as no drag has moved or stretched the block here.
        player.World.RGORef->HasMoved = player.World.RGORef->HasStretched = true;
        press({"Cancel", "Insert"});
        player.Wait(5);
        press({"Cancel", "Insert", "Cancel", "End tutorial", "Start", "Insert"});

        player.DragEdge(1, AxisX);
        press({"Join", "Undo"});
        // The turns add up, so the corners of the building space are checked from eight further
        // directions.
        for (int view = 0; view < 8; ++view) {
            player.TurnCamera({130, 70});
            ExpectTidy(player);
        }
        player.WinLevel();
        player.Wait(4);
        ExpectTidy(player);
        for (const char* button : {"Menu", "Sound: on", "Exit game", "Close"}) player.Press(button);
    }
}

TEST(Drawings, ShowTheirSidesUnmirrored) {
    TestPlayer player;
    player.Press("Start");
    const std::vector<Camera*> cameras = player.Objects.ActiveComponents<Camera>();
    const struct { Vec3 right, up; } views[] = {{AxisX, AxisY}, {AxisX, AxisZ}, {AxisZ, AxisY}};

    // Must stop the test on failure, since the loop below indexes cameras 1 to 3.
    ASSERT_EQ(cameras.size(), 4u);
    for (int side = 0; side < 3; ++side) {
        const Camera& camera = *cameras[side + 1];
        // One cell to the right and half a cell up from the centre. At 20 pixels per cell the step
        // should be (20, 10); a mirrored view gives a negative x, and swapped axes give (10, 20).
        const Vec2 step = camera.WorldToScreenPoint(SpaceCentre + views[side].right + views[side].up * 0.5f) -
                          camera.Viewport.Centre();
        EXPECT_GT(step.x, 0);
        EXPECT_NEAR(step.y, step.x / 2, 0.01);
    }
    for (const Camera* camera : cameras) EXPECT_EQ(camera->LayerMask & LayerBit(ModelLayer), 0u);
}

}  // namespace
}  // namespace blockwright
