/*
 * Checks how screen points relate to the world and to the widgets. The camera must map a point to
 * the screen and back along a ray, in both projections. The widgets are driven by strokes of a
 * simulated finger, passed to the engine one frame at a time.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/support/Expectations.h"
#include "tests/support/TestEngine.h"

namespace blockwright {
namespace {

TEST(Camera, RaysAndScreenPointsAgreeAndNothingIsMirrored) {
    TestEngine engine;
    Camera& camera = engine.Objects.Create("Camera").Add<Camera>();
    camera.Object().Placement = {{5, 0, 0}, Quat::Facing(-AxisX, AxisY)};
    camera.Viewport = {100, 50, 400, 200};
    camera.FieldOfView = 90;
    camera.OrthographicSize = 5;

    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        // Seen from +x, +z lies to the right.
        const Vec3 point{0, 5, 2.5f};
        const Vec2 onScreen = camera.WorldToScreenPoint(point);
        // The point lies 5 in front of the camera, 5 up and 2.5 to the right. In both projections
        // 5 units there fill half the height, 100 pixels, so from the viewport's centre (300, 150)
        // it lands at (350, 250).
        EXPECT_TRUE(Near({onScreen.x, onScreen.y, 0}, {350, 250, 0}, 1e-3f));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_TRUE(Near(ray.Origin + ray.Direction * Distance(ray.Origin, point), point));
    }
}

struct Controls : testing::Test {
    TestEngine engine;

    template <typename T>
    T& Add() {
        T& widget = engine.Objects.Create("Control").Add<T>();
        widget.Area = {0, 0, 120, 40};
        return widget;
    }

    // Takes three frames: down at the first point, moved to the second, then let go or
    // interrupted.
    void Stroke(Vec2 from, Vec2 to, bool interrupted = false) {
        for (const Vec2 point : {from, to}) {
            engine.Input.State = {.TouchCount = 1, .FirstTouch = point};
            engine.Step();
        }
        engine.Input.State = {.Interrupted = interrupted};
        engine.Step();
    }
};

TEST_F(Controls, AButtonClicksOnlyWhenPressedAndLetGoOnItAndUncovered) {
    constexpr Vec2 On{10, 10};
    constexpr Vec2 Off{200, 10};
    int clicks = 0;
    Add<Button>().OnClick = [&] { ++clicks; };
    Panel& cover = Add<Panel>();
    // Added after the button and with the same area, so it takes the first stroke; hiding it
    // uncovers the button.
    cover.TakesPresses = true;

    Stroke(On, On);
    cover.SetShown(false);
    Stroke(On, Off);
    Stroke(Off, On);
    Stroke(On, On, true);
    EXPECT_EQ(clicks, 0);
    Stroke(On, On);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ASliderFollowsADragEvenBeyondItsArea) {
    Slider& slider = Add<Slider>();
    std::vector<float> values;
    slider.OnChange = [&] { values.push_back(slider.Value()); };

    Stroke({35, 20}, {900, 900});
    // The press and the drag each report a value, and letting go adds none. Far beyond the area
    // the value stops at 1.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1}));
}

}  // namespace
}  // namespace blockwright
