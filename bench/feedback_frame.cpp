// One headless frame of a scene with 20 tooltips and flashes always running: 8 emoji bubbles,
// 8 message bubbles typing two sentences and 4 border flashes, each shown again the frame
// after it ends, so that every frame has 20 live sequences and some frames build new ones.
// Reports the frame's time and the heap allocations per frame once the tween pool is warm
// (warm_frames: the frames it took).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/support/CountAllocations.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/EmojiconTooltip.h"
#include "ui/MessageTooltip.h"
#include "ui/ScreenWrongActionFeedback.h"

namespace {

using namespace engine;

constexpr int kEmojis = 8, kMessages = 8, kFlashes = 4;
constexpr float kFrame = 1.0f / 60;

// Shows every tooltip and flash again as soon as it has ended.
class Replayer : public Component {
  public:
    std::vector<EmojiconTooltip*> emojis;
    std::vector<MessageTooltip*> messages;
    std::vector<tween::Sequence> messageSequences;
    std::vector<ScreenWrongActionFeedback*> flashes;
    std::array<std::string, 2> sentences{"Merge two <b>homes</b>!", "Then bomb theirs."};
    int running = 0;  // live sequences, counted every frame

  protected:
    void Update() override {
        running = 0;
        for (size_t i = 0; i < emojis.size(); ++i) {
            if (!emojis[i]->_tweenSequence.IsActive())
                emojis[i]->Show(i % 2 ? EmojiconReactionType::Happy : EmojiconReactionType::Sad);
            running += emojis[i]->_tweenSequence.IsActive();
        }
        messageSequences.resize(messages.size());
        for (size_t i = 0; i < messages.size(); ++i) {
            if (!messageSequences[i].IsActive())
                messageSequences[i] = messages[i]->ShowMessageSequence(sentences);
            running += messageSequences[i].IsActive();
        }
        for (size_t i = 0; i < flashes.size(); ++i) {
            if (!flashes[i]->_fadeSequence.IsActive()) flashes[i]->Show(0.5f + 0.1f * i, 0.3f);
            running += flashes[i]->_fadeSequence.IsActive();
        }
    }
};

void Build(Scene& scene, Replayer& replayer) {
    const Sprite face{.size = {1, 1}, .shape = SpriteShape::Circle};
    for (int i = 0; i < kEmojis; ++i) {
        scene.Build("Emoji", [&](SceneObject& root) {
            SceneObject& bubble = scene.CreateObject("Bubble", &root.transform());
            auto& tooltip = root.AddComponent<EmojiconTooltip>();
            tooltip._messageBg = &bubble.AddComponent<SpriteRenderer>();
            tooltip._icon =
                &scene.CreateObject("Icon", &bubble.transform()).AddComponent<SpriteRenderer>();
            tooltip._showDuration = 0.3f;
            tooltip._idleDuration = 0.8f + 0.05f * static_cast<float>(i);
            tooltip._hideDuration = 0.4f;
            tooltip._emojiGroupContainer = {{EmojiconReactionType::Happy, {face, face}},
                                            {EmojiconReactionType::Sad, {face}}};
            replayer.emojis.push_back(&tooltip);
        });
    }
    for (int i = 0; i < kMessages; ++i) {
        scene.Build("Message", [&](SceneObject& root) {
            auto& tooltip = root.AddComponent<MessageTooltip>();
            tooltip._messageText =
                &scene.CreateObject("Text", &root.transform()).AddComponent<Text>();
            tooltip._intervalBetweenMessages = 0.5f + 0.05f * static_cast<float>(i);
            replayer.messages.push_back(&tooltip);
        });
    }
    for (int i = 0; i < kFlashes; ++i) {
        scene.Build("Flash", [&](SceneObject& root) {
            auto& flash = root.AddComponent<ScreenWrongActionFeedback>();
            flash._border = &root.AddComponent<Image>();
            flash._showDuration = 0.2f;
            flash._hideDuration = 0.3f + 0.05f * static_cast<float>(i);
            replayer.flashes.push_back(&flash);
        });
    }
}

void BM_FeedbackFrame(benchmark::State& state) {
    Scene scene;
    auto& replayer = scene.CreateObject("Replayer").AddComponent<Replayer>();
    Build(scene, replayer);
    // Warm until a whole window of frames allocates nothing. Every show builds new sequences
    // in whichever pool slots are free, and a slot sizes its text buffers the first time it
    // types a message that long; under this mix all 256 slots have done so after some
    // 250 000 frames (about 70 minutes of play), and from then on nothing allocates.
    constexpr int kWindow = 60000, kMaxWindows = 20;
    int warmFrames = 0;
    for (int window = 0; window < kMaxWindows; ++window) {
        bench::AllocationScope allocations;
        for (int i = 0; i < kWindow; ++i) scene.RunFrame(kFrame);
        warmFrames += kWindow;
        if (allocations.count() == 0) break;
    }
    if (replayer.running != kEmojis + kMessages + kFlashes) {
        state.SkipWithError("not every tooltip and flash is running");
        return;
    }
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] { scene.RunFrame(kFrame); });
    state.counters["running"] = replayer.running;
    state.counters["warm_frames"] = warmFrames;
    state.counters["live_tweens"] = static_cast<double>(tween::TweenSystem::Of(scene).liveCount());
}
BENCHMARK(BM_FeedbackFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
