#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
    FilePreferenceStore again(file);
    EXPECT_EQ(again.GetInt("CurrentLevel"), 3);
    EXPECT_EQ(again.GetFloat("Volume"), 1.0f);
    EXPECT_EQ(again.GetInt("Volume", -1), -1) << "a float is not an int";
    EXPECT_EQ(again.GetString("FirstRunDate"), "12/31/2026 10:00:00");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("missing", 7), 7);
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideAndDefaultsAreUsed) {
    const char* damaged[] = {"{\"ints\": {\"CurrentLevel\": 2", "[1, 2]", "{\"ints\": {\"a\": \"text\"}}",
                             "{\"ints\": 5}"};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file) << content;
        testing::LogCapture capture;
        FilePreferenceStore store(file);
        EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
        ASSERT_FALSE(store.setAside().empty());
        EXPECT_EQ(Read(store.setAside()), content) << "the damaged file is kept, not overwritten";
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(capture.Contains("damaged"));
    }
}

TEST_F(PreferenceStoreTest, AKilledSaverLeavesTheOldOrTheNewContentNeverAMix) {
    {
        FilePreferenceStore seed(file);
        seed.SetString("payload", std::string(20000, 'a'));
        seed.Save();
    }
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePreferenceStore store(file);
            for (int i = 0;; ++i) {
                store.SetString("payload", std::string(20000, static_cast<char>('a' + i % 26)));
                store.SetInt("round", i);
                store.Save();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 1500));
        ::kill(child, SIGKILL);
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
