// The renderer's program cache in real windows, each with a context of its own: a window that
// finds the cache empty compiles its programs and stores them, the next loads every one and
// draws the same pixels; a damaged file, or a cache that cannot be written, costs a compile and
// nothing else. Needs a display (Xvfb).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

constexpr int kWidth = 540, kHeight = 960;
constexpr int kPrograms = 2;  // solid meshes, the canvas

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
        for (const auto& entry : fs::directory_iterator(cache, error)) files.push_back(entry.path());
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
