/*
 * Makes the buttons at the foot of the screen and sets them out in four equal slots. The
 * constructor stores each button in a field of the world, and Arrange reads them back from there.
 * Several buttons are given the same slots, which works because the world decides which of them
 * show.
 */
#include "app/controls/ActionBar.h"

#include "app/controls/Binding.h"
#include "app/look/Cutting.h"

namespace blockwright {
namespace {

constexpr int FreeCredits = 1;
constexpr int NoOfSlots = 4;
constexpr float ModeCaptionHeight = 15;
constexpr float ModeCaptionText = 11;

}  // namespace

ActionBar::ActionBar(SceneObject& parent, GameWorld& world) : world_(world) {
    // The return type is written out because a lambda with a deduced type would return a copy of
    // the button.
    const auto plain = [&](const char* words, auto operation) -> Button& {
        return AddBoundButton(parent, words, world, operation);
    };
    const auto leading = [&](const char* words, auto operation) -> Button& {
        return AddBoundButton(parent, words, world, operation, Emphasis::Leading);
    };

    world.EnterTutorialButton = plain("Tutorial", &GameWorld::EnterTutorial);
    world.StartButton = leading("Start", &GameWorld::StartGame);
    world.GameCreditsButton =
        leading("Free credit", [](GameWorld& game) { game.AddGameCredits(FreeCredits); });

    world.MainUndo = plain("Undo", &GameWorld::UndoFunction);
    world.MainRedo = plain("Redo", &GameWorld::RedoFunction);
    world.Insert3DO = leading("Insert", &GameWorld::InstantiateRGO);

    world.CancelAdd = plain("Cancel", &GameWorld::CancelAdditionofObject);
    world.Undo3DO = plain("Undo drag", &GameWorld::UndoForInsertedBlock);
    world.StretchMove = plain("Mode", &GameWorld::ChangeRGOActionMode);
    // Both names refer to the same button, so it is placed only once.
    world.InsertRGOActionButton = world.StretchMove;
    LabelOf(*world.StretchMove).Ink = palette::Grip;
    modeCaption_ = AddText(world.StretchMove->Object(), "Mode", Typeface::Regular, palette::SoftInk);
    world.Add3DO = leading("Join", &GameWorld::AddO3ds);

    world.ContinueBtn = leading("Continue", &GameWorld::ContinueGame);
}

void ActionBar::Arrange(const ScreenLayout& layout) {
    const float gap = Gap * layout.Unit;
    // The distance from one slot to the next, gap included. For a bar 430 wide with gaps of 10, a
    // slot is 440 / 4 - 10 = 100 and the step 110. Two slots from slot 2 then start at 220 and are
    // 2 * 110 - 10 = 210 wide, which ends at the bar's edge.
    const float step = Share(layout.Actions.Width, NoOfSlots, gap) + gap;
    const auto put = [&](const Ref<Button>& button, float firstSlot, float noOfSlots) {
        const ScreenRect& bar = layout.Actions;
        Place(*button, {bar.Left + firstSlot * step, bar.Bottom, noOfSlots * step - gap, bar.Height},
              layout.Unit);
    };

    put(world_.EnterTutorialButton, 0, 2);
    put(world_.StartButton, 2, 2);
    put(world_.GameCreditsButton, 2, 2);

    put(world_.MainUndo, 0, 1);
    put(world_.MainRedo, 1, 1);
    put(world_.Insert3DO, 2, 2);

    put(world_.CancelAdd, 0, 1);
    put(world_.Undo3DO, 1, 1);
    put(world_.StretchMove, 2, 1);
    put(world_.Add3DO, 3, 1);
    // This is a reference, so the cut shrinks the label's own area and leaves the mode's name the
    // room below the caption.
    ScreenRect& modeName = LabelOf(*world_.StretchMove).Area;
    Place(*modeCaption_, CutTop(modeName, ModeCaptionHeight * layout.Unit), ModeCaptionText * layout.Unit);

    put(world_.ContinueBtn, 1, 2);
}

}  // namespace blockwright
