#pragma once

#include <vector>

#include "app/controls/ActionBar.h"
#include "app/controls/Headings.h"
#include "app/controls/MenuPanel.h"
#include "app/controls/TutorialHints.h"
#include "app/views/Drawing.h"
#include "app/views/MainView.h"

namespace blockwright {

/// All that the player sees of the game world. In every frame, after the world's own step, it fits its parts
/// to the screen and to the state of the game. Its parts are children of `root` and live as long.
class GameScreen : public SceneScript {
public:
    GameScreen(SceneObject& root, GameWorld& world);

    void OnFrame() override;

    const ScreenLayout& Layout() const { return layout_; }

private:
    const GameWorld& world_;
    ScreenLayout layout_;

    // From the back to the front.
    Panel& backdrop_;
    MainView mainView_;
    std::vector<Drawing> drawings_;
    Headings headings_;
    ActionBar actions_;
    TutorialHints hints_;
    MenuPanel menu_;
};

}  // namespace blockwright
