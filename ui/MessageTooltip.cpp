/*
 * Builds the tweens of a text bubble: scaling in and out, and typing at a fixed time per
 * character. ShowMessageSequence chains these same steps with pauses between them, and each method
 * hands its tween to the caller.
 */
#include "ui/MessageTooltip.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "util/TextTweenExtensions.h"

using engine::tween::Sequence;
using engine::tween::Tween;

namespace {
// Cleared by copying an empty string: the text keeps its capacity for the next message.
const std::string kNoText;

// Characters as a reader counts them: UTF-8 continuation bytes are not characters.
int CharacterCount(std::string_view text) {
    // A continuation byte has 10 as its top two bits, so masking with 0xC0 gives 0x80. "é" is the
    // bytes C3 A9: C3 is counted, A9 is not, giving one character.
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// An empty callback is not installed. A set one is moved out of the caller's variable, which must
// not be used afterwards.
Tween WithFinish(Tween tween, MessageTooltip::FinishCallback& finishCallback) {
    if (finishCallback) tween.OnComplete(std::move(finishCallback));
    return tween;
}
}  // namespace

void MessageTooltip::Awake() {
    transform().SetLocalScale({0, 0, 0});
}

Tween MessageTooltip::Show(FinishCallback finishCallback) {
    transform().SetLocalScale({0, 0, 0});
    return WithFinish(engine::tween::Scale(transform(), _scaleFactor, _scaleDuration),
                      finishCallback);
}

Tween MessageTooltip::Hide(FinishCallback finishCallback) {
    return WithFinish(engine::tween::Scale(transform(), 0.0f, _scaleDuration), finishCallback);
}

Tween MessageTooltip::UpdateMessage(std::string_view message) {
    // The inert tween returned here is what ShowMessageSequence tests for before appending.
    if (!_messageText) return {};
    _messageText->SetText(kNoText);
    const float duration =
        _messageDurationPerCharacter * static_cast<float>(CharacterCount(message));
    return TextTweenExtensions::TweenText(*_messageText, message, duration)
        .SetEase(engine::tween::Ease::Linear);
}

// With the defaults, two five-character messages take 0.2 + 0.3 + 2 × (0.4 + 1.5 + 0.2) + 0.2 =
// 4.9 s. An empty list still pops in, waits the lead-in and pops out.
Sequence MessageTooltip::ShowMessageSequence(std::span<const std::string> messages) {
    Sequence sequence = engine::tween::TweenSystem::Of(scene()).NewSequence();
    sequence.Append(Show());
    sequence.AppendInterval(kLeadInFraction * _intervalBetweenMessages);
    engine::Text* text = _messageText.get();
    for (const std::string& message : messages) {
        if (Tween typing = UpdateMessage(message); typing.IsActive()) sequence.Append(typing);
        sequence.AppendInterval(_intervalBetweenMessages);
        sequence.AppendInterval(kClearDelay);
        // Clearing is a step of the sequence, so each message stays readable until its pauses are
        // over.
        if (text) sequence.AppendCallback([text] { text->SetText(kNoText); });
    }
    sequence.Append(Hide());
    return sequence.SetLink(gameObject());
}
