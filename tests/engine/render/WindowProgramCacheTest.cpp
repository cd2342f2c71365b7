// The renderer's program cache in real windows, each with a context of its own: a window that
// finds the cache empty compiles its programs and stores them, the next loads every one and
// draws the same pixels; a damaged file, or a cache that cannot be written, costs a compile and
// nothing else. Needs a display (Xvfb).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/Font.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/TestLabel.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::kHeight;
using testing::kWidth;
constexpr int kPrograms = 3;  // solid meshes, the canvas's rounded shapes and its glyphs

class WindowProgramCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }

    // One window with its own context, caching in `cache`: its second frame's pixels, and how
    // many of its programs came from the cache.
    void DrawInNewWindow(const fs::path& cache) {
        // The face's atlas holds the texture name of the context it was drawn in.
        Font::ResetDefault();
        std::unique_ptr<SdlPlatform> platform;
        GS_OPEN_TEST_WINDOW(platform, kWidth, kHeight);
        platform->renderer().SetProgramCache(cache);
        Scene scene;
        scene.GetSystem<RenderSystem>().SetCameraSource([](int w, int h, ViewSetup& view) {
            view.camera = LookAtCamera({0, 2, -10}, {0, 0, 0}, 40, static_cast<float>(w) / h);
            view.background = Color::Hex(0x203040);
            return true;
        });
        SceneObject& box = scene.CreateObject("Box");
        box.AddComponent<MeshRenderer>(MeshBuilder().Box({2, 2, 2}).Build(),
                                       std::make_shared<Material>("Red", Color(0.9f, 0.2f, 0.1f)));
        // A rounded panel with a word on it: shapes and glyphs.
        scene.CreateObject("Panel")
            .AddComponent<TestLabel>("CACHE", Rect{100, 120, 340, 120}, 56.0f)
            .backdrop = Color(0.1f, 0.6f, 0.3f, 0.8f);
        {
            Application app(*platform, scene);
            app.RunFrames(2);
        }
        image_ = platform->renderer().ReadPixels();
        loaded_ = platform->renderer().programsLoaded();
    }
    std::vector<fs::path> Files(const fs::path& cache) const {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(cache, error))
            files.push_back(entry.path());
        return files;
    }

    PixelImage image_;
    int loaded_ = -1;
};

TEST_F(WindowProgramCacheTest, AWindowLoadsWhatTheOneBeforeStoredAndDrawsTheSamePixels) {
    testing::ScratchFolder folder("program-cache");
    const fs::path cache = folder / "programs";
    DrawInNewWindow(cache);
    if (IsSkipped() || HasFatalFailure()) return;
    const PixelImage compiled = image_;
    EXPECT_EQ(loaded_, 0);
    ASSERT_EQ(Files(cache).size(), static_cast<size_t>(kPrograms));

    DrawInNewWindow(cache);
    EXPECT_EQ(loaded_, kPrograms);
    EXPECT_TRUE(image_.rgba == compiled.rgba);
    EXPECT_EQ(Files(cache).size(), static_cast<size_t>(kPrograms));
}

// Each damage on every file: the window compiles and draws as before, and writes the files
// again, which the window after it loads.
TEST_F(WindowProgramCacheTest, ADamagedFileIsCompiledAgainAndWrittenAgain) {
    testing::ScratchFolder folder("program-cache");
    const fs::path cache = folder / "programs";
    DrawInNewWindow(cache);
    if (IsSkipped() || HasFatalFailure()) return;
    const PixelImage compiled = image_;

    struct Damage {
        const char* name;
        void (*apply)(const fs::path& file);
    };
    const Damage damages[] = {
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 100); }},
        // Each file holds the program of the next name along: a whole, valid file that the
        // driver would link, of the wrong sources.
        {"another program's file under its name",
         [](const fs::path& f) {
             std::vector<fs::path> files;
             for (const auto& entry : fs::directory_iterator(f.parent_path()))
                 if (entry.path().extension() == ".glprogram") files.push_back(entry.path());
             std::sort(files.begin(), files.end());
             if (f != files.front()) return;  // the whole round of swaps, once
             const fs::path held = f.parent_path() / "held";
             fs::rename(files.front(), held);
             for (size_t i = 0; i + 1 < files.size(); ++i) fs::rename(files[i + 1], files[i]);
             fs::rename(held, files.back());
         }},
        {"a byte of the driver's binary changed",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekg(static_cast<std::streamoff>(fs::file_size(f) / 2));
             const char byte = static_cast<char>(io.get() ^ 0x5A);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
             io.put(byte);
         }},
        {"another program's header",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(0);
             io.write("NOTMINE!", 8);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        for (const fs::path& file : Files(cache)) damage.apply(file);
        DrawInNewWindow(cache);
        EXPECT_EQ(loaded_, 0);
        EXPECT_TRUE(image_.rgba == compiled.rgba);
        DrawInNewWindow(cache);
        EXPECT_EQ(loaded_, kPrograms);
        EXPECT_TRUE(image_.rgba == compiled.rgba);
    }
}

// Nodes another program put in the cache folder: a FIFO in a program's place is a miss (not a
// read that waits for ever) and stays as it is; links planted at the names a writer might take
// for its temporaries are never written through.
TEST_F(WindowProgramCacheTest, NodesPlantedInTheCacheAreNeitherReadNorWrittenThrough) {
    testing::ScratchFolder folder("program-cache");
    const fs::path cache = folder / "programs";
    DrawInNewWindow(cache);
    if (IsSkipped() || HasFatalFailure()) return;
    const PixelImage compiled = image_;
    const std::vector<fs::path> files = Files(cache);
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    for (const fs::path& file : files) {
        fs::remove(file);
        fs::create_symlink(victim,
                           fs::path(file.string() + "." + std::to_string(::getpid()) + ".part"));
        fs::create_symlink(victim,
                           fs::path(file.string() + "." + std::to_string(::getpid()) + "-0.tmp"));
    }
    DrawInNewWindow(cache);
    EXPECT_EQ(loaded_, 0);
    std::ifstream in(victim);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep me");
    DrawInNewWindow(cache);
    EXPECT_EQ(loaded_, kPrograms) << "the programs were stored under their own names";

    for (const fs::path& file : files) {
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    }
    ::alarm(60);  // a read that opened the FIFO would wait for a writer for ever
    DrawInNewWindow(cache);
    ::alarm(0);
    EXPECT_EQ(loaded_, 0);
    EXPECT_TRUE(image_.rgba == compiled.rgba);
    for (const fs::path& file : files) EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file))) << file;
}

TEST_F(WindowProgramCacheTest, ACacheThatCannotBeWrittenOnlyCostsACompile) {
    DrawInNewWindow({});  // no cache at all
    if (IsSkipped() || HasFatalFailure()) return;
    const PixelImage compiled = image_;
    testing::ScratchFolder folder("program-cache");
    const fs::path cache = folder / "programs";
    std::ofstream(cache) << "a file where the folder would go";
    for (int window = 0; window < 2; ++window) {
        DrawInNewWindow(cache);
        EXPECT_EQ(loaded_, 0);
        EXPECT_TRUE(image_.rgba == compiled.rgba);
    }
    EXPECT_TRUE(fs::is_regular_file(cache));
}

}  // namespace
}  // namespace engine
