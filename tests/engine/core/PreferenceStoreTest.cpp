/*
 * Runs the file-backed preference store against real files in a scratch folder and checks what is
 * on disk afterwards, usually by opening a second store on the same path. The tests cover values
 * that survive a save, saves that write nothing, damaged files that are set aside, and files that
 * are refused and left in place. Several fork real processes that save, are killed or hold a
 * process id while the parent inspects the folder. Many end by counting the folder's entries,
 * which shows that nothing was renamed or left over.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/core/RegularFile.h"
#include "tests/support/Harness.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    // Has to stay first: members are initialised in the order of their declaration, dir is taken
    // from scratch, and file from dir.
    testing::ScratchFolder scratch{"gs-prefs"};
    const fs::path dir = scratch.path();
    const fs::path file = dir / "prefs.json";
    // Gives the whole content, or an empty string when the file cannot be opened, so a comparison
    // with non-empty text also fails for a missing file.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndKeepTheirTypes) {
    {
        // The inner scope ends this store before the next one opens, so the values checked below
        // can only have come from the file.
        FilePreferenceStore store(file);
        store.SetInt("CurrentLevel", 3);
        // A float with a whole value is the case in which text could lose the type: written as a
        // bare 1, it would look like an int.
        store.SetFloat("Volume", 1.0f);
        store.SetString("FirstRunDate", "12/31/2026 10:00:00");
        store.SetInt("gone", 1);
        // Set and deleted before the save, so the key must never reach the file.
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

// A save that would write the bytes the file holds, untouched since the store read or wrote
// them, leaves the file as it is (the same file, not rewritten); anything else is written: a
// changed value, or a file another writer replaced, changed or removed.
TEST_F(PreferenceStoreTest, ASaveWritesOnlyWhatTheFileDoesNotHoldAlready) {
    // Takes a fresh stamp of the file on each call, so two equal stamps mean the file was not
    // rewritten between them. The check is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    const auto stamp = [&] {
        FileStamp s;
        EXPECT_TRUE(StampOf(file, s));
        return s;
    };
    {
        // The file is written by a store that is gone before the one under test opens, so that one
        // starts from loaded content and not from its own write.
        FilePreferenceStore first(file);
        first.SetInt("IsSoundOn", 1);
        first.Save();
    }
    FilePreferenceStore store(file);
    const FileStamp loaded = stamp();
    store.SetInt("IsSoundOn", 1);  // the value it holds
    store.Save();
    EXPECT_EQ(stamp(), loaded) << "the same bytes were written again";
    // A save that found nothing to write still leaves the store with no changes pending.
    EXPECT_FALSE(store.dirty());

    store.SetInt("IsSoundOn", 0);
    store.Save();
    EXPECT_NE(stamp(), loaded);
    // Read through a new store, so the value comes from disk. The default of -1 tells a missing
    // key from a stored 0.
    EXPECT_EQ(FilePreferenceStore(file).GetInt("IsSoundOn", -1), 0);
    const FileStamp written = stamp();
    store.Save();
    EXPECT_EQ(stamp(), written) << "its own write, saved again";

    struct Meddling {
        const char* what;
        std::function<void()> meddle;
    };
    // The store's own value stays 0 through all three rows, so its memory gives no cause to write.
    // It has to notice that the file is no longer the one it wrote. Each save puts the 0 back,
    // which gives the next row a good file to start from.
    const Meddling others[] = {
        {"replaced",
         [&] {
             FilePreferenceStore other(file);
             other.SetInt("IsSoundOn", 1);
             other.Save();
         }},
        {"changed in place", [&] { std::ofstream(file, std::ios::trunc) << "{}\n"; }},
        {"removed", [&] { fs::remove(file); }},
    };
    for (const Meddling& other : others) {
        SCOPED_TRACE(other.what);
        other.meddle();
        store.Save();
        EXPECT_EQ(FilePreferenceStore(file).GetInt("IsSoundOn", -1), 0);
    }
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideAndDefaultsAreUsed) {
    // Three kinds of damage: text that breaks off, valid JSON whose root is not an object, and a
    // section that is a number instead of an object.
    const char* damaged[] = {"{\"ints\": {\"CurrentLevel\": 2", "[1, 2]", "{\"ints\": 5}"};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        // A fresh folder for each content, so a file set aside in an earlier round cannot be
        // mistaken for this one's.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file) << content;
        testing::LogCapture capture;
        FilePreferenceStore store(file);
        // The first content does name CurrentLevel with a 2 before it breaks off. Nothing from a
        // damaged file may be used, so the default 0 is expected.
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
    // The ints are refused for being out of range, for a fraction, or for being a bool, a string
    // or null. 1e300 is a valid number but too large for a float.
    const Case refused[] = {
        {"ints", "99999999999999"}, {"ints", "-99999999999999"},
        {"ints", "2.75"},           {"ints", "true"},
        {"ints", "1e30"},           {"ints", "\"7\""},
        {"ints", "null"},           {"floats", "1e300"},
        {"floats", "\"x\""},        {"strings", "5"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.section) + " " + c.value);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // For the row "floats", "1e300" this writes {"ints": {"Kept": 3}, "floats": {"Bad": 1e300,
        // "Kept2": 4}}. Kept2 stands beside the bad value in its own section and has the type that
        // section needs, so it must load.
        std::ofstream(file) << "{\"ints\": {\"Kept\": 3}, \"" << c.section
                            << "\": {\"Bad\": " << c.value << ", \"Kept2\": "
                            << (std::string(c.section) == "strings" ? "\"ok\"" : "4") << "}}";
        testing::LogCapture capture;
        FilePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("Bad"));
        EXPECT_EQ(store.GetInt("Bad", -1), -1);
        EXPECT_TRUE(store.HasKey("Kept2"));
        // When the bad value is itself in "ints", the text holds that section twice, and which of
        // the two a parser keeps is not part of this test.
        if (std::string(c.section) != "ints") {
            EXPECT_EQ(store.GetInt("Kept"), 3);
        }
        EXPECT_TRUE(store.setAside().empty()) << "one bad value does not make the file damaged";
        EXPECT_TRUE(capture.Contains("\"Bad\" holds ") && capture.Contains("using its default"));
    }
    // The limits themselves still load.
    std::ofstream(file)
        << R"({"ints": {"Low": -2147483648, "High": 2147483647}, "floats": {"F": 2}})";
    // Opens the file just written over the last row's. Both ends of the int range must load
    // exactly, and a 2 without a decimal point is accepted as a float.
    FilePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Low"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("High"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("F"), 2.0f);
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsRefusedNotTakenForDamaged) {
    // The file's own path becomes a folder, so opening the store there must throw.
    fs::create_directories(file);  // even root cannot read a folder as a file
    try {
        FilePreferenceStore store(file);
        // Reached only if the constructor did not throw.
        ADD_FAILURE() << "a folder was taken for the store";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + ": Is a directory"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(fs::is_directory(file)) << "nothing renamed";
    // The single entry is the planted folder itself, so nothing was set aside next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PreferenceStoreTest, AFileWithoutReadPermissionIsRefusedAndLeftAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permissions";
    std::ofstream(file) << R"({"ints": {"CurrentLevel": 5}})";
    // The permissions go only after the content is written, as the stream could not open the file
    // otherwise.
    fs::permissions(file, fs::perms::none);
    try {
        FilePreferenceStore store(file);
        ADD_FAILURE() << "an unreadable file was taken";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + ": Permission denied"),
                  std::string::npos)
            << e.what();
    }
    // Access has to come back before the content can be compared, because Read would return an
    // empty string without it.
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(Read(file), R"({"ints": {"CurrentLevel": 5}})") << "nothing renamed, nothing written";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PreferenceStoreTest, DamagedFilesSetAsideInOneSecondKeepEveryEarlierOne) {
    std::vector<fs::path> kept;
    // The rounds follow each other so quickly that a name made from the time in seconds alone
    // would repeat, and a later file would replace an earlier one. Reading all three back at the
    // end shows that each has a name of its own.
    for (const char* content : {"first {", "second {", "third {"}) {
        std::ofstream(file) << content;
        testing::LogCapture capture;
        FilePreferenceStore store(file);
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
        // The payload is one letter repeated, so a file put together from two saves would show a
        // second letter or a different length.
        seed.SetString("payload", std::string(20000, 'a'));
        seed.Save();
    }
    // The wait before the kill grows from 2 ms in the first round to 30.5 ms in the last, so the
    // signal lands at different points of the saving.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens its own store and saves without end. It never returns into the test
            // framework, and only the kill stops it.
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
        // Opened after the child has been waited for, so nothing is writing any more. A child
        // killed before its first save leaves the content of the round before, which passes as
        // well.
        FilePreferenceStore after(file);
        ASSERT_TRUE(after.setAside().empty()) << "round " << round << " left a damaged file";
        const std::string payload = after.GetString("payload");
        ASSERT_EQ(payload.size(), 20000u);
        // Searches for the first character that differs from the first one. Finding none means the
        // payload comes from a single save.
        EXPECT_EQ(payload.find_first_not_of(payload[0]), std::string::npos) << "mixed content";
    }
}

// Nodes that are not a regular file of sensible size, put where the store reads: each is
// refused with its reason and left exactly as it was (a link to a device would otherwise feed
// the parser gigabytes, a FIFO would hang the read for ever).
TEST_F(PreferenceStoreTest, AnythingButARegularFileOfSensibleSizeIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        // Puts the node at the path it is given. A plain function pointer is enough because none
        // of the lambdas captures anything.
        void (*plant)(const fs::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "a symbolic link"},
        {"link to /dev/urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
         "a symbolic link"},
        {"link to /dev/full", [](const fs::path& f) { fs::create_symlink("/dev/full", f); },
         "a symbolic link"},
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "a FIFO"},
        {"sparse 2 GiB",
         [](const fs::path& f) {
             std::ofstream(f) << R"({"ints": {"CurrentLevel": 5}})";
             // Extends the file to 2 GiB without writing the data. It still begins with valid
             // preferences, so its size is the reason to refuse it.
             fs::resize_file(f, 2ull << 30);
         },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a planted link itself and not what it points to, so the devices are not touched.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.plant(file);
        // Looks at the node without following it. Otherwise a link would report the type of the
        // device behind it, and a replaced link could go unnoticed.
        const auto before = fs::symlink_status(file).type();
        try {
            FilePreferenceStore store(file);
            ADD_FAILURE() << "taken for the store";
        } catch (const PreferenceStoreError& e) {
            // The message has to carry the path as well as the reason, so that the user can find
            // the node.
            EXPECT_NE(std::string(e.what()).find("cannot read " + file.string() + ": " + c.reason),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(fs::symlink_status(file).type(), before) << "the node is left as it was";
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "nothing set aside";
    }
}

// Whatever another program put at the names a save could write through (the old fixed
// temporary name, the names this process would pick next), a save creates its own file and
// touches none of them.
TEST_F(PreferenceStoreTest, ASaveNeverWritesThroughANodePlantedAtATemporaryName) {
    // The planted links point here, so a save that followed one would overwrite this text.
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "keep me";
    // Forty-one names in all: the fixed one, and those with this process's id and the numbers 0 to
    // 39.
    std::vector<fs::path> planted{dir / "prefs.json.tmp"};
    for (int n = 0; n < 40; ++n)
        planted.push_back(
            dir / ("prefs.json." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp"));
    // Links and FIFOs alternate: the fixed name is a link, number 0 a FIFO, number 1 a link, and
    // so on. Both kinds therefore stand among the first names a save might try.
    for (size_t i = 0; i < planted.size(); ++i) {
        if (i % 2 == 0)
            fs::create_symlink(victim, planted[i]);
        else
            ASSERT_EQ(::mkfifo(planted[i].c_str(), 0644), 0);
    }
    ::alarm(20);  // a save that opened a planted FIFO would wait for a reader for ever
    FilePreferenceStore store(file);
    store.SetInt("CurrentLevel", 4);
    store.Save();
    ::alarm(0);
    EXPECT_EQ(Read(victim), "keep me");
    EXPECT_EQ(FilePreferenceStore(file).GetInt("CurrentLevel"), 4);
    // The status is taken without following links, so this asks whether a save turned the name
    // itself into an ordinary file. It also holds for a name that no longer exists.
    for (const fs::path& p : planted) EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(p))) << p;
}

// Two games on one folder save in turn as fast as they can while a third process reads: every
// save succeeds and every read finds a whole file from one of them.
TEST_F(PreferenceStoreTest, TwoWritersAndAReaderNeverSeeAnEmptyOrPartialFile) {
    {
        // Gives the reader a complete file from its first pass, before either writer has saved.
        FilePreferenceStore seed(file);
        seed.SetInt("CurrentLevel", 1);
        seed.Save();
    }
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit on both paths. Returning would run the rest of the test a
        // second time, and the destruction of the fixture in the child could take the scratch
        // folder from the others.
        if (child == 0) {
            try {
                FilePreferenceStore store(file);
                for (int i = 0; i < 300; ++i) {
                    // Writer 0 stores 2 and writer 1 stores 3, while the seed holds 1, so a reader
                    // must find at least 1.
                    store.SetInt("CurrentLevel", 2 + w);
                    // The length changes with every save, from 4000 up to 33003 characters, so the
                    // two writers keep replacing files of different sizes. All of them stay well
                    // below the reader's limit of 1 MiB.
                    store.SetString("payload",
                                    std::string(4000 + 97 * i, static_cast<char>('a' + i % 26)));
                    store.Save();
                }
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        writers.push_back(child);
    }
    int reads = 0, running = 2;
    std::vector<int> codes;
    while (running > 0) {
        // Each pass reads twice: the raw bytes first, to catch an empty file, and then through a
        // store, which would set a partial file aside as damaged.
        const FileRead read = ReadRegularFile(file, 1 << 20);
        ASSERT_EQ(read.status, FileRead::Status::Read) << read.reason;
        ASSERT_FALSE(read.bytes.empty()) << "read " << reads << " found an empty file";
        testing::LogCapture capture;
        FilePreferenceStore seen(file);
        ASSERT_TRUE(seen.setAside().empty())
            << "read " << reads << " found a damaged file: " << read.bytes.size() << " bytes";
        ASSERT_GE(seen.GetInt("CurrentLevel"), 1);
        ++reads;
        int status = 0;
        // WNOHANG makes this a poll: it returns 0 while no child has finished, and the loop goes
        // on reading. One child is collected in a pass, and the loop ends after the second.
        if (const pid_t done = ::waitpid(-1, &status, WNOHANG); done > 0) {
            --running;
            // A writer ended by a signal has no exit status. It is recorded as 128, so it cannot
            // pass for a success.
            codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
        }
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 0})) << "a save failed";
    // Only the preference file itself may remain after 600 saves.
    const auto leftovers = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(leftovers, 1) << "temporaries left behind";
}

// A file from a newer game may hold what this one cannot read back: it is neither loaded nor
// rewritten in this game's layout.
TEST_F(PreferenceStoreTest, AFileOfANewerVersionIsLeftAsItIs) {
    // Valid JSON with a section this game does not know, so the version is the ground for leaving
    // it alone and not any damage.
    const std::string newer =
        R"({"version": 2, "ints": {"CurrentLevel": 7}, "cloud": {"id": "x"}})";
    std::ofstream(file) << newer;
    testing::LogCapture capture;
    {
        FilePreferenceStore store(file);
        EXPECT_TRUE(store.keptAsItIs());
        EXPECT_FALSE(store.HasKey("CurrentLevel"));
        // A changed value and an explicit save together are still not enough to make the store
        // write over this file.
        store.SetInt("CurrentLevel", 1);
        store.Save();
    }
    EXPECT_EQ(Read(file), newer);
    EXPECT_TRUE(capture.Contains("newer game (version 2"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A writer killed mid-save leaves its temporary; the next store on the folder clears it, but
// never a temporary of a writer that still runs.
TEST_F(PreferenceStoreTest, TemporariesOfKilledWritersAreClearedOthersKept) {
    // This child only waits, so that its process id belongs to a running process while the store
    // opens below.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    // This one exits at once. Waiting for it matters, because an exited child keeps its id until
    // its parent has collected it.
    pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // The owner's process id is part of the name, and the two files differ only in whose id they
    // carry and in the number after it.
    const fs::path live = dir / ("prefs.json." + std::to_string(child) + "-0.tmp");
    const fs::path abandoned = dir / ("prefs.json." + std::to_string(dead) + "-3.tmp");
    std::ofstream(live) << "{";
    std::ofstream(abandoned) << "{";
    { FilePreferenceStore store(file); }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child is gone by now, but the store was opened and closed while it still ran, so its
    // file must have been spared.
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(abandoned));
}

}  // namespace
}  // namespace engine
