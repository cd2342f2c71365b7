// Screenshots are written beside their target and renamed into place; two programs writing the
// same path at once (parallel test runs, a script and a user) must both succeed and leave a
// whole picture.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each byte takes the shade, alpha included: Filled(7, 5, 200) holds 7 * 5 * 4 = 140 bytes of 200.
// The cast comes first so that the product is worked out in size_t and not in int.
PixelImage Filled(int width, int height, uint8_t shade) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, shade);
    return image;
}

class PixelImageTest : public ::testing::Test {
  protected:
    testing::ScratchFolder scratch_{"gs-png"};
    // A reference into scratch_, so scratch_ must stay declared above it: members are initialised
    // in the order they are declared.
    const fs::path& dir_ = scratch_.path();
};

TEST_F(PixelImageTest, WrittenPictureReadsBackWithItsSizeAndPixels) {
    const fs::path file = dir_ / "a.png";
    ASSERT_TRUE(Filled(7, 5, 200).WritePng(file.string()));
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(pixels[0], 200);
    stbi_image_free(pixels);
    // Counts the entries of the folder, which must be a.png alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(PixelImageTest, TwoProcessesWritingOnePathBothSucceed) {
    const fs::path file = dir_ / "shared.png";
    const PixelImage image = Filled(256, 256, 90);
    constexpr int kRounds = 60;
    // Both processes go on from here with the same image and path, the child with its own copy of
    // memory.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failures = 0;
        // Failures are counted and not asserted, because the child's gtest results would never
        // reach the parent; its exit status carries the verdict.
        for (int i = 0; i < kRounds; ++i) failures += image.WritePng(file.string()) ? 0 : 1;
        ::_exit(failures == 0 ? 0 : 1);
    }
    int failures = 0;
    // The parent starts its rounds before it waits for the child, so that the two can overlap.
    for (int i = 0; i < kRounds; ++i) failures += image.WritePng(file.string()) ? 0 : 1;
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(failures, 0);
    // The exit status means something only after a normal exit; a child killed by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other writer failed";
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "the picture left behind is whole";
    EXPECT_EQ(w, 256);
    stbi_image_free(pixels);
}

TEST_F(PixelImageTest, AnEmptyImageOrAnUnwritableFolderIsRefused) {
    EXPECT_FALSE(PixelImage{}.WritePng((dir_ / "empty.png").string()));
    // This image has pixels, so the refusal comes from the folder, which was never created.
    EXPECT_FALSE(Filled(2, 2, 0).WritePng((dir_ / "missing" / "a.png").string()));
}

}  // namespace
}  // namespace engine
