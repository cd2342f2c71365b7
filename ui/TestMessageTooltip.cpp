/*
 * Plays a single message by chaining the tooltip's own show, typing and hide steps into one
 * sequence, or hands a list of sentences to the tooltip.
 */
#include "ui/TestMessageTooltip.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "ui/MessageTooltip.h"

void TestMessageTooltip::ShowSimpleMessage() {
    if (!_messageTooltip) return;
    MessageTooltip& tooltip = *_messageTooltip;
    engine::tween::Sequence sequence = engine::tween::TweenSystem::Of(scene()).NewSequence();
    sequence.Append(tooltip.Show()).AppendInterval(kSimplePause);
    // An inactive typing tween is left out, and the two pauses then run together as 2 s.
    if (engine::tween::Tween typing = tooltip.UpdateMessage(_simpleMessage); typing.IsActive())
        sequence.Append(typing);
    sequence.AppendInterval(kSimplePause).Append(tooltip.Hide());
    sequence.SetLink(tooltip.gameObject());
}

void TestMessageTooltip::ShowMessageSentences() {
    if (_messageTooltip) _messageTooltip->ShowMessageSequence(_messageSentences);
}
