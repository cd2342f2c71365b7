#pragma once
// The text a typing tween shows at a given progress: the first n visible characters of the
// end text followed by what remains of the start text after its first n characters, n =
// progress x the longer of the two visible lengths, rounded; so the end text stands alone
// exactly at the end. When scrambling, n counts the end text only and random characters
// stand for those still to come. A visible character is one UTF-8 code point. With rich text, a tag
// such as <color=#f00> or </b> is one unit that takes no time: it appears whole as soon as every
// character before it has appeared.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::tween {

enum class ScrambleMode : uint8_t { None, All, Uppercase, Lowercase, Numerals, Custom };

class TextTyping {
  public:
    static int VisibleLength(std::string_view text, bool richText);
    // Bytes of `text` up to (excluding) its visible character number n + 1, counting from 1;
    // the whole text when it has n characters or fewer.
    static size_t PrefixBytes(std::string_view text, int n, bool richText);

    // Writes into `out`, reusing its capacity. `rng` is the tween's own generator state (the
    // shared game random source is left alone so that seeded runs replay the same).
    static void Compose(std::string& out, std::string_view from, std::string_view to,
                        float progress, bool richText, ScrambleMode mode,
                        std::string_view customChars, uint32_t& rng);

    // The upper bound of Compose's output size, to reserve once at creation.
    static size_t MaxBytes(std::string_view from, std::string_view to);
};

}  // namespace engine::tween
