/*
 * Saves, damages and reloads a preference file in a scratch folder and checks what the store makes
 * of it. The store loads in its constructor, so a test puts the file in place first, then
 * constructs the store and looks at its values, at setAside() and at the folder. Trouble comes in
 * three grades: a bad value reads as its default while the rest loads, a file with broken
 * structure is moved aside, and a file that cannot be read throws with nothing moved. The last
 * test kills a saving process to check that a save is all or nothing.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/PreferenceStore.h"
#include "tests/support/Harness.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // These three members are initialised in the order they are declared, each from the one
    // before, so the order must stay.
    testing::ScratchFolder scratch{"gs-prefs"};
    const fs::path dir = scratch.path();
    const fs::path file = dir / "prefs.json";
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndKeepTheirTypes) {
    {
        FilePreferenceStore store(file);
        store.SetInt("CurrentLevel", 3);
        store.SetFloat("Volume", 1.0f);
        store.SetString("FirstRunDate", "12/31/2026 10:00:00");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.Save();
    }
    // The first store is gone by now, so these values can only come from the file.
    FilePreferenceStore again(file);
    EXPECT_EQ(again.GetInt("CurrentLevel"), 3);
    EXPECT_EQ(again.GetFloat("Volume"), 1.0f);
    // Values are filed by type, so asking for an int under a float's key finds nothing and gives
    // the default passed in.
    EXPECT_EQ(again.GetInt("Volume", -1), -1) << "a float is not an int";
    EXPECT_EQ(again.GetString("FirstRunDate"), "12/31/2026 10:00:00");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("missing", 7), 7);
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideAndDefaultsAreUsed) {
    // Three kinds of damage: JSON cut off midway, valid JSON that is not an object, and an object
    // whose section is not one.
    const char* damaged[] = {"{\"ints\": {\"CurrentLevel\": 2", "[1, 2]", "{\"ints\": 5}"};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store opens it.
        std::ofstream(file) << content;
        // Has to exist before the store, because the message is logged during construction.
        testing::LogCapture capture;
        FilePreferenceStore store(file);
        // The first sample does contain a 2 for this key; nothing is salvaged from a damaged file.
        EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
        ASSERT_FALSE(store.setAside().empty());
        EXPECT_EQ(Read(store.setAside()), content) << "the damaged file is kept, not overwritten";
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(capture.Contains("damaged"));
    }
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongTypeOrRangeReadsAsTheDefaultAndTheRestLoads) {
    struct Case {
        const char* section;
        const char* value;
    };
    // The integers are out of range, fractional or of another type. 1e300 is a valid double but
    // exceeds a float, whose limit is about 3.4e38.
    const Case refused[] = {
        {"ints", "99999999999999"}, {"ints", "-99999999999999"}, {"ints", "2.75"}, {"ints", "true"},
        {"ints", "1e30"},           {"ints", "\"7\""},           {"ints", "null"}, {"floats", "1e300"},
        {"floats", "\"x\""},        {"strings", "5"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.section) + " " + c.value);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // For the first "floats" row this writes {"ints": {"Kept": 3}, "floats": {"Bad": 1e300,
        // "Kept2": 4}}.
        std::ofstream(file) << "{\"ints\": {\"Kept\": 3}, \"" << c.section << "\": {\"Bad\": " << c.value
                            << ", \"Kept2\": " << (std::string(c.section) == "strings" ? "\"ok\"" : "4") << "}}";
        testing::LogCapture capture;
        FilePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("Bad"));
        EXPECT_EQ(store.GetInt("Bad", -1), -1);
        EXPECT_TRUE(store.HasKey("Kept2"));
        // In an "ints" row the file names that section twice, so whether "Kept" survives depends
        // on how repeated keys are treated; it is not checked there.
        if (std::string(c.section) != "ints") {
            EXPECT_EQ(store.GetInt("Kept"), 3);
        }
        EXPECT_TRUE(store.setAside().empty()) << "one bad value does not make the file damaged";
        EXPECT_TRUE(capture.Contains("\"Bad\" holds ") && capture.Contains("using its default"));
    }
    // The limits themselves still load.
    std::ofstream(file) << R"({"ints": {"Low": -2147483648, "High": 2147483647}, "floats": {"F": 2}})";
    FilePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("High"), std::numeric_limits<int>::max());
    // A number written without a fraction is still accepted as a float.
    EXPECT_EQ(store.GetFloat("F"), 2.0f);
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsRefusedNotTakenForDamaged) {
    fs::create_directories(file);  // even root cannot read a folder as a file
    try {
        FilePreferenceStore store(file);
        ADD_FAILURE() << "a folder was taken for the store";
    } catch (const PreferenceStoreError& e) {
        // The message must name the file and carry the system's own reason.
        EXPECT_NE(std::string(e.what()).find(file.string() + ": Is a directory"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(file)) << "nothing renamed";
    // One entry in the folder means that no renamed copy or temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PreferenceStoreTest, AFileWithoutReadPermissionIsRefusedAndLeftAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permissions";
    std::ofstream(file) << R"({"ints": {"CurrentLevel": 5}})";
    fs::permissions(file, fs::perms::none);
    try {
        FilePreferenceStore store(file);
        ADD_FAILURE() << "an unreadable file was taken";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + ": Permission denied"), std::string::npos) << e.what();
    }
    // Permission has to come back before the test itself can read the content for comparison.
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(Read(file), R"({"ints": {"CurrentLevel": 5}})") << "nothing renamed, nothing written";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PreferenceStoreTest, DamagedFilesSetAsideInOneSecondKeepEveryEarlierOne) {
    std::vector<fs::path> kept;
    for (const char* content : {"first {", "second {", "third {"}) {
        std::ofstream(file) << content;
        testing::LogCapture capture;
        FilePreferenceStore store(file);
        // Construction moves the file away, so each round writes a fresh one. If two rounds chose
        // the same name, an earlier path would now show later content.
        kept.push_back(store.setAside());
    }
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(Read(kept[0]), "first {");
    EXPECT_EQ(Read(kept[1]), "second {");
    EXPECT_EQ(Read(kept[2]), "third {");
}

TEST_F(PreferenceStoreTest, AKilledSaverLeavesTheOldOrTheNewContentNeverAMix) {
    {
        FilePreferenceStore seed(file);
        // One repeated letter makes a mix visible: any second letter in the payload means that two
        // saves ran together.
        seed.SetString("payload", std::string(20000, 'a'));
        seed.Save();
    }
    // The wait before the kill grows from 2 ms to 30.5 ms over the rounds, so the signal lands at
    // different moments of the saving.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child stays in this loop until it is killed, so it never returns into the test
            // runner.
            FilePreferenceStore store(file);
            for (int i = 0;; ++i) {
                store.SetString("payload", std::string(20000, static_cast<char>('a' + i % 26)));
                store.SetInt("round", i);
                store.Save();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 1500));
        ::kill(child, SIGKILL);
        // The child is reaped before the file is opened, so no write can still be under way during
        // the check.
        int status = 0;
        ::waitpid(child, &status, 0);
        FilePreferenceStore after(file);
        ASSERT_TRUE(after.setAside().empty()) << "round " << round << " left a damaged file";
        const std::string payload = after.GetString("payload");
        ASSERT_EQ(payload.size(), 20000u);
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos) << "mixed content";
    }
}

}  // namespace
}  // namespace engine
