/*
 * Runs one showing of an advertisement. OnStart notes the time, and each frame counts down from it
 * if the card is a video, then lays out the message, the countdown and the button.
 */
#include "app/ads/AdCard.h"

#include <cmath>

#include "app/look/Cutting.h"
#include "app/look/ScreenLayout.h"

namespace blockwright {
namespace {

// In units.
constexpr float MessageHeight = 100;
constexpr float CountdownHeight = 36;

}  // namespace

AdCard::AdCard(SceneObject& root, const std::string& message)
    : dialog_(root, "Advertisement"),
      message_(AddText(root, message, Typeface::Regular, palette::Ink)),
      countdown_(AddText(root, "", Typeface::Bold, palette::Grip)),
      close_(AddButton(root, "Close")) {
    // OnClose is read at the click and not copied here, so it can be set after construction. It
    // must be set by then, since calling an empty std::function throws.
    close_.OnClick = [this] { OnClose(); };
}

void AdCard::OnStart() {
    startTime_ = Engine::Current().Time();
}

void AdCard::OnFrame() {
    const Engine& engine = Engine::Current();
    if (OnWatched && !watched_) {
        // Rounding up shows 0.2 s left as 1, so the reward never comes before the full time has
        // passed.
        const int secondsLeft = static_cast<int>(std::ceil(startTime_ + VideoSeconds - engine.Time()));
        watched_ = secondsLeft <= 0;
        countdown_.Value = watched_ ? "Reward earned" : "Reward in " + std::to_string(secondsLeft) + " s";
        if (watched_) OnWatched();
    }

    const float unit = LayoutUnit(engine.Screen);
    const float countdownHeight = OnWatched ? CountdownHeight : 0;
    ScreenRect room = dialog_.Arrange(engine.Screen, MessageHeight + countdownHeight + Gap + ControlHeight);
    Place(message_, CutTop(room, MessageHeight * unit), BodyText * unit);
    Place(countdown_, CutTop(room, countdownHeight * unit, Gap * unit), BodyText * unit);
    Place(close_, room, unit);
}

}  // namespace blockwright
