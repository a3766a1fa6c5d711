/*
 * Makes one note for each entry of a table and stacks the notes that the world is showing. The
 * table ties each text to a field of the world, so the constructor, the count and the layout all
 * follow the same order. GameScreen asks for the number shown before it lays out the screen, and
 * Arrange then fits the notes into the room that came of it.
 */
#include "app/controls/TutorialHints.h"

#include <algorithm>
#include <cmath>

#include "app/controls/Binding.h"
#include "app/controls/MenuPanel.h"
#include "app/look/Cutting.h"

namespace blockwright {
namespace {

struct Hint {
    // This names a field of the world and not a button, so the table can be constant although the
    // buttons are made later.
    Ref<Button> GameWorldScene::*Control;
    const char* Words;
};

/// In the order in which they are stacked.
constexpr Hint Hints[] = {
    {&GameWorld::TutAddButton,
     "The drawings show one solid from the front, top and right; its hidden edges are dashed. "
     "Build it from blocks: press Insert."},
    {&GameWorld::TutCubeLocation,
     "A new block starts in the middle cell. The drawings' grids show where the solid belongs."},
    {&GameWorld::TutStrechMode,
     "Drag an edge by the dot in its middle. One edge makes a slope; pull the edge beside it too, and the "
     "block grows."},
    {&GameWorld::TutMoveMode,
     "Drag the block by the dot at its centre. It slides in one direction at a time."},
    {&GameWorld::TutEditMode, "Well done. Press Mode to switch between stretching and moving."},
    {&GameWorld::TutDoneEditing, "That is all a block can do. Press Join to make it part of your solid."},
    {&GameWorld::TutAddAnotherCube, "Most solids take several blocks. Press Insert for a second one."},
    {&GameWorld::TutJoinO3d, "Stretch or move this block too, then press Join. Blocks may touch or overlap."},
    {&GameWorld::TUtGoal,
     "This is the solid in the drawings: turn it and compare. To clear a level, build the same shape in the "
     "same place."},
    {&GameWorld::TutScroll, "Drag the background to turn the camera."},
};

// In units.
constexpr float HintText = 14;
constexpr float Padding = 7;
constexpr float ExitWidth = 128;

// As shares of the text size; generous, since only the renderer can measure text.
constexpr float LetterWidth = 0.56f;
constexpr float LineHeight = 1.3f;

float HeightWanted(const Button& hint, float width, float unit) {
    // For a note 280 wide with a unit of 1, this is (280 - 21) / 7.84, about 33 letters. A text of
    // 90 letters then takes 3 lines, and the note is 3 * 18.2 + 14 = 68.6 high. The width must be
    // more than three paddings for the result to make sense.
    const float lettersToALine = (width / unit - 3 * Padding) / (LetterWidth * HintText);
    const float lines = std::ceil(static_cast<float>(LabelOf(hint).Value.size()) / lettersToALine);
    return (lines * LineHeight * HintText + 2 * Padding) * unit;
}

void PlaceHint(Button& hint, ScreenRect area, float unit) {
    PlaceCard(hint, area, unit);
    // The width taken off here has to equal the one in HeightWanted, or the estimated number of
    // lines no longer fits the words.
    const ScreenRect words =
        ScreenRect::Around(area.Centre(), area.Width - 3 * Padding * unit, area.Height - Padding * unit);
    Place(LabelOf(hint), words, HintText * unit);
}

}  // namespace

TutorialHints::TutorialHints(SceneObject& parent, GameWorld& world) : world_(world) {
    for (const auto& [control, words] : Hints) {
        Button& hint = AddButton(parent, words);
        hint.TakesPresses = false;
        hint.Fill = palette::Note;
        hint.Border = palette::Timber;
        LabelOf(hint).Face = Typeface::Regular;
        LabelOf(hint).Alignment = TextAlignment::Left;
        // Every field in the table must be filled before Shown runs, because it looks at all of
        // them.
        world.*control = hint;
    }
    world.TutExitButton = AddBoundButton(parent, "End tutorial", world, &GameWorld::ExitTutorial);
}

// Nothing is remembered between calls, since the world may show or hide a note at any time.
std::vector<Ref<Button>> TutorialHints::Shown() const {
    std::vector<Ref<Button>> shown;
    for (const Hint& hint : Hints) {
        if ((world_.*hint.Control)->IsShown()) shown.push_back(world_.*hint.Control);
    }
    return shown;
}

void TutorialHints::Arrange(const ScreenLayout& layout) {
    const float unit = layout.Unit;
    ScreenRect topBar = layout.TopBar;
    // The strip itself is not needed: the cut passes over the menu button and a gap, so that the
    // next one lands beside it.
    CutRight(topBar, MenuPanel::ButtonWidth * unit, Gap * unit);
    Place(*world_.TutExitButton, CutRight(topBar, ExitWidth * unit), unit);

    // When the hints want more room than there is, all give up the same share, and their words get smaller.
    const std::vector<Ref<Button>> shown = Shown();
    ScreenRect room = layout.Hints;
    const float gap = Gap / 2 * unit;
    float wanted = 0;
    for (const Ref<Button>& hint : shown) wanted += HeightWanted(*hint, room.Width, unit) + gap;
    // The sum counts a gap after the last note too. Three notes of 100 with gaps of 5 want 315; in
    // a room of 210 the share is 2/3, and each note with its gap takes 70.
    const float share = wanted > room.Height ? room.Height / wanted : 1;
    for (const Ref<Button>& hint : shown) {
        // CutTop changes only the height of the room, so each note's wanted height comes out the
        // same as in the sum.
        PlaceHint(*hint, CutTop(room, HeightWanted(*hint, room.Width, unit) * share, gap * share), unit);
    }
}

}  // namespace blockwright
