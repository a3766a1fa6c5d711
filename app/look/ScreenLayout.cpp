#include "app/look/ScreenLayout.h"

#include <algorithm>

#include "app/look/Cutting.h"
#include "app/look/WidgetKit.h"

namespace blockwright {
namespace {

/// The long and short side, in units, of the smallest screen laid out at full size, and of the size from
/// which on everything grows with the screen.
constexpr Vec2 SmallScreen{640, 360};
constexpr Vec2 RoomyScreen{1000, 600};

// In units.
constexpr float Margin = 10;
constexpr float WidestActions = 480;
constexpr float CaptionHeight = 26;
constexpr float TitleHeight = 84;
constexpr float WidestHints = 280;
constexpr float HintRowHeight = 60;
constexpr float LowestStage = 130;

/// The most that the drawings take of the side along which they do not lie, and hints of a landscape stage.
constexpr float DrawingsShare = 0.24f;
constexpr float HintsShare = 0.45f;

void CutDrawingColumn(ScreenRect& rest, ScreenLayout& layout) {
    const float gap = Gap * layout.Unit;
    const float name = ScreenLayout::DrawingNameHeight * layout.Unit;
    const float side = std::min(Share(rest.Height, 3, gap) - name, DrawingsShare * rest.Width);
    const ScreenRect strip = CutLeft(rest, side, 2 * gap);
    ScreenRect column = ScreenRect::Around(strip.Centre(), side, 3 * (side + name) + 2 * gap);
    for (ScreenRect& drawing : layout.Drawings) drawing = CutTop(column, side + name, gap);
}

void CutDrawingRow(ScreenRect& rest, ScreenLayout& layout) {
    const float gap = Gap * layout.Unit;
    const float side = std::min(Share(rest.Width, 3, gap), DrawingsShare * rest.Height);
    const ScreenRect strip = CutTop(rest, side + ScreenLayout::DrawingNameHeight * layout.Unit, gap);
    ScreenRect row = ScreenRect::Around(strip.Centre(), 3 * side + 2 * gap, strip.Height);
    for (ScreenRect& drawing : layout.Drawings) drawing = CutLeft(row, side, gap);
}

ScreenRect CutHints(ScreenRect& rest, bool landscape, int noOfHints, float unit) {
    if (landscape) return CutRight(rest, std::min(WidestHints * unit, HintsShare * rest.Width), Gap * unit);
    // Room for two is always kept, so that the stage stands still while hints come and go.
    const float wanted = static_cast<float>(std::max(noOfHints, 2)) * HintRowHeight * unit;
    return CutTop(rest, std::min(wanted, rest.Height - LowestStage * unit), Gap * unit);
}

}  // namespace

float LayoutUnit(const ScreenMetrics& screen) {
    const float longSide = std::max(screen.Size.x, screen.Size.y);
    const float shortSide = std::min(screen.Size.x, screen.Size.y);
    const auto unitToFill = [&](Vec2 size) { return std::min(longSide / size.x, shortSide / size.y); };
    return std::clamp(screen.Density, unitToFill(RoomyScreen), unitToFill(SmallScreen));
}

ScreenLayout LayOut(const ScreenMetrics& screen, const ScreenContent& content) {
    ScreenLayout layout{.Unit = LayoutUnit(screen), .Whole = {0, 0, screen.Size.x, screen.Size.y}};
    const float unit = layout.Unit;
    const bool landscape = screen.Size.x >= screen.Size.y;
    ScreenRect rest = layout.Whole.Inset(Margin * unit);

    if (!content.InMenu && landscape) CutDrawingColumn(rest, layout);
    ScreenRect belowTopBar = rest;
    layout.TopBar = CutTop(belowTopBar, ControlHeight * unit, Gap * unit);
    // A landscape menu is wide enough for the title to stand beside the menu button.
    if (!content.InMenu || !landscape) rest = belowTopBar;
    if (!content.InMenu && !landscape) CutDrawingRow(rest, layout);
    if (content.InMenu) layout.Title = CutTop(rest, TitleHeight * unit);

    const ScreenRect bottom = CutBottom(rest, ControlHeight * unit, Gap * unit);
    layout.Actions =
        ScreenRect::Around(bottom.Centre(), std::min(bottom.Width, WidestActions * unit), bottom.Height);
    ScreenRect aboveCaption = rest;
    layout.Caption = CutBottom(aboveCaption, CaptionHeight * unit);

    if (content.InTutorial) layout.Hints = CutHints(rest, landscape, content.NoOfHints, unit);
    layout.Stage = content.InMenu ? aboveCaption : rest;
    return layout;
}

}  // namespace blockwright
