/*
 * Puts the screen in step with the game state. `EnterState` stores the state, and
 * `SetUIForGamestate` then resets the widgets that depend on it, so a state change starts from a
 * known picture. What depends on time or history comes later: the undo buttons, the level-clear
 * words and the continue button are shown by methods of their own. The menu panel lies over this
 * and also freezes the block while it is open.
 */
#include <string>

#include "game/world/GameWorld.h"
#include "game/world/SettingKeys.h"
#include "platform/Engine.h"

namespace blockwright {
namespace {

constexpr float ContinueButtonDelay = 4;
constexpr float LevelClearTextSeconds = 5;

/// The words build up, a quarter of a second at a time.
std::string LevelClearText(std::int32_t level, float clearTime, float now) {
    const std::string number = std::to_string(level);
    // The latest threshold is tested first, since a later time passes the earlier ones too. With
    // `clearTime` 10 and `now` 11.1, the tests for 11.5 and 11.25 fail and the one for 11 holds,
    // so the third text is returned.
    if (clearTime + 1.5 < now) return "LEVEL " + number + " CLEAR";
    if (clearTime + 1.25 < now) return "L V L CL AR";
    if (clearTime + 1 < now) return "  V " + number + "  C  AR";
    if (clearTime + 0.75 < now) return "      C  AR";
    if (clearTime + 0.5 < now) return "      C  A ";
    if (clearTime + 0.25 < now) return "      C    ";
    return "-----------";
}

}  // namespace

void GameWorld::EnterState(WorldState state) {
    GameState = state;
    SetUIForGamestate(state);
}

void GameWorld::SetUIForGamestate(WorldState GameStateVar) {
    const bool inMenu = GameStateVar == GameStateMenu;
    // In the menu exactly one of these two shows: the start button from one credit up, the credits
    // button below that.
    StartButton->SetShown(inMenu && GameCredits >= 1);
    GameCreditsButton->SetShown(inMenu && GameCredits < 1);
    EnterTutorialButton->SetShown(inMenu);
    Insert3DO->SetShown(GameStateVar == GameStatePlaying);
    for (const auto& button : {StretchMove, Add3DO, CancelAdd})
        button->SetShown(GameStateVar == GameStateEditing);

    // The frame step shows these when their time comes.
    for (const auto& button : {MainUndo, MainRedo, Undo3DO}) button->SetShown(false);
    for (const auto& text : {MessageText, MessageText1}) text->SetShown(false);

    ShowCredits();
    if (GameStateVar == GameStateLevelClear) {
        // The continue button and the next-level text are left alone here; the routine brings them
        // up once its delay is over.
        StartRoutine(ShowContinueButton());
    } else {
        CreditTxt->SetShown(inMenu);
        ContinueBtn->SetShown(false);
        NextLevelTxt->SetShown(false);
    }
}

/// Names the current mode on its button.
void GameWorld::InitializeButtonDisplayValues() {
    InsertRGOActionBText->Value = RGOActionMode == ActionModeMove ? "MOVE" : "STRETCH";
}

void GameWorld::ShowUndoButtons() {
    if (GameState == GameStateEditing) {
        // Only ever switched on here. `SetUIForGamestate` is what hides it again.
        if (RGORef->UndoAvailable) Undo3DO->SetShown(true);
    } else if (!IsInTutorial) {
        MainUndo->SetShown(O3dCollForUndo.CanUndo());
        MainRedo->SetShown(O3dCollForUndo.CanRedo());
    }
}

void GameWorld::ShowCredits() {
    CreditTxt->Value = "GAME CREDITS: " + std::to_string(GameCredits);
}

Routine GameWorld::ShowContinueButton() {
    const auto show = [this] {
        ContinueBtn->SetShown(true);
        NextLevelTxt->SetShown(true);
        // The lambda holds `this`, so the level is read when the delay ends, not when the routine
        // is made.
        NextLevelTxt->Value = "Next Level: " + std::to_string(GameLevel + 1);
    };
    return {ContinueButtonDelay, TimeBase::Scaled, show};
}

void GameWorld::AnimateLevelClearText() {
    if (!GoSHowLevelCLear) return;
    const float now = Engine::Current().Time();
    // The frame that finds the time over still runs the loop below, which hides both texts; later
    // frames return at the top. Cleared at 10, the words show up to 15.
    GoSHowLevelCLear = now <= GamePausedTime + LevelClearTextSeconds;
    for (const auto& text : {MessageText, MessageText1}) {
        text->SetShown(GoSHowLevelCLear);
        text->Value = LevelClearText(GameLevel, GamePausedTime, now);
    }
}

void GameWorld::ShowMenu() {
    SetMenuPanelOpen(true);
    HighestLevelTxt->Value =
        "Highest Level: " + std::to_string(Engine::Current().Host.Settings.GetInt(HighestLevelKey));
    GameCreditsButton->SetShown(false);
}

void GameWorld::CloseMenu() {
    SetMenuPanelOpen(false);
    // `ShowMenu` hid this button, so it is brought back, but only where `SetUIForGamestate` would
    // show it too.
    if (GameCredits < 1 && GameState == GameStateMenu) GameCreditsButton->SetShown(true);
}

void GameWorld::SetMenuPanelOpen(bool open) {
    MenuBackgroundGO->SetActive(open);
    MenuButton->SetShown(!open);
    if (AddedO3dGO) RGORef->ForceFreeze = open;
}

void GameWorld::ExitProgram() {
    Engine::Current().Host.Program.Quit();
}

}  // namespace blockwright
