#pragma once
// The HUD's service: level label and progress bar, haptics and sound toggles, the shop buttons'
// price labels, the fight controls, and the end-of-level panels with their buttons.
//
// Fight controls alternate between two states: outside the fight the shop buttons show and
// the end-fight zone hides (the state after every FightEnd, level-up and game over); during
// the fight (after FightStart) the reverse. The fight zone shows only while a bomb is dragged.
// At most one of the level-up and game-over panels is meant to show: showing either hides the
// other (the game-over panel when its delay has passed), and both buttons hide both. The rules
// banner hides behind the level-up panel (the win's praise stands in its place) and comes back
// with the panel's button, unless it was taken away meanwhile.
#include <array>

#include "board/ConsumableType.h"
#include "board/IFightZoneDisplay.h"
#include "board/Singleton.h"
#include "economy/IPriceLabels.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "flow/IGameHud.h"

namespace engine {
class Toggle;
}
class ConsumableUI;
class LevelText;
class MainPlayerProgressHandler;

// It is the board's fight zone display, the shop's price labels and the level flow's HUD
// (the interfaces those lower layers call).
class UIController : public Singleton<UIController>,
                     public IFightZoneDisplay,
                     public IPriceLabels,
                     public IGameHud {
  public:
    engine::Event<> ReplayBtnClickedEvent;
    engine::Event<> NextLevelBtnClickedEvent;

    // Scene settings; every one must be set.
    engine::Ref<MainPlayerProgressHandler> _levelProgressController;
    engine::Ref<LevelText> _levelText;
    engine::Ref<engine::SceneObject> _levelUpPanel;   // holds the next-level button
    engine::Ref<engine::SceneObject> _gameOverPanel;  // holds the replay button
    engine::Ref<engine::SceneObject> _tutorialPanel;
    engine::Ref<engine::Toggle> _hapticBtn;
    engine::Ref<engine::SceneObject> _hapticOn;   // icon while haptics are on
    engine::Ref<engine::SceneObject> _hapticOff;  // icon while haptics are off
    engine::Ref<engine::Toggle> _soundBtn;
    engine::Ref<engine::SceneObject> _soundOn;   // icon while sound is on
    engine::Ref<engine::SceneObject> _soundOff;  // icon while sound is off
    float _gameOverPopupShowDelay = 0.1f;        // seconds of game time after the loss
    engine::Ref<engine::SceneObject> _fight;     // the fight zone, shown while a bomb is dragged
    engine::Ref<engine::SceneObject> _creatingButtons;  // the shop bar
    engine::Ref<ConsumableUI> _homeUI;
    engine::Ref<ConsumableUI> _bombUI;
    engine::Ref<ConsumableUI> _toolsUI;
    // The shop buttons' column of the item table (board/ItemTypes.h): each type's field above.
    struct ShopButton {
        ConsumableType type;
        engine::Ref<ConsumableUI> UIController::*field;
    };
    static const std::array<ShopButton, kItemTypeCount> kShopButtons;
    engine::Ref<engine::SceneObject> _endFight;  // the end-fight zone, shown during the fight

    void ShowGameOver() override;  // after _gameOverPopupShowDelay; the shop bar comes back at once
    void ShowLevelUp() override;
    void OnNextLevelBtnClick();
    void OnReplayBtnClick();
    void ShowTutorial() override;
    void HideTutorial() override;
    void SetLevelProgress(float progress) override;  // without animation
    void SetLevel(int levelIndex) override;          // the number shown: index + 1
    void ShowFight() override;
    void HideFight() override;
    void EnterFightZoneAt(engine::Vector2 screen) override;
    void UpdatePrices() override;
    engine::Event<>& NextLevelClicked() override { return NextLevelBtnClickedEvent; }
    engine::Event<>& ReplayClicked() override { return ReplayBtnClickedEvent; }

  protected:
    void Awake() override;

  private:
    void LevelStart();
    void OnFightStart();
    void OnFightEnd();
    void OnHapticBtnClicked(bool isOn);
    void ChangeHapticState(bool isOn);
    void OnSoundBtnClicked(bool isOn);
    void ChangeSoundState(bool isOn);
    void DisableAllPopups();
    engine::Routine DelayedShowGameOver();

    bool tutorialBehindPanel_ = false;  // the rules banner stepped aside for the level-up panel
};
