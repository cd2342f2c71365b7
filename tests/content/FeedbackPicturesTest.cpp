/*
 * Checks the feedback pictures by their pixels: the faces are compared whole with one another, the
 * border is sampled at chosen points. Textures become top-to-bottom images for sampling and for
 * writing PNGs. When GS_DUMP_PICTURES names a directory, the same tests also write the pictures
 * there to be looked at.
 */
#include "content/feedback/FeedbackPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/render/PixelImage.h"

namespace content {
namespace {

engine::PixelImage ToImage(const engine::Texture& texture) {
    engine::PixelImage image;
    image.width = texture.width();
    image.height = texture.height();
    image.rgba.resize(texture.pixels().size());
    const size_t row = static_cast<size_t>(image.width) * 4;
    // In a picture 4 rows high, image row 0 is copied from texture row 3.
    for (int y = 0; y < image.height; ++y)  // textures keep rows bottom to top
        std::copy_n(texture.pixels().data() + (image.height - 1 - y) * row, row,
                    image.rgba.data() + y * row);
    return image;
}

TEST(FeedbackPicturesTest, EveryReactionHasItsOwnFace) {
    // Keyed by the whole pixel buffer, so two identical faces collapse into one entry and leave
    // the set smaller than the count.
    std::set<std::vector<uint8_t>> faces;
    size_t count = 0;
    for (const EmojiGroup& group : FeedbackPictures::AllFaces(1)) {
        SCOPED_TRACE(std::string(ToString(group.type)));
        ASSERT_FALSE(group.sprites.empty());
        for (const engine::Sprite& sprite : group.sprites) {
            ASSERT_NE(sprite.texture, nullptr);
            faces.insert(sprite.texture->pixels());
            ++count;
            // The running count in the file name keeps two faces of one reaction from overwriting
            // each other.
            if (const char* dir = std::getenv("GS_DUMP_PICTURES"))
                ToImage(*sprite.texture)
                    .WritePng(std::string(dir) + "/" + std::string(ToString(group.type)) +
                              std::to_string(count) + ".png");
        }
    }
    EXPECT_EQ(count, 11u) << "ten reactions, two faces for Happy";
    EXPECT_EQ(faces.size(), count) << "no two faces alike";
}

TEST(FeedbackPicturesTest, TheBorderIsClearInTheMiddleAndRedAtTheEdges) {
    const engine::PixelImage border = ToImage(*FeedbackPictures::Border());
    EXPECT_EQ(border.At(border.width / 2, border.height / 2).a, 0);
    // Column 1 at half height lies just inside the left edge. It must be more than half opaque,
    // 150 of 255, as well as strongly red, since a clear pixel could hold red unseen.
    EXPECT_GT(border.At(1, border.height / 2).a, 150);
    EXPECT_GT(border.At(1, border.height / 2).r, 200);
    if (const char* dir = std::getenv("GS_DUMP_PICTURES")) {
        border.WritePng(std::string(dir) + "/border.png");
        ToImage(*FeedbackPictures::Bubble()).WritePng(std::string(dir) + "/bubble.png");
        ToImage(*FeedbackPictures::Hand()).WritePng(std::string(dir) + "/hand.png");
        ToImage(*FeedbackPictures::Outline()).WritePng(std::string(dir) + "/outline.png");
        ToImage(*FeedbackPictures::Coin()).WritePng(std::string(dir) + "/coin.png");
    }
}

}  // namespace
}  // namespace content
