#pragma once
// The faces one reaction may show; the bubble picks one of them at random each time.
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/EmojiconReactionType.h"

struct EmojiGroup {
    EmojiconReactionType type = EmojiconReactionType::Happy;
    std::vector<engine::Sprite> sprites;
};
