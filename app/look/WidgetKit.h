#pragma once

#include <string>

#include "app/look/Palette.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace blockwright {

// Widgets in the game's look. Each is made as a child of `parent`, over all that was made before it, and is
// placed anew in every frame. `unit` is the layout's measure of length, in pixels.

/// A control's height, and the gap between neighbours, in units.
inline constexpr float ControlHeight = 48;
inline constexpr float Gap = 8;

/// Text sizes, in units.
inline constexpr float SmallText = 12;
inline constexpr float BodyText = 15;
inline constexpr float HeadingText = 22;

/// The one button that leads on is dark; the others are plain.
enum class Emphasis { Plain, Leading };

/// A button whose object is named after its words.
Button& AddButton(SceneObject& parent, const std::string& words, Emphasis emphasis = Emphasis::Plain);
Text& AddText(SceneObject& parent, const std::string& words, Typeface face, Colour ink);
Panel& AddPanel(SceneObject& parent, Colour fill, Colour border = {});

/// The words on a button.
Text& LabelOf(const Button& button);

void Place(Button& button, ScreenRect area, float unit);
void Place(Text& text, ScreenRect area, float size);
/// Places a panel with rounded corners and a hairline border.
void PlaceCard(Panel& card, ScreenRect area, float unit);

}  // namespace blockwright
