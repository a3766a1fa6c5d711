#pragma once

#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace blockwright {

/// What the scene gives the game world before its creation step. All of it is required.
struct GameWorldScene {
    SceneTemplate RGOTemplate;   ///< Makes an object that carries a `ReshapableGO`.
    Ref<Camera> MCam;            ///< Its object carries the trackball, the glide and the camera's edge view.
    Ref<SceneObject> ADSGo;      ///< Carries the `RewardedVideoAdScr`.
    Ref<SceneObject> ADSInstGo;  ///< Carries the `InterstitialScr`.

    // The menu.
    Ref<Button> StartButton;
    Ref<Button> GameCreditsButton;  ///< Stands in for the start button when no credit is left.
    Ref<Button> EnterTutorialButton;
    Ref<Text> CreditTxt;

    // A level without a block.
    Ref<Button> Insert3DO;
    Ref<Button> MainUndo;
    Ref<Button> MainRedo;

    // Editing the block.
    Ref<Button> StretchMove;
    Ref<Button> InsertRGOActionButton;  ///< Its text names the mode; usually `StretchMove` itself.
    Ref<Button> Add3DO;
    Ref<Button> CancelAdd;
    Ref<Button> Undo3DO;

    // A level cleared.
    Ref<Text> MessageText;
    Ref<Text> MessageText1;  ///< Always shows the same as `MessageText`.
    Ref<Text> NextLevelTxt;
    Ref<Button> ContinueBtn;

    // The menu panel.
    Ref<Button> MenuButton;
    Ref<Button> MenuButtonClose;
    Ref<SceneObject> MenuBackgroundGO;
    Ref<Text> HighestLevelTxt;
    Ref<Button> SFXButton;   ///< Shown while the sound is on.
    Ref<Button> SFXButton2;  ///< Shown while it is off.
    Ref<Slider> MusicVolumeSlider;

    // The tutorial's hints, and its way out.
    Ref<Button> TutAddButton;
    Ref<Button> TutCubeLocation;
    Ref<Button> TutEditMode;
    Ref<Button> TutStrechMode;
    Ref<Button> TutMoveMode;
    Ref<Button> TutDoneEditing;
    Ref<Button> TutAddAnotherCube;
    Ref<Button> TutJoinO3d;
    Ref<Button> TUtGoal;
    Ref<Button> TutScroll;
    Ref<Button> TutExitButton;

    // Sound.
    Ref<AudioSource> LevelClearAS;
    Ref<AudioSource> GameOverAS;  ///< Follows the sound switch; nothing plays it.
    Ref<AudioSource> MusicPlayerAS;
    AudioClipPtr Music1AC;
    AudioClipPtr Music2AC;
    AudioClipPtr Music3AC;
};

}  // namespace blockwright
