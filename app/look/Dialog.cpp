/*
 * Dims the whole screen and centres a card with a heading on it. Arrange returns the room below
 * the heading, from which the caller cuts the places of its own controls.
 */
#include "app/look/Dialog.h"

#include "app/look/Cutting.h"
#include "app/look/ScreenLayout.h"

namespace blockwright {
namespace {

constexpr float CardWidth = 328;
constexpr float Padding = 18;
constexpr float HeadingHeight = 36;

}  // namespace

Dialog::Dialog(SceneObject& root, const std::string& heading)
    : scrim_(AddPanel(root, palette::Scrim)),
      card_(AddPanel(root, palette::Backdrop)),
      heading_(AddText(root, heading, Typeface::Bold, palette::Ink)) {
    scrim_.TakesPresses = true;
}

ScreenRect Dialog::Arrange(const ScreenMetrics& screen, float height) {
    const float unit = LayoutUnit(screen);
    scrim_.Area = {0, 0, screen.Size.x, screen.Size.y};
    // Content of 100 units makes a card of 36 + 100 + 36 = 172. Taking off the padding and the
    // heading below leaves 100 again.
    const float cardHeight = HeadingHeight + height + 2 * Padding;
    PlaceCard(card_, ScreenRect::Around(scrim_.Area.Centre(), CardWidth * unit, cardHeight * unit), unit);

    ScreenRect room = card_.Area.Inset(Padding * unit);
    Place(heading_, CutTop(room, HeadingHeight * unit), HeadingText * unit);
    return room;
}

}  // namespace blockwright
