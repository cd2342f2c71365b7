/*
 * Turns calls and events from the game into changes of the HUD's objects. Awake applies the two
 * stored switches and subscribes to the toggles, to the fight's start and end and to level
 * loading. Those handlers and the public calls mostly switch scene objects on or off through the
 * local Show helper. The panel buttons close both end panels before raising an event for the level
 * flow. The flag tutorialBehindPanel_ links ShowLevelUp, which may set the rules banner aside,
 * with DisableAllPopups, which brings it back.
 */
#include "ui/UIController.h"

#include <string>

#include "board/EventManager.h"
#include "board/ItemTypes.h"
#include "economy/ConsumableUI.h"
#include "economy/PriceManager.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "feedback/SoundManager.h"
#include "feedback/VibrationManager.h"
#include "flow/LevelManager.h"
#include "ui/FightUI.h"
#include "ui/LevelText.h"
#include "ui/MainPlayerProgressHandler.h"

namespace {
// An unset reference is skipped, so callers need no check of their own.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A switch's stored state: 1 on, 0 off, missing on. Any other value counts as off, with the
// store's warning for a value it cannot use as it stands.
int StoredSwitch(const char* key, const char* what) {
    const int stored = engine::PreferenceStore::Current().GetInt(key, 1);
    if (stored != 0 && stored != 1)
        engine::WarnCoercedPreference(key, std::to_string(stored), "neither 0 nor 1",
                                      std::string(what) + " off");
    return stored;
}
}  // namespace

void UIController::Awake() {
    Singleton<UIController>::Awake();
    // Set before the listener is attached, so that it does not count as a flip. Any value
    // but 1 counts as off, and is written back as 0 below.
    const int stored = StoredSwitch(VibrationManager::IsVibrationOn, "vibration");
    if (_hapticBtn) {
        _hapticBtn->SetIsOnWithoutNotify(stored == 1);
        _hapticBtn->onValueChanged.Add(this, &UIController::OnHapticBtnClicked);
    }
    // Called directly because the silent set above raises no event: this is what sets the icons
    // and passes the starting state to VibrationManager. Without a toggle the stored value
    // decides.
    ChangeHapticState(_hapticBtn ? _hapticBtn->isOn() : stored == 1);
    const int sound = StoredSwitch(SoundManager::IsSoundOn, "sound");
    if (_soundBtn) {
        _soundBtn->SetIsOnWithoutNotify(sound == 1);
        _soundBtn->onValueChanged.Add(this, &UIController::OnSoundBtnClicked);
    }
    ChangeSoundState(_soundBtn ? _soundBtn->isOn() : sound == 1);

    // A manager that has no instance at this moment is passed over and not tried again here, so
    // both must exist before this Awake for the HUD to follow fights and level loads.
    if (EventManager* events = EventManager::Instance()) {
        events->FightStart.Add(this, &UIController::OnFightStart);
        events->FightEnd.Add(this, &UIController::OnFightEnd);
    }
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelLoad.Add(this, &UIController::LevelStart);
}

void UIController::ChangeHapticState(bool isOn) {
    Show(_hapticOn, isOn);
    Show(_hapticOff, !isOn);
    VibrationManager::OnHapticStateChanged(isOn);
}

void UIController::OnHapticBtnClicked(bool isOn) {
    // The new state is passed on first, so that the pulse below is judged by the new setting and
    // not the old one.
    ChangeHapticState(isOn);
    VibrationManager::Haptic(HapticTypes::MediumImpact);  // plays only when now on
    PlayGameSound(GameSound::ButtonPress);
}

void UIController::ChangeSoundState(bool isOn) {
    Show(_soundOn, isOn);
    Show(_soundOff, !isOn);
    SoundManager::OnSoundStateChanged(isOn);
}

void UIController::OnSoundBtnClicked(bool isOn) {
    ChangeSoundState(isOn);
    PlayGameSound(GameSound::ButtonPress);  // heard only when now on
}

// Each row pairs a type with a pointer to the member holding its button; LevelStart and
// UpdatePrices resolve it on the current object with ->*. A new item type needs a row here, in the
// item table's order, or the assertion below stops the build.
constexpr std::array<UIController::ShopButton, kItemTypeCount> UIController::kShopButtons{{
    {ConsumableType::Home, &UIController::_homeUI},
    {ConsumableType::Bomb, &UIController::_bombUI},
    {ConsumableType::Tools, &UIController::_toolsUI},
}};
static_assert(FollowsItemTypes(UIController::kShopButtons),
              "a shop button per item type, in order");

