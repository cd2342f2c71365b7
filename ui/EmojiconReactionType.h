#pragma once
// The reactions an emoji bubble can show. The values are stored with scenes, so they never
// change; Custom1 and Custom2 are free for a game's own faces.
#include <cstdint>
#include <string_view>

enum class EmojiconReactionType : int32_t {
    Happy = 1,
    Sad = 2,
    Angry = 3,
    Thinking = 4,
    Laughing = 5,
    Crying = 6,
    Bored = 7,
    Surprised = 8,
    Custom1 = 9,
    Custom2 = 10,
};

// The member's name ("Happy"); "Unknown" for a value outside the list.
std::string_view ToString(EmojiconReactionType type);
