/*
 * Makes the texts that tell the player where they are, and places them in every frame. The title,
 * the tagline and the level are shown, hidden and worded here from the state of the world. The
 * credit, next-level and level-clear texts are given to the world, and get only their place and
 * size here.
 */
#include "app/controls/Headings.h"

#include <algorithm>
#include <string>

#include "app/look/Cutting.h"
#include "app/look/WidgetKit.h"

namespace blockwright {
namespace {

// In units.
constexpr float TitleText = 44;
constexpr float TaglineHeight = 24;
constexpr float LevelWidth = 110;
constexpr float LevelClearText = 48;
constexpr float ShadowOffset = 2;

/// The widest level-clear message is about this many times its size.
constexpr float LevelClearAspect = 9.5f;

}  // namespace

Headings::Headings(SceneObject& parent, GameWorld& world)
    : world_(world),
      title_(AddText(parent, "Blockwright", Typeface::Bold, palette::Ink)),
      tagline_(AddText(parent, "Read three drawings. Build the solid.", Typeface::Regular, palette::SoftInk)),
      level_(AddText(parent, "", Typeface::Bold, palette::Ink)) {
    level_.Alignment = TextAlignment::Left;
    world.CreditTxt = AddText(parent, "", Typeface::Bold, palette::SoftInk);
    world.NextLevelTxt = AddText(parent, "", Typeface::Bold, palette::SoftInk);
    // This is the shadow of MessageText, and is made before the text that it lies behind.
    world.MessageText1 = AddText(parent, "", Typeface::Monospace, palette::Timber);
    world.MessageText = AddText(parent, "", Typeface::Monospace, palette::Ink);
}

void Headings::Arrange(const ScreenLayout& layout) {
    const float unit = layout.Unit;
    const bool inMenu = world_.GameState == GameStateMenu;

    ScreenRect title = layout.Title;
    // The cut works on a local copy of the rectangle, so the title gets what remains above the
    // tagline: 60 of the layout's 84 units.
    Place(tagline_, CutBottom(title, TaglineHeight * unit), BodyText * unit);
    Place(title_, title, TitleText * unit);
    title_.SetShown(inMenu);
    tagline_.SetShown(inMenu);

    ScreenRect topBar = layout.TopBar;
    Place(level_, CutLeft(topBar, LevelWidth * unit), HeadingText * unit);
    level_.Value = world_.IsInTutorial ? "Tutorial" : "Level " + std::to_string(world_.GameLevel);
    level_.SetShown(!inMenu);

    // Both texts have the same place, so only one of them can be readable at a time.
    Place(*world_.CreditTxt, layout.Caption, BodyText * unit);
    Place(*world_.NextLevelTxt, layout.Caption, BodyText * unit);
    ArrangeLevelClearText(layout);
}

void Headings::ArrangeLevelClearText(const ScreenLayout& layout) {
    // One size for all stages of the message, so that its letters stay in their places.
    const float size = std::min(LevelClearText * layout.Unit, layout.Stage.Width / LevelClearAspect);
    ScreenRect stage = layout.Stage;
    // With a unit of 1, a stage 380 wide gives a size of 380 / 9.5 = 40 and a banner 56 high. From
    // a width of 456 on, the size stays at 48.
    const ScreenRect banner = CutTop(stage, 1.4f * size);
    const float offset = ShadowOffset * layout.Unit;
    Place(*world_.MessageText, banner, size);
    // Heights are measured upwards from the bottom, so the negative offset moves the shadow down,
    // and the positive one to the right.
    Place(*world_.MessageText1,
          ScreenRect::Around(banner.Centre() + Vec2{offset, -offset}, banner.Width, banner.Height), size);
}

}  // namespace blockwright
