#pragma once
// A text bubble that pops in, types messages one character at a time, one after the other,
// and pops out. The tweens are returned to the caller to chain or nest; nothing here keeps
// them, so a caller that plays two sequences at once gets both.
//
// With the defaults a five-character message takes 0.2 s to pop in, 0.3 s of pause, 0.4 s of
// typing, 1.7 s of reading, then 0.2 s to pop out.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class MessageTooltip : public engine::Component {
  public:
    engine::Ref<engine::Text> _messageText;
    float _messageDurationPerCharacter = 0.08f;  // s
    float _scaleDuration = 0.2f;                 // s, pop-in and pop-out
    float _scaleFactor = 1.3f;                   // the scale when shown
    float _intervalBetweenMessages = 1.5f;       // s of reading after each message

    // Called once the scale tween completes; may be empty.
    using FinishCallback = engine::tween::Callback;

    // From scale 0 at once up to `_scaleFactor`.
    engine::tween::Tween Show(FinishCallback finishCallback = nullptr);
    // Down to scale 0.
    engine::tween::Tween Hide(FinishCallback finishCallback = nullptr);
    // Clears the text at once and types `message` into it, linearly, rich-text tags counting
    // as one character each.
    engine::tween::Tween UpdateMessage(std::string_view message);
    // Pops in, types each message and leaves it to be read, pops out. Building it already sets
    // the scale to 0 and clears the text; each step starts when the sequence reaches it.
    engine::tween::Sequence ShowMessageSequence(std::span<const std::string> messages);

    // Pause after the pop-in, in units of `_intervalBetweenMessages`.
    static constexpr float kLeadInFraction = 0.2f;
    // Extra pause before a read message is cleared, s.
    static constexpr float kClearDelay = 0.2f;

  protected:
    void Awake() override;
};
