/*
 * Gives reactions readable names; EmojiconTooltip puts them in its duplicate-group warning.
 */
#include "ui/EmojiconReactionType.h"

std::string_view ToString(EmojiconReactionType type) {
    // Without a default label, compilers can warn when a new reaction has no case here.
    switch (type) {
        case EmojiconReactionType::Happy:
            return "Happy";
        case EmojiconReactionType::Sad:
            return "Sad";
        case EmojiconReactionType::Angry:
            return "Angry";
        case EmojiconReactionType::Thinking:
            return "Thinking";
        case EmojiconReactionType::Laughing:
            return "Laughing";
        case EmojiconReactionType::Crying:
            return "Crying";
        case EmojiconReactionType::Bored:
            return "Bored";
        case EmojiconReactionType::Surprised:
            return "Surprised";
        case EmojiconReactionType::Custom1:
            return "Custom1";
        case EmojiconReactionType::Custom2:
            return "Custom2";
    }
    // Reached by a number cast to the enum that matches no member, such as 0 or 11.
    return "Unknown";
}
