/*
 * Builds the confetti and the praise text at rest and ties them to the level flow.
 * BuildWinCelebration creates the effects first and stores them in the component's references;
 * Start then subscribes to LevelManager, whose two events play and show, or stop and hide. Both
 * handlers check their references, so a celebration with one effect missing still runs the other.
 */
#include "content/scene/WinCelebration.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "flow/LevelManager.h"
#include "ui/WinAnimPlayer.h"
#include "ui/WinTextController.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Over the opponent's far row, in the strip of the screen the level-up card leaves free.
constexpr Vector3 kTextAt{0, 2.2f, 4.4f};
// Follows from the default eye and target in World.cpp: the view drops 13.2 over 9.65 units
// forward, and atan(13.2 / 9.65) is about 53.8 degrees. Moving that camera means changing this
// too.
constexpr float kViewPitch = 54;  // the default view's downward angle; the text faces it
constexpr int kTextOrder = 20;

engine::ParticleSystem& Confetti(SceneObject& parent, const char* name, Vector3 at, Color color,
                                 float delay) {
    SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    engine::ParticleSettings s;
    s.duration = 1.2f;
    s.startDelay = delay;
    s.startLifetime = {1.2f, 1.8f};
    s.startSpeed = {4.5f, 7.5f};
    s.startSize = {0.16f, 0.3f};
    s.startColor = color;
    s.colorOverLifeEnd = {1, 1, 1, 0};
    s.sizeOverLifeEnd = 0.6f;
    s.gravityModifier = 0.45f;
    s.drag = 0.6f;
    // One pass of the bursts emits 40 + 25 = 65 particles, below the maxParticles of 80, so the
    // second burst is not cut short.
    s.bursts = {{0.0f, 40}, {0.35f, 25}};
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 30;
    s.maxParticles = 80;
    auto& effect = o.AddComponent<engine::ParticleSystem>(s);
    effect.SetPlayOnAwake(false);
    effect.SetDrawOverInterface(true);  // over the level-up panel, which shows at once
    return effect;
}

}  // namespace

// The world is built before the LevelManager object, so the lookup waits for Start. If there is no
// manager by then, nothing is bound and no later attempt is made.
void WinCelebration::Start() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    levels->LevelUpEvent.Add(this, &WinCelebration::OnLevelUp);
    levels->LevelLoad.Add(this, &WinCelebration::OnLevelLoad);
}

void WinCelebration::OnLevelUp(int /*nextLevelIndex*/) {
    if (WinAnimPlayer* anim = _anim.get()) anim->Play();
    if (WinTextController* text = _text.get()) text->ShowText();
}

void WinCelebration::OnLevelLoad() {
    if (WinAnimPlayer* anim = _anim.get()) anim->Stop();
    if (WinTextController* text = _text.get()) text->HideText();
}

WinCelebration& BuildWinCelebration(SceneObject& parent) {
    engine::Scene& scene = parent.scene();
    SceneObject& root = scene.CreateObject("WinCelebration", &parent.transform());

    auto& anim = root.AddComponent<WinAnimPlayer>();
    // The delays of 0, 0.15 and 0.3 seconds make the confetti sweep from left to right.
    anim._threeSources = {
        &Confetti(root, "ConfettiLeft", {-3.2f, 0, 4.6f}, Color::Hex(0xFFC93C), 0),
        &Confetti(root, "ConfettiMiddle", {0, 0, 5.4f}, Color::Hex(0xFF6B81), 0.15f),
        &Confetti(root, "ConfettiRight", {3.2f, 0, 4.6f}, Color::Hex(0x48DBFB), 0.3f),
    };

    SceneObject& textObject = scene.CreateObject("WinText", &root.transform());
    textObject.transform().SetLocalPosition(kTextAt);
    textObject.transform().SetLocalEulerAngles({kViewPitch, 0, 0});
    auto& text = textObject.AddComponent<engine::WorldText>();
    text.SetFontSize(1.1f);
    text.SetColor(Color::Hex(0xFFC93C));
    // Off from the start, so that no text stands over the board before the first win.
    text.SetEnabled(false);
    text.SetDrawOverInterface(true);
    auto& controller = textObject.AddComponent<WinTextController>();
    controller._winText = &text;
    controller._orderInLayer = kTextOrder;
    controller._winTexts = kPraiseTexts;

    auto& celebration = root.AddComponent<WinCelebration>();
    celebration._anim = &anim;
    celebration._text = &controller;
    return celebration;
}

}  // namespace content
