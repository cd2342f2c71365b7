/*
 * Checks how a dictionary of named states becomes one line of text and back. Each entry is written
 * as name, "!", value and ";", in insertion order, and an absent value becomes "Nil". Reading
 * skips empty entries but does not turn "Nil" back into an absent value, so the two directions are
 * not exact inverses.
 */
#include <gtest/gtest.h>

#include "toolkit/Errors.h"
#include "toolkit/Serializer.h"

using TarnGames::FormatError;
using TarnGames::Serialization::Serializer;
using TarnGames::Serialization::StatesDictionary;

namespace {

TEST(Serializer, StoredTextKeepsTheStatesOrderAndWritesAbsentAsNil) {
    StatesDictionary states;
    states.Add("_b", "2");
    states.Add("_a", std::nullopt);
    states.Add("_empty", "");
    EXPECT_EQ(Serializer::GetSerializableStringFromStatesDictionary(states),
              "_b!2;_a!Nil;_empty!;");
    EXPECT_EQ(Serializer::GetSerializableStringFromStatesDictionary({}), "");
}

TEST(Serializer, ParsingTable) {
    struct Row {
        const char* text;
        std::vector<std::pair<std::string, std::string>> states;
    };
    const Row rows[] = {
        {"", {}},
        {";;;", {}},
        {"_a!1;_b!;", {{"_a", "1"}, {"_b", ""}}},
        {"_a!1", {{"_a", "1"}}},  // no final ";"
        {";_a!1;;_b!2;", {{"_a", "1"}, {"_b", "2"}}},
        {"_a!1!2;", {{"_a", "1"}}},  // a further "!" cuts the value short
        {"!x;", {{"", "x"}}},
        {"_s!Nil;", {{"_s", "Nil"}}},  // the text stays as stored; readers decide
    };
    for (const Row& row : rows) {
        // The expected dictionary is filled in row order through the same Add that callers use.
        StatesDictionary expected;
        for (const auto& [name, value] : row.states) expected.Add(name, value);
        EXPECT_EQ(Serializer::GetStateDictinaryFromSerializableString(row.text), expected)
            << row.text;
    }
}

TEST(Serializer, MalformedStoredTextIsAnError) {
    // An entry without "!" has no value to take, and a repeated name is refused rather than
    // overwritten; both raise FormatError.
    EXPECT_THROW(Serializer::GetStateDictinaryFromSerializableString("_a!1;_b;"), FormatError);
    EXPECT_THROW(Serializer::GetStateDictinaryFromSerializableString("_a!1;_a!2;"), FormatError);
}

}  // namespace
