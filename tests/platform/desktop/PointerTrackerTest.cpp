/*
 * Feeds presses, moves, releases and interruptions to a tracker and reads back, in words, the
 * frames that it makes of them. The events of a test all come before its first frame, so the tests
 * show how a burst is spread out: a press and its release take a frame each, while moves between
 * them may be merged.
 */
#include "platform/desktop/window/PointerTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blockwright {
namespace {

constexpr PointerTracker::Source Mouse = PointerTracker::Mouse;

using Frames = std::vector<std::string>;

/// The next frames in words, each with the x of what is held.
Frames NextFrames(PointerTracker& tracker, int count) {
    const auto at = [](Vec2 point) { return " at " + std::to_string(static_cast<int>(point.x)); };
    Frames frames;
    while (std::ssize(frames) < count) {
        const PointerState state = tracker.NextFrame();
        // An interruption hides whether something is down. A held pointer gives no word here, as
        // its own words follow.
        std::string words = state.Interrupted ? "interrupted" : state.IsDown() ? "" : "up";
        if (state.MouseWentDown) words += "new ";
        if (state.MouseHeld) words += "mouse" + at(state.MousePosition);
        if (state.TouchCount > 0)
            words += std::to_string(state.TouchCount) + " touching" + at(state.FirstTouch);
        frames.push_back(words);
    }
    return frames;
}

TEST(PointerTracker, ClicksWithinOneFrameAllCount) {
    PointerTracker tracker;
    for (const float x : {10.0f, 20.0f}) {
        tracker.Press(Mouse, {x, 0});
        tracker.Release(Mouse, {x, 0});
    }
    tracker.Press(0, {30, 0});
    tracker.Release(0, {30, 0});
    EXPECT_EQ(NextFrames(tracker, 6),
              (Frames{"new mouse at 10", "up", "new mouse at 20", "up", "1 touching at 30", "up"}));
}

TEST(PointerTracker, ADragWithinOneFrameShowsItsBeginningAndItsEnd) {
    PointerTracker tracker;
    tracker.Press(Mouse, {10, 0});
    // These 39 moves get no frames of their own: the frame after the press already shows the
    // release at 50.
    for (float x = 11; x < 50; ++x) tracker.Move(Mouse, {x, 0});
    tracker.Release(Mouse, {50, 0});
    tracker.Move(Mouse, {90, 5});
    EXPECT_EQ(NextFrames(tracker, 3), (Frames{"new mouse at 10", "mouse at 50", "up"}));
    EXPECT_EQ(tracker.NextFrame().MousePosition, (Vec2{90, 5}));
}

TEST(PointerTracker, TheFirstTouchIsTheOldestFingerStillDown) {
    PointerTracker tracker;
    tracker.Press(7, {10, 0});
    // Its lower number does not put finger 3 first; the order of pressing counts.
    tracker.Press(3, {20, 0});
    tracker.Move(3, {25, 0});
    tracker.Release(7, {10, 0});
    EXPECT_EQ(NextFrames(tracker, 4),
              (Frames{"1 touching at 10", "2 touching at 10", "2 touching at 10", "1 touching at 25"}));
    // Touches leave the mouse where it was.
    EXPECT_EQ(tracker.NextFrame().MousePosition, Vec2{});
}

TEST(PointerTracker, AnInterruptionEndsADragForGood) {
    PointerTracker tracker;
    tracker.Press(Mouse, {10, 0});
    tracker.Interrupt();
    tracker.Move(Mouse, {20, 0});
    tracker.Release(Mouse, {20, 0});
    tracker.Press(1, {30, 0});
    tracker.Interrupt();
    tracker.Move(1, {40, 0});
    // Nothing is held by now, so this adds no second interrupted frame.
    tracker.Interrupt();
    EXPECT_EQ(NextFrames(tracker, 6),
              (Frames{"new mouse at 10", "interrupted", "up", "1 touching at 30", "interrupted", "up"}));
}

TEST(PointerTracker, AFingerWhoseReleaseWasLostIsNotCountedTwice) {
    PointerTracker tracker;
    tracker.Press(1, {10, 0});
    // The second press takes a frame but leaves the count at 1, so one release is enough.
    tracker.Press(1, {10, 0});
    tracker.Release(1, {10, 0});
    EXPECT_EQ(NextFrames(tracker, 3), (Frames{"1 touching at 10", "1 touching at 10", "up"}));
}

}  // namespace
}  // namespace blockwright
