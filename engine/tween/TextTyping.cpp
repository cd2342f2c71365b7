/*
 * Builds the text of a typing tween by walking UTF-8 strings unit by unit. UnitAt decides what a
 * unit is, and the counting, cutting and random picks rest on it, so a change there shifts them
 * together. Compose turns progress into a number of visible characters, cuts the strings with
 * PrefixBytes and, when scrambling, advances the caller's generator, so the filler changes from
 * call to call.
 */
#include "engine/tween/TextTyping.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {
// Length in bytes of the unit starting at `at`: a whole tag (tag = true) or one code point.
size_t UnitAt(std::string_view text, size_t at, bool richText, bool& tag) {
    tag = false;
    if (richText && text[at] == '<') {
        // A tag needs its '>' before another '<'. In "a<b<i>" the first '<' therefore counts as a
        // plain visible character and "<i>" is the tag.
        const size_t close = text.find_first_of("<>", at + 1);
        if (close != std::string_view::npos && text[close] == '>') {
            tag = true;
            return close - at + 1;
        }
    }
    size_t len = 1;
    while (at + len < text.size() && (static_cast<unsigned char>(text[at + len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

// The state 0 is replaced because xorshift maps 0 to itself and would then repeat it forever.
uint32_t Next(uint32_t& state) {  // xorshift32; never left at 0
    uint32_t x = state ? state : 0x6D2B79F5u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return x;
}

constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kNumerals = "0123456789";
constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kMaxCodePoint = 4;
}  // namespace

int TextTyping::VisibleLength(std::string_view text, bool richText) {
    int count = 0;
    bool tag = false;
    for (size_t at = 0; at < text.size();) {
        at += UnitAt(text, at, richText, tag);
        if (!tag) ++count;
    }
    return count;
}

size_t TextTyping::PrefixBytes(std::string_view text, int n, bool richText) {
    int count = 0;
    bool tag = false;
    for (size_t at = 0; at < text.size();) {
        const size_t len = UnitAt(text, at, richText, tag);
        // Tags do not advance count, so those before the next visible character fall into the
        // prefix. For "<b>ab</b>", n = 1 gives 4 bytes, "<b>a", and n = 2 runs to the end and
        // includes "</b>".
        if (!tag && count++ == n) return at;
        at += len;
    }
    return text.size();
}

void TextTyping::Compose(std::string& out, std::string_view from, std::string_view to,
                         float progress, bool richText, ScrambleMode mode,
                         std::string_view customChars, uint32_t& rng) {
    const int total = VisibleLength(to, richText);
    std::string_view pool;
    switch (mode) {
        case ScrambleMode::None:
            break;
        case ScrambleMode::All:
            pool = kAll;
            break;
        case ScrambleMode::Uppercase:
            pool = kUpper;
            break;
        case ScrambleMode::Lowercase:
            pool = kLower;
            break;
        case ScrambleMode::Numerals:
            pool = kNumerals;
            break;
        case ScrambleMode::Custom:
            pool = customChars;
            break;
    }
    // Without scrambling a longer start text takes its own length to give way, so that the
    // end text stands alone exactly at the end.
    const int steps = pool.empty() ? std::max(total, VisibleLength(from, richText)) : total;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // From "Hello" to "Hi" without scrambling there are 5 steps; progress 0.5 gives 2.5, rounded
    // to n = 3, and the result is "Hi" followed by "lo".
    const int n =
        std::clamp(static_cast<int>(std::lround(p * static_cast<float>(steps))), 0, steps);

    // The views passed in must not point into out, which is emptied before they are read.
    out.clear();
    out.append(to.substr(0, PrefixBytes(to, n, richText)));
    // Also taken by Custom with no characters, which thus behaves like None; below, the pool has
    // at least one unit and the modulo is never by 0.
    if (pool.empty()) {
        out.append(from.substr(PrefixBytes(from, n, richText)));
        return;
    }
    // One random code point of the pool for every character still to appear.
    const int poolCount = VisibleLength(pool, false);
    for (int i = n; i < total; ++i) {
        const int k = static_cast<int>(Next(rng) % static_cast<uint32_t>(poolCount));
        const size_t at = PrefixBytes(pool, k, false);
        bool tag = false;
        out.append(pool.substr(at, UnitAt(pool, at, false, tag)));
    }
}

size_t TextTyping::MaxBytes(std::string_view from, std::string_view to) {
    // The end text's prefix plus the larger of two tails: the rest of the start text, or one pool
    // character of up to 4 bytes for each byte of the end text. "Hello" to "Hi" gives 2 + max(5,
    // 8) = 10.
    return to.size() + std::max(from.size(), to.size() * kMaxCodePoint);
}

}  // namespace engine::tween
