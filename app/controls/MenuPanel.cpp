/*
 * Builds the menu button and the panel behind it. The panel's controls hang from one child object,
 * which the world receives as MenuBackgroundGO, while the menu button stays outside it. Arrange
 * places them all in every frame, whether the panel is open or not.
 */
#include "app/controls/MenuPanel.h"

#include "app/controls/Binding.h"
#include "app/look/Cutting.h"

namespace blockwright {
namespace {

// In units.
constexpr float LineHeight = 28;
constexpr float VolumeCaptionWidth = 110;
// This must match the cuts in Arrange: one gap below the highest level, one below the sound button
// and two below the volume.
constexpr float ContentHeight = LineHeight + 3 * ControlHeight + 4 * Gap;

}  // namespace

// root_ has to be initialised before the members that are made under it, and the dialog before the
// controls that lie on its card.
MenuPanel::MenuPanel(SceneObject& parent, GameWorld& world)
    : world_(world),
      root_(parent.CreateChild("Menu panel")),
      dialog_(root_, "Menu"),
      volumeCaption_(AddText(root_, "Music volume", Typeface::Regular, palette::Ink)),
      exit_(AddBoundButton(root_, "Exit game", world, &GameWorld::ExitProgram)) {
    volumeCaption_.Alignment = TextAlignment::Left;
    world.MenuBackgroundGO = root_;
    world.MenuButton = AddBoundButton(parent, "Menu", world, &GameWorld::ShowMenu);
    world.MenuButtonClose = AddBoundButton(root_, "Close", world, &GameWorld::CloseMenu, Emphasis::Leading);
    world.HighestLevelTxt = AddText(root_, "", Typeface::Regular, palette::SoftInk);
    world.SFXButton = AddBoundButton(root_, "Sound: on", world, &GameWorld::SoundsToggle);
    world.SFXButton2 = AddBoundButton(root_, "Sound: off", world, &GameWorld::SoundsToggle);

    Slider& volume = root_.CreateChild("Music volume").Add<Slider>();
    volume.TrackColour = palette::Rule;
    volume.KnobColour = palette::Ink;
    // The world is captured by reference, so it must live as long as the slider can call it.
    volume.OnChange = [&world] { world.VolumeMusicChange(); };
    world.MusicVolumeSlider = volume;
}

void MenuPanel::Arrange(const ScreenLayout& layout) {
    const float unit = layout.Unit;
    const float gap = Gap * unit;
    ScreenRect topBar = layout.TopBar;
    Place(*world_.MenuButton, CutRight(topBar, ButtonWidth * unit), unit);

    ScreenRect room = dialog_.Arrange(Engine::Current().Screen, ContentHeight);
    Place(*world_.HighestLevelTxt, CutTop(room, LineHeight * unit, gap), BodyText * unit);

    const ScreenRect sound = CutTop(room, ControlHeight * unit, gap);
    // The two buttons are the two faces of one switch: they share a place and call the same
    // operation.
    Place(*world_.SFXButton, sound, unit);
    Place(*world_.SFXButton2, sound, unit);

    ScreenRect volume = CutTop(room, ControlHeight * unit, 2 * gap);
    Place(volumeCaption_, CutLeft(volume, VolumeCaptionWidth * unit), BodyText * unit);
    world_.MusicVolumeSlider->Area = volume;

    // The card leaves 328 - 2 * 18 = 292 units. With a gap of 10, Share gives 302 / 2 - 10 = 141,
    // and the cut leaves the same 141 for the close button.
    Place(exit_, CutLeft(room, Share(room.Width, 2, gap), gap), unit);
    Place(*world_.MenuButtonClose, room, unit);
}

}  // namespace blockwright