// Switches on each button's own object, not the bar in _creatingButtons, which the fight handlers
// control.
void UIController::LevelStart() {
    for (const ShopButton& button : kShopButtons)
        if (ConsumableUI* shop = (this->*button.field).get()) shop->gameObject().SetActive(true);
}

void UIController::UpdatePrices() {
    const PriceManager* prices = PriceManager::Instance();
    // Without a price manager the labels keep the text they have.
    if (!prices) return;
    for (const ShopButton& shop : kShopButtons)
        if (ConsumableUI* button = (this->*shop.field).get(); button && button->text)
            button->text->SetText(std::to_string(prices->GetPrice(shop.type)));
}

void UIController::ShowFight() {
    Show(_fight, true);
}
void UIController::HideFight() {
    Show(_fight, false);
}

// Counts the point as inside the zone when the object hit there is the zone itself or any
// descendant of it: the loop climbs the parents until it meets the zone or runs out. A hidden zone
// is never entered.
void UIController::EnterFightZoneAt(engine::Vector2 screen) {
    engine::SceneObject* zone = _fight.get();
    const engine::EventSystem* pointer = engine::EventSystem::current();
    if (!zone || !zone->activeInHierarchy() || !pointer) return;
    engine::SceneObject* over = pointer->Raycast(screen);
    while (over && over != zone) over = over->parent();
    if (!over) return;
    if (FightUI* trigger = zone->GetComponent<FightUI>()) trigger->Enter();
}

void UIController::OnFightStart() {
    Show(_creatingButtons, false);
    Show(_endFight, true);
}

// Also called directly by ShowLevelUp and ShowGameOver; repeating it is harmless, since it sets
// fixed states and toggles nothing.
void UIController::OnFightEnd() {
    Show(_endFight, false);
    Show(_creatingButtons, true);
}

void UIController::ShowLevelUp() {
    Show(_gameOverPanel, false);
    Show(_levelUpPanel, true);
    // The praise of the win celebration stands where the rules banner is: the banner steps
    // aside while the panel shows, and comes back with the panel's button.
    if (_tutorialPanel && _tutorialPanel->activeSelf()) {
        Show(_tutorialPanel, false);
        tutorialBehindPanel_ = true;
    }
    OnFightEnd();
}

void UIController::ShowGameOver() {
    StartRoutine(DelayedShowGameOver());
    OnFightEnd();
}

engine::Routine UIController::DelayedShowGameOver() {
    // The panels stay as they are until the wait ends; the caller has already gone on to
    // OnFightEnd by then.
    co_await engine::WaitForSeconds{_gameOverPopupShowDelay};
    Show(_levelUpPanel, false);
    Show(_gameOverPanel, true);
}

void UIController::DisableAllPopups() {
    Show(_gameOverPanel, false);
    Show(_levelUpPanel, false);
    // ShowTutorial clears the flag, so the banner is brought back once for each time it stepped
    // aside.
    if (tutorialBehindPanel_) ShowTutorial();
}

void UIController::OnNextLevelBtnClick() {
    PlayGameSound(GameSound::ButtonPress);
    // The panels close before the event is raised, so whatever a listener shows in response is not
    // hidden again by this click.
    DisableAllPopups();
    NextLevelBtnClickedEvent.Raise();
}

void UIController::OnReplayBtnClick() {
    PlayGameSound(GameSound::ButtonPress);
    DisableAllPopups();
    ReplayBtnClickedEvent.Raise();
}

void UIController::ShowTutorial() {
    // Cleared whoever makes the call, since a banner on show is no longer waiting behind the
    // panel.
    tutorialBehindPanel_ = false;
    Show(_tutorialPanel, true);
}
void UIController::HideTutorial() {
    tutorialBehindPanel_ = false;  // for good: it does not come back with the panel's button
    Show(_tutorialPanel, false);
}

void UIController::SetLevelProgress(float progress) {
    if (_levelProgressController) _levelProgressController->SetProgress(progress, false);
}

void UIController::SetLevel(int levelIndex) {
    if (_levelText) _levelText->SetLevelIndex(levelIndex);
}
