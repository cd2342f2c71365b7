#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/core/FloatChars.h"

namespace engine {

namespace {
bool Hex(std::string_view digits, Color& out) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    if (digits.size() == 6) value = (value << 8) | 0xFF;
    out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
           ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
    return true;
}

bool Number(std::string_view digits, float& out) {
    if (digits.empty()) return false;
    const auto [end, error] = FloatFromChars(digits.data(), digits.data() + digits.size(), out);
    return error == std::errc() && end == digits.data() + digits.size() && out > 0;
}

struct Style {
    int bold = 0;  // depth of open <b>
    std::vector<Color> colors;
    std::vector<float> sizes;

    TextRun Run(uint32_t start) const {
        TextRun r;
        r.start = start;
        r.bold = bold > 0;
        r.hasColor = !colors.empty();
        if (r.hasColor) r.color = colors.back();
        r.size = sizes.empty() ? 0 : sizes.back();
        return r;
    }
};

// Applies the tag `tag` (without the angle brackets); false when it is not one of ours.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") return ++style.bold, true;
    if (tag == "/b") return style.bold > 0 ? (--style.bold, true) : false;
    if (tag == "/color") return !style.colors.empty() ? (style.colors.pop_back(), true) : false;
    if (tag == "/size") return !style.sizes.empty() ? (style.sizes.pop_back(), true) : false;
    if (tag.starts_with("color=#")) {
        Color c;
        if (!Hex(tag.substr(7), c)) return false;
        style.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        float size = 0;
        if (!Number(tag.substr(5), size)) return false;
        style.sizes.push_back(size);
        return true;
    }
    return false;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.bold == b.bold && a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) &&
           a.size == b.size;
}
}  // namespace

void RichText::Parse(std::string_view source, std::string& plain, std::vector<TextRun>& runs) {
    plain.clear();
    runs.clear();
    // The tag stacks, one set per thread, keep their capacity from call to call: a text
    // reparsed every frame, as a typing tween does, allocates nothing.
    thread_local Style style;
    style.bold = 0;
    style.colors.clear();
    style.sizes.clear();
    TextRun current = style.Run(0);
    auto close = [&] {
        current.length = static_cast<uint32_t>(plain.size()) - current.start;
        if (current.length == 0) return;
        if (!runs.empty() && SameStyle(runs.back(), current)) {
            runs.back().length += current.length;
        } else {
            runs.push_back(current);
        }
    };
    for (size_t i = 0; i < source.size();) {
        if (source[i] == '<') {
            const size_t end = source.find('>', i + 1);
            if (end != std::string_view::npos) {
                // ApplyTag changes the style only for a tag of ours; `current` still holds
                // the style the stretch so far was written in.
                if (ApplyTag(source.substr(i + 1, end - i - 1), style)) {
                    close();
                    current = style.Run(static_cast<uint32_t>(plain.size()));
                    i = end + 1;
                    continue;
                }
            }
        }
        plain.push_back(source[i++]);
    }
    close();
}

}  // namespace engine
