/*
 * Generates enum headers into a scratch folder and checks the written text, the returned path and
 * the refusals. The fixture points the static scripts folder at the scratch folder before each
 * test and puts the earlier setting back afterwards, so that one test does not affect the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/ScratchFolder.h"
#include "util/StringArrayToEnum.h"

namespace {

class StringArrayToEnumTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be read before the next line replaces it, or TearDown would restore the scratch
        // path.
        previous_ = StringArrayToEnum::ScriptsFolder();
        StringArrayToEnum::SetScriptsFolder(folder_);
    }
    void TearDown() override { StringArrayToEnum::SetScriptsFolder(previous_); }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Has to be declared before folder_, which is built from it: members are initialised in the
    // order of their declaration.
    engine::testing::ScratchFolder scratch_{"gs-enum"};
    // Not made in advance: generating creates it.
    const std::filesystem::path folder_ = scratch_ / "Scripts";
    std::filesystem::path previous_;
};

TEST_F(StringArrayToEnumTest, EmptyEntriesAreSkippedButKeepTheirIndex) {
    const std::vector<std::string> entries = {"A", "", "C"};
    const auto file = StringArrayToEnum::Generate("Letters", entries, "Generated/Enums");
    EXPECT_EQ(file, folder_ / "Generated/Enums/Letters.h");
    const std::string text = Read(file);
    // C keeps the value 2 although A is the only entry written before it, so an enum value still
    // indexes the source array.
    EXPECT_NE(text.find("enum class Letters {\n    A = 0,\n    C = 2,\n};\n"), std::string::npos)
        << text;
}

TEST_F(StringArrayToEnumTest, TestButtonWritesMyEnum) {
    const std::string text = Read(StringArrayToEnum::Test());
    EXPECT_NE(text.find("enum class MyEnum {\n    Foo = 0,\n    Goo = 1,\n    Hoo = 2,\n};"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "MyEnum.h"));
}

TEST_F(StringArrayToEnumTest, RefusesNamesThatWouldNotCompileOrEscapeTheFolder) {
    const std::vector<std::string> ok = {"A"};
    // Each row breaks a different rule: a leading digit, a blank, a repeated name and a C++
    // keyword.
    const std::vector<std::string> bad[] = {{"9lives"}, {"has space"}, {"A", "A"}, {"int"}};
    for (const auto& entries : bad)
        EXPECT_THROW(StringArrayToEnum::Generate("E", entries), std::invalid_argument);
    EXPECT_THROW(StringArrayToEnum::Generate("../E", ok), std::invalid_argument);
    EXPECT_THROW(StringArrayToEnum::Generate("E", ok, "../outside"), std::invalid_argument);
    EXPECT_THROW(StringArrayToEnum::Generate("E", ok, "/tmp"), std::invalid_argument);
    // The fixture never creates this folder, so its absence shows that names and paths are refused
    // before any directory is made.
    EXPECT_FALSE(std::filesystem::exists(folder_));
}

}  // namespace
