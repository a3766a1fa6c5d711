/*
 * Plays each move in the windowless game first and then with the real mouse, and compares fresh
 * screenshots with the windowless game until they agree. The program must already be starting on
 * the screen when a twin is made, since the constructor waits for it too.
 */
#include "tests/app/desktop/Twin.h"

#include <algorithm>
#include <cmath>

#include "models/ModelTable.h"
#include "tests/app/desktop/Likeness.h"
#include "tests/app/desktop/Patience.h"

namespace blockwright {

Twin::Twin(VirtualScreen& screen, const PlayerSetup& setup) : Player({}, setup), screen_(screen) {
    AwaitLikeness();
}

void Twin::Hold(Vec2 point) {
    // The real mouse stands on whole pixels, so this game gets no finer point either: 100.8
    // becomes 100.5 here and pixel 100 there.
    const Vec2 middleOfPixel{std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f};
    Player::Hold(middleOfPixel);
    screen_.SetMouse(middleOfPixel, true);
    AwaitLikeness();
}

void Twin::Release() {
    Player::Release();
    screen_.SetMouse(Input.State.MousePosition, false);
    // A program that has quit has no window left to compare, and waiting for one would end in a
    // failure.
    if (!Program.HasQuit) AwaitLikeness();
}

ModelId Twin::AdoptFirstModel() {
    const std::vector<ModelId> candidates = ModelIds(1);
    auto found = candidates.end();
    const bool recognised = Eventually([&] {
        const Screenshot shot = screen_.Look();
        // Each try replaces this game's model, and the search stops at the first match, so the
        // model found is the one left in place.
        found = std::ranges::find_if(candidates, [&](ModelId id) {
            SetModel(BuildModel(id));
            return ShowsDrawings(shot, *this);
        });
        return found != candidates.end();
    });
    if (!recognised) throw Failure("The drawings are those of no model");
    return *found;
}

void Twin::AwaitLikeness() {
    constexpr double SecondsToRest = 0.5;
    // The polls below do not move this game on, so it must have settled before them.
    Wait(SecondsToRest);

    // Outside a level the camera drifts at random, and the open panel hides the solids.
    const bool inLevel = World.GameState == GameStatePlaying || World.GameState == GameStateEditing;
    const bool solidsCompare = inLevel && !World.MenuBackgroundGO->IsActive();
    if (!Eventually([&] { return ShowsButtons(screen_.Look(), *this); })) {
        throw Failure("The program shows other buttons than its twin");
    }
    if (solidsCompare && !Eventually([&] { return ShowsSolids(screen_.Look(), *this); })) {
        throw Failure("The program shows other solids than its twin");
    }
}

}  // namespace blockwright
