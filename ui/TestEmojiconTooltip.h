#pragma once
// Previews an emoji bubble with a chosen reaction. The preview takes the sequence's one
// completion step for its log line, so the bubble's object stays shown (at alpha 0) afterwards.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/EmojiconReactionType.h"

class EmojiconTooltip;

class TestEmojiconTooltip : public engine::Component {
  public:
    engine::Ref<EmojiconTooltip> _emojiconTooltip;
    EmojiconReactionType _testingType = EmojiconReactionType::Happy;

    // Editor command: shows `_testingType`; logs "<reaction> is shown" when it has played.
    void ShowTestingType();
};
