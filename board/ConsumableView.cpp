#include "board/ConsumableView.h"

#include <string>

#include "board/SetShown.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {
void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}
}  // namespace

// The level-0 model is current from the first frame on, or from the first call that needs it
// when that comes earlier (an item merged in the frame it was created), so that a later first
// frame never takes the current model back to level 0.
void ConsumableView::Start() {
    CurrentModel();
}

engine::SceneObject* ConsumableView::CurrentModel() {
    if (!_model) _model = _modelByLevels[0];
    return _model.get();
}

void ConsumableView::OnCreate() {
    // A pop-in still running from an earlier call would fight this one over the scale.
    engine::tween::Kill(transform());
    transform().SetLocalScale({kPopInStartScale, kPopInStartScale, kPopInStartScale});
    engine::tween::Scale(transform(), 1.0f, kPopInSeconds).SetEase(engine::tween::Ease::OutBack);
}

void ConsumableView::SetLevelView(int level) {
    if (level < 0 || level >= static_cast<int>(_modelByLevels.size())) return;
    if (engine::SceneObject* current = CurrentModel()) current->SetActive(false);
    _model = _modelByLevels[static_cast<size_t>(level)];
    SetShown(_model, true);
    Play(_appeareParticle);
}

void ConsumableView::ShowDestroyed() {
    if (!CurrentModel() || !_destroyedModel) return;
    _model->SetActive(false);
    _destroyedModel->SetActive(true);
}

void ConsumableView::OnFix() {
    if (engine::SceneObject* current = CurrentModel()) current->SetActive(true);
    SetShown(_destroyedModel, false);
    Play(_appeareParticle);
}

void ConsumableView::OnShield() {
    SetShown(_shield, true);
}
void ConsumableView::OnShieldBreak() {
    SetShown(_shield, false);
}

void ConsumableView::OnCoinGenerate(int count) {
    if (_coinCount) _coinCount->SetText("+" + std::to_string(count));
    if (_coin) _coin->SetTrigger("GenerateCoin");
}

void ConsumableView::OnHeal() {
    Play(_heal);
}
void ConsumableView::OnRain() {
    Play(_rain);
}
