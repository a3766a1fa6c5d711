/*
 * Creates the visible parts under one root and refits them in every frame. A frame works out a
 * single layout from the screen, the state of the world and the number of hints shown. It then
 * hands that layout to each part, so that they all divide the same rectangles.
 */
#include "app/GameScreen.h"

namespace blockwright {
namespace {

std::vector<Drawing> AddDrawings(SceneObject& parent, GameWorld& world) {
    std::vector<Drawing> drawings;
    // With the room reserved, no drawing is moved to new storage while the list grows.
    drawings.reserve(DrawnSides.size());
    for (const DrawnSide& side : DrawnSides) drawings.emplace_back(parent, side, world);
    return drawings;
}

}  // namespace

GameScreen::GameScreen(SceneObject& root, GameWorld& world)
    : world_(world),
      backdrop_(AddPanel(root, palette::Backdrop)),
      mainView_(root, world),
      drawings_(AddDrawings(root, world)),
      headings_(root, world),
      actions_(root, world),
      hints_(root, world),
      menu_(root, world) {}

void GameScreen::OnFrame() {
    layout_ = LayOut(Engine::Current().Screen, {.InMenu = world_.GameState == GameStateMenu,
                                                .InTutorial = world_.IsInTutorial,
                                                .NoOfHints = hints_.NoOfShown()});
    backdrop_.Area = layout_.Whole;
    mainView_.Arrange(layout_);
    // Drawings are matched to their rectangles by index, in the order of DrawnSides.
    for (std::size_t i = 0; i < drawings_.size(); ++i)
        drawings_[i].Arrange(layout_.Drawings[i], layout_.Unit);
    headings_.Arrange(layout_);
    actions_.Arrange(layout_);
    hints_.Arrange(layout_);
    menu_.Arrange(layout_);
}

}  // namespace blockwright
