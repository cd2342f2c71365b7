#pragma once
// Previews a message bubble: one message, or a list of sentences in turn.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MessageTooltip;

class TestMessageTooltip : public engine::Component {
  public:
    engine::Ref<MessageTooltip> _messageTooltip;
    std::string _simpleMessage;
    std::vector<std::string> _messageSentences;

    // Editor commands. Pop in, 1 s, type the message, 1 s, pop out.
    void ShowSimpleMessage();
    void ShowMessageSentences();

    static constexpr float kSimplePause = 1.0f;  // s
};
