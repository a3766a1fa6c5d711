/*
 * Creates buttons, texts and panels as children of a scene object and sets their colours and
 * words, but no area. The Place functions supply area and sizes later, turning units into pixels
 * on the way.
 */
#include "app/look/WidgetKit.h"

#include <cmath>

namespace blockwright {
namespace {

constexpr float CornerRadius = 10;
constexpr float LabelMargin = 5;

}  // namespace

Button& AddButton(SceneObject& parent, const std::string& words, Emphasis emphasis) {
    const bool leads = emphasis == Emphasis::Leading;
    Button& button = parent.CreateChild(words).Add<Button>();
    button.Fill = leads ? palette::Ink : palette::Paper;
    button.PressedFill = leads ? palette::Slate : palette::Shade;
    button.Border = leads ? palette::Ink : palette::Rule;
    AddText(button.Object(), words, Typeface::Bold, leads ? palette::Paper : palette::Ink);
    return button;
}

Text& AddText(SceneObject& parent, const std::string& words, Typeface face, Colour ink) {
    Text& text = parent.CreateChild("Text").Add<Text>();
    text.Value = words;
    text.Face = face;
    text.Ink = ink;
    return text;
}

Panel& AddPanel(SceneObject& parent, Colour fill, Colour border) {
    Panel& panel = parent.CreateChild("Panel").Add<Panel>();
    panel.Fill = fill;
    panel.Border = border;
    return panel;
}

// The dereference relies on a Text on the button's object or below it, which AddButton provides.
Text& LabelOf(const Button& button) {
    return *button.Object().FindHereOrBelow<Text>();
}

void Place(Button& button, ScreenRect area, float unit) {
    PlaceCard(button, area, unit);
    Place(LabelOf(button), area.Inset(LabelMargin * unit), BodyText * unit);
}

// Unlike the other two placements, this takes a size already in pixels, so callers multiply by the
// unit first.
void Place(Text& text, ScreenRect area, float size) {
    text.Area = area;
    text.Size = size;
}

void PlaceCard(Panel& card, ScreenRect area, float unit) {
    card.Area = area;
    card.CornerRadius = CornerRadius * unit;
    // Rounds up to whole pixels, with a quarter pixel of tolerance: a unit of 1.25 gives 1, and
    // 1.5 gives 2.
    card.BorderWidth = std::ceil(unit - 0.25f);
}

}  // namespace blockwright
