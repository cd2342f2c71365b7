#include "content/hud/PausePanel.h"

#include "content/hud/HudKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/PauseController.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;
using namespace hud;

constexpr float kSwitchRow = 104;  // a switch's height and the gap below it

// One switch of the panel: its name on the left, a track with a knob on the right; the knob
// sits right and the track is green while on.
engine::Toggle& Switch(SceneObject& row, const char* name, const char* text, float y) {
    SceneObject& line = Element(row, name, {0.5f, 1}, {0, y}, {680, 96}, {0.5f, 1});
    Paint(line, Color{0.18f, 0.21f, 0.26f, 0.06f}, 48, true);
    SceneObject& label = Element(line, "SwitchLabel", {0, 0.5f}, {50, 0}, {420, 80}, {0, 0.5f});
    Label(label, "SwitchText", text, 46, palette::kInk, TextAnchor::MiddleLeft);
    SceneObject& track = Element(line, "Track", {1, 0.5f}, {-40, 0}, {150, 80}, {1, 0.5f});
    Paint(track, palette::kMuted, 40);
    SceneObject& knobOff = Element(track, "KnobOff", {0, 0.5f}, {8, 0}, {64, 64}, {0, 0.5f});
    Paint(knobOff, Color::White(), 32);
    SceneObject& on = Stretched(track, "TrackOn");  // over the off knob while on
    Paint(on, palette::kGreen, 40);
    SceneObject& knobOn = Element(on, "KnobOn", {1, 0.5f}, {-8, 0}, {64, 64}, {1, 0.5f});
    Paint(knobOn, Color::White(), 32);
    auto& toggle = line.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&on);
    return toggle;
}

}  // namespace

engine::Button& BuildPauseButton(SceneObject& hud, int slot) {
    // The top row: coins on the left, the level in the middle, then pause, sound and haptics.
    SceneObject& button = Element(hud, "PauseButton", {1, 1}, {-TopRowSlot(slot), -40},
                                  {kTopRowIcon, kTopRowIcon}, {1, 1});
    Paint(button, palette::kCard, kTopRowIcon / 2, true);
    SceneObject& icon = Stretched(button, "PauseIcon");
    PauseIcon(icon, kTopRowIcon);
    return button.AddComponent<engine::Button>();
}

PauseRefs BuildPause(SceneObject& hud, engine::Button& pauseButton, engine::Toggle& hudHaptics,
                     engine::Toggle& hudSound, const DeviceOffers& offers) {
    PauseRefs refs;
    refs.pauseButton = &pauseButton;
    // The card's rows sit on its bottom edge; with nothing in Quit's row everything above it
    // moves down, and so it does without the vibration switch's row.
    const bool fullScreenRow = !offers.quit && offers.fullScreen;
    const float quitRow = offers.quit || fullScreenRow ? 0 : 172;
    const float vibrationRow = offers.vibration ? 0 : kSwitchRow;
    const float lower = quitRow + vibrationRow;

    SceneObject& panel = Stretched(hud, "PausePanel");
    Paint(panel, Color{0.05f, 0.07f, 0.12f, 0.62f}, 0, true);  // holds presses off the board
    SceneObject& card = Element(panel, "PauseCard", {0.5f, 0.5f}, {0, 0}, {800, 1180 - lower});
    Paint(card, palette::kCard, 64);
    SceneObject& ribbon = Element(card, "Ribbon", {0.5f, 1}, {0, 0}, {800, 170}, {0.5f, 1});
    Paint(ribbon, palette::kInk, 64);
    SceneObject& ribbonBase =
        Element(ribbon, "RibbonBase", {0.5f, 0}, {0, 0}, {800, 64}, {0.5f, 0});
    Paint(ribbonBase, palette::kInk, 0);
    Label(ribbon, "Title", "Paused", 80, Color::White());

    refs.resumeButton = &ThickButton(card, "ResumeButton", {0, 800 - lower}, {560, 150},
                                     palette::kGreen, "Resume", 62);
    refs.restartButton = &ThickButton(card, "RestartButton", {0, 616 - lower}, {560, 150},
                                      palette::kOrange, "Restart level", 56);
    // The switches, one row each, top down, between Restart and Quit.
    SceneObject& switches = Element(card, "PauseSwitches", {0.5f, 0}, {0, 268 - quitRow},
                                    {680, 3 * kSwitchRow - 8 - vibrationRow}, {0.5f, 0});
    refs.haptics = &Switch(switches, "HapticsSwitch", "Vibration", 0);
    if (!offers.vibration) refs.haptics->gameObject().SetActive(false);
    refs.sound = &Switch(switches, "SoundSwitch", "Sound", -kSwitchRow + vibrationRow);
    refs.music = &Switch(switches, "MusicSwitch", "Music", -2 * kSwitchRow + vibrationRow);
    if (offers.quit)
        refs.quitButton =
            &ThickButton(card, "QuitButton", {0, 96}, {380, 120}, palette::kMuted, "Quit", 52);
    if (fullScreenRow)
        ThickButton(card, "FullScreenButton", {0, 96}, {440, 120}, palette::kMuted, "Full screen",
                    52)
            .onClick.Add(offers.fullScreen);

    // On an object of its own: it listens for Escape and the focus while the panel is hidden.
    SceneObject& object = hud.scene().CreateObject("PauseController", &hud.transform());
    object.AddComponent<engine::RectTransform>();
    auto& controller = object.AddComponent<PauseController>();
    controller._panel = &panel;
    controller._hapticToggle = refs.haptics;
    controller._hudHapticToggle = &hudHaptics;
    controller._soundToggle = refs.sound;
    controller._hudSoundToggle = &hudSound;
    controller._musicToggle = refs.music;
    refs.controller = &controller;
    refs.pauseButton->onClick.Add(&controller, &PauseController::Pause);
    refs.resumeButton->onClick.Add(&controller, &PauseController::Resume);
    refs.restartButton->onClick.Add(&controller, &PauseController::RestartLevel);
    controller._quitOffered = offers.quit;
    if (refs.quitButton) refs.quitButton->onClick.Add(&controller, &PauseController::Quit);
    panel.SetActive(false);
    return refs;
}

}  // namespace content
