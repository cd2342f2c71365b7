#include "engine/tween/TextTyping.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

TEST(TextTypingTest, ComposesTheTypedPrefixAndTheRestOfTheStart) {
    struct Case {
        const char* from;
        const char* to;
        float progress;
        bool richText;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Hello", 0.4f, true, "He"},
        {"", "Hello", 0, true, ""},
        {"", "Hello", 1, true, "Hello"},
        // Tags are units that take no time: leading ones come at once, a closing one as soon
        // as the characters before it are there.
        {"", "<b>Hi</b> you", 0, true, "<b>"},
        {"", "<b>Hi</b> you", 2.0f / 6, true, "<b>Hi</b>"},
        {"", "<color=#ff0000>Hey</color>!", 0.5f, true, "<color=#ff0000>He"},
        {"", "<color=#ff0000>Hey</color>!", 1, true, "<color=#ff0000>Hey</color>!"},
        // Without rich text a tag is plain characters.
        {"", "<b>Hi</b>", 1.0f / 3, false, "<b>"},
        // A '<' that opens no tag is a character.
        {"", "a<b", 2.0f / 3, true, "a<"},
        // The start text gives way character by character, and is gone at the end.
        {"Hello world", "Bye", 1.0f / 11, true, "Bello world"},
        {"Hello world", "Bye", 6.0f / 11, true, "Byeworld"},
        {"Hello world", "Bye", 1, true, "Bye"},
        // A character is a code point, whatever its bytes.
        {"", "h\xC3\xA9llo", 0.4f, true, "h\xC3\xA9"},
    };
    uint32_t rng = 1;
    std::string out;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " at " + std::to_string(c.progress));
        TextTyping::Compose(out, c.from, c.to, c.progress, c.richText, ScrambleMode::None, {}, rng);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(TextTypingTest, ScrambleFillsTheRestWithCharactersOfItsSet) {
    uint32_t rng = 7;
    std::string out;
    TextTyping::Compose(out, "old text", "<b>Score</b>", 0.4f, true, ScrambleMode::Numerals, {},
                        rng);
    ASSERT_EQ(out.size(), std::string("<b>Sc").size() + 3);
    EXPECT_EQ(out.substr(0, 5), "<b>Sc");
    for (char ch : out.substr(5)) EXPECT_TRUE(ch >= '0' && ch <= '9') << out;

    TextTyping::Compose(out, "", "abcd", 0, true, ScrambleMode::Custom, "\xE2\x98\x85", rng);
    EXPECT_EQ(out, "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85") << "whole code points";
}

// A typing tween from the empty text, one character every 0.08 s, as a message bubble uses.
TEST(TextTypingTest, TextTweenTypesOneCharacterAtATime) {
    TweenSystem sys;
    std::string shown;
    const std::string message = "<color=red>Hey</color>!";
    const int characters = TextTyping::VisibleLength(message, true);
    ASSERT_EQ(characters, 4);
    int writes = 0;
    Tween typing = sys.ToText([&]() -> const std::string& { return shown; },
                              [&](const std::string& s) {
                                  shown = s;
                                  ++writes;
                              },
                              message, 0.08f * static_cast<float>(characters))
                       .SetTarget(&shown);
    sys.Update(0.16f);
    EXPECT_EQ(shown, "<color=red>He");
    sys.Update(0.08f);
    EXPECT_EQ(shown, "<color=red>Hey</color>");
    sys.Update(0.1f);
    EXPECT_EQ(shown, message);
    EXPECT_FALSE(typing.IsActive());
    EXPECT_EQ(writes, 3);

    // Stopped by its target, the text stays as typed so far.
    shown = "";
    sys.ToText([&]() -> const std::string& { return shown; },
               [&](const std::string& s) { shown = s; }, "abcd", 0.4f)
        .SetTarget(&shown);
    sys.Update(0.2f);
    EXPECT_EQ(sys.Kill(&shown), 1);
    sys.Update(0.2f);
    EXPECT_EQ(shown, "ab");
}

}  // namespace
}  // namespace engine::tween
