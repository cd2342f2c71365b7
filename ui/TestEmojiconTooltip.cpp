/*
 * Shows the chosen reaction and logs its end; the callback keeps its own copy of the type shown.
 */
#include "ui/TestEmojiconTooltip.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/EmojiconTooltip.h"

void TestEmojiconTooltip::ShowTestingType() {
    if (!_emojiconTooltip) return;
    const EmojiconReactionType type = _testingType;
    _emojiconTooltip->Show(type).OnComplete(
        [type] { engine::Log::Info(std::string(ToString(type)) + " is shown"); });
}
