// Scene::RunFrame: the frame, step by step. See Scene.h for the order and its reasons.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
void AdvanceClock(Clock& c, float unscaledDelta) {
    ++c.frameCount;
    c.unscaledDeltaTime = std::max(0.0f, unscaledDelta);
    c.unscaledTime += c.unscaledDeltaTime;
    c.deltaTime = std::min(c.unscaledDeltaTime, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    c.smoothDeltaTime =
        c.frameCount == 1 ? c.deltaTime : c.smoothDeltaTime * 0.8f + c.deltaTime * 0.2f;
}
}  // namespace

void Scene::StartPending() {
    // Only components that were enabled since their last look are here, so objects that sit
    // inactive cost nothing. Start may enable or create components: those are appended and seen
    // in this same walk, and the ones created this frame wait for the next.
    ++walking_;
    size_t keep = 0;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c->started_ || c->tornDown_ || !c->enabledCalled_)
            continue;  // queued again on OnEnable
        if (c->createdFrame_ >= clock_.frameCount) {
            unstarted_[keep++] = c;
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    unstarted_.resize(keep);
    --walking_;
}

void Scene::RunFrame(float unscaledDeltaSeconds) {
    inFrame_ = true;
    MakeCurrent();
    // 1. input: written by the platform; the axes follow the keys.
    AdvanceClock(clock_, unscaledDeltaSeconds);
    input_.AdvanceAxes(clock_.unscaledDeltaTime);

    auto each = [this](std::vector<Component*>& list, auto&& call) {
        // Components added during the walk wait for the next one.
        const size_t count = list.size();
        ++walking_;
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            // OnEnable without OnDisable means awake, enabled, active and alive: one
            // look at the component instead of a walk to its object.
            if (c->started_ && c->enabledCalled_) call(*c);
        }
        --walking_;
    };

    // 2. fixed steps, after the Start of whatever is already due: a component that starts in
    // this frame (created before it, or enabled by an earlier frame's Update, as a mover on a
    // tap) takes part in this frame's physics steps instead of missing them.
    StartPending();
    clock_.fixedAccumulator += clock_.deltaTime;
    while (clock_.fixedAccumulator >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        each(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(clock_.fixedDeltaTime);
        clock_.inFixedStep = false;
    }
    // 3. pointer notifications
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PointerEvents();
    // 4. first frame, for what the pointer notifications enabled
    StartPending();
    // 5. every frame
    each(updaters_, [](Component& c) { c.Update(); });
    // 6. routines
    routines_.ResumeWaiting();
    // 7. tweens
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->UpdateTweens();
    // 8. after the frame's updates
    each(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
    // 9. camera brain and drawing
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();
    // 10. end of frame
    routines_.ResumeEndOfFrame();
    // 11. destructions
    CarryOutDestructions();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    input_.BeginFrame();
    inFrame_ = false;
}

}  // namespace engine
