// The canvas renderer, without GL: what it puts in the canvas batch for the canvases of a scene,
// item by item in drawing order, with their rectangles, colours, fills, turns and text runs.
#include "engine/ui/CanvasRenderer.h"

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// One quad of the batch: four vertices.
struct Quad {
    // Axis-aligned bounds in pixels; for a turned item they enclose the turned corners.
    Rect extent;
    Color color;
    float radius;
    // 0 for a plain shape, 1 for a glyph and 2 for a textured image, as the tests below expect.
    float kind;
};

// Tests place elements in canvas units, step the game, then call Build and compare the quads in
// pixels. The batch keeps the result of the last Build, so draw commands and raw vertices can be
// read after it.
class CanvasRendererTest : public UiFixture {
  protected:
    // The base fixture is constructed first, so its game already exists here. The scene owns the
    // renderer; the fixture only keeps a reference.
    CanvasRendererTest()
        : renderer(game.scene().CreateObject("Renderer").AddComponent<CanvasRenderer>()) {}

    // Empties the batch before filling it, so each call returns one frame's quads and nothing from
    // an earlier call. The 540 x 960 target makes one canvas unit half a pixel.
    std::vector<Quad> Build() {
        batch.Clear();
        renderer.BuildCanvas(batch, 540, 960);
        std::vector<Quad> quads;
        const auto& v = batch.vertices();
        // Adding 3 to i, rather than taking 3 from the unsigned size, keeps an empty batch from
        // wrapping round to a huge limit.
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            // The bounds grow over all four vertices because a turned quad's first vertex need not
            // be its lowest corner.
            float x0 = v[i].x, y0 = v[i].y, x1 = x0, y1 = y0;
            for (size_t k = i; k < i + 4; ++k) {
                x0 = std::min(x0, v[k].x), y0 = std::min(y0, v[k].y);
                x1 = std::max(x1, v[k].x), y1 = std::max(y1, v[k].y);
            }
            // Colour, radius and kind are read from the first vertex and stand for the whole quad.
            quads.push_back({{x0, y0, x1 - x0, y1 - y0},
                             {v[i].r, v[i].g, v[i].b, v[i].a},
                             v[i].radius,
                             v[i].kind});
        }
        return quads;
    }
    Image& Painted(const std::string& name, Vector2 at, Vector2 size, Color color,
                   SceneObject* parent = nullptr) {
        Image& image = *Element(name, at, size, parent).GetComponent<Image>();
        image.SetColor(color);
        return image;
    }
    static void ExpectRect(const Rect& r, Rect expected) {
        EXPECT_NEAR(r.x, expected.x, 1e-3f);
        EXPECT_NEAR(r.y, expected.y, 1e-3f);
        EXPECT_NEAR(r.width, expected.width, 1e-3f);
        EXPECT_NEAR(r.height, expected.height, 1e-3f);
    }

    CanvasRenderer& renderer;
    CanvasBatch batch;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(CanvasRendererTest, EmitsTheItemsInDrawingOrderWithTheirRectanglesAndColours) {
    // Half scale: 2 canvas units per pixel, (0, 0) from the centre is pixel (270, 480).
    Image& back = Painted("Back", {0, 0}, {400, 200}, kRed);
    back.SetCornerRadius(40);
    Painted("Front", {100, 0}, {100, 100}, kGreen, &back.gameObject());
    // Alpha 0 yields no quad at all, which is why five images give the four quads expected below.
    Painted("Invisible", {0, 0}, {1080, 1920}, Color{1, 1, 1, 0});  // catches presses only
    Image& bar = Painted("Bar", {0, -300}, {200, 40}, kBlue);
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.25f);
    // A canvas enabled later draws later; its order puts it on top whatever its place.
    SceneObject& overlayRoot = game.scene().CreateObject("Overlay");
    // This canvas holds the last quad expected below, behind the three from the fixture's canvas.
    overlayRoot.AddComponent<Canvas>().SetSortingOrder(5);
    SceneObject& top = game.scene().CreateObject("Top", &overlayRoot.transform());
    top.AddComponent<RectTransform>().SetSizeDelta({20, 20});
    top.AddComponent<Image>().SetColor(Color::White());
    game.Step();

    const std::vector<Quad> quads = Build();
    ASSERT_EQ(quads.size(), 4u);
    // 400 x 200 units become 200 x 100 pixels, and half of that taken from the centre (270, 480)
    // gives the corner (170, 430).
    ExpectRect(quads[0].extent, {170, 430, 200, 100});
    EXPECT_EQ(quads[0].color, kRed);
    EXPECT_FLOAT_EQ(quads[0].radius, 20) << "corner radius in pixels";
    // The child's offset counts from its parent's centre: 100 units are 50 pixels, so its centre
    // is (320, 480) and its corner 25 less on both axes.
    ExpectRect(quads[1].extent, {295, 455, 50, 50});
    EXPECT_EQ(quads[1].color, kGreen);
    // y grows upwards: -300 units put the centre at 480 - 150 = 330. The full width is 100 pixels,
    // and a quarter of it is 25.
    ExpectRect(quads[2].extent, {220, 320, 25, 20});  // filled to a quarter from the left
    EXPECT_EQ(quads[2].color, kBlue);
    ExpectRect(quads[3].extent, {265, 475, 10, 10});
    // The rounded back, then the plain shapes after it, which share one draw call.
    ASSERT_EQ(batch.commands().size(), 2u);
    EXPECT_EQ(batch.commands()[0].indexCount, 6u);
    // Three quads of six indices each: the child, the bar and the overlay's square, joined even
    // though they come from two canvases.
    EXPECT_EQ(batch.commands()[1].indexCount, 18u) << "plain shapes share one draw call";
}

TEST_F(CanvasRendererTest, TurnedItemsTurnAboutTheirPivotWithTheirShape) {
    Image& arrow = Painted("Arrow", {100, 0}, {200, 40}, kRed);
    arrow.SetCornerRadius(20);
    arrow.transform().SetLocalEulerAngles({0, 0, 90});
    game.Step();

    const std::vector<Quad> quads = Build();
    ASSERT_EQ(quads.size(), 1u);
    // 100 x 20 pixels about its centre (320, 480), stood on end.
    ExpectRect(quads[0].extent, {310, 430, 20, 100});
    // The local coordinates stay at half of the unturned 100 x 20 pixels; only the vertex
    // positions turn. Rounded corners would come out wrong if these turned as well.
    for (const CanvasVertex& v : batch.vertices()) {
        EXPECT_NEAR(std::abs(v.localX), 50, 1e-3f) << "the shape keeps its own frame";
        EXPECT_NEAR(std::abs(v.localY), 10, 1e-3f);
    }
    // Every corner lies on the turned rectangle that the pointer tests use too.
    const CanvasDrawItem& item = canvas->items().at(0);
    // Each corner is moved 0.01 pixel towards the centre (320, 480), since rounding could put a
    // point exactly on the edge just outside.
    for (const CanvasVertex& v : batch.vertices())
        EXPECT_TRUE(item.Contains(
            {v.x + (v.x > 320 ? -0.01f : 0.01f), v.y + (v.y > 480 ? -0.01f : 0.01f)}));
}

TEST_F(CanvasRendererTest, TextsDrawTheirRunsWithTheirOwnColoursAfterTheShapesBeforeThem) {
    FontPtr font = Font::Default();
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    renderer.SetFonts(font, nullptr);
    Painted("Card", {0, 0}, {600, 200}, kBlue);
    SceneObject& label = game.scene().CreateObject("Label", &canvas->transform());
    label.AddComponent<RectTransform>().SetSizeDelta({600, 200});
    Text& text = label.AddComponent<Text>();
    text.SetText("ab<color=#ff0000>cd</color>");
    text.SetFontSize(60);
    text.SetColor(Color::White());
    // Added after the text so that a plain shape has to be drawn on top of the glyphs.
    Painted("Badge", {0, 0}, {20, 20}, kGreen);
    game.Step();

    const std::vector<Quad> quads = Build();
    ASSERT_EQ(quads.size(), 6u);  // card, four glyphs, badge
    EXPECT_EQ(quads[0].color, kBlue);
    const Color expected[] = {Color::White(), Color::White(), kRed, kRed};
    for (int i = 0; i < 4; ++i) {
        // Glyph i sits at index i + 1 because the card comes first, so quads[i] in the check below
        // is the glyph to its left.
        const Quad& glyph = quads[static_cast<size_t>(i) + 1];
        EXPECT_EQ(glyph.kind, 1.0f) << "a glyph";
        EXPECT_EQ(glyph.color, expected[i]);
        EXPECT_LT(glyph.extent.height, 30.5f) << "60 units: 30 pixels a line";
        if (i > 0) {
            EXPECT_GT(glyph.extent.x, quads[static_cast<size_t>(i)].extent.x);
        }
    }
    EXPECT_EQ(quads[5].color, kGreen);
    // Card, glyphs and badge: the badge cannot join the card's command without being drawn before
    // the text.
    ASSERT_EQ(batch.commands().size(), 3u);
    EXPECT_EQ(batch.commands()[1].texture, &font->atlas());

    // Texts fading with their element fade their coloured runs too.
    text.SetColor({1, 1, 1, 0.5f});
    game.Step();
    // Quad 3 is the "c", the first red glyph. Its markup gives no alpha, so the 0.5 can only come
    // from the text's own colour.
    EXPECT_FLOAT_EQ(Build()[3].color.a, 0.5f);
}

TEST_F(CanvasRendererTest, ASpriteDrawsItsRegisteredTextureAndAnUnknownOneItsShape) {
    auto texture = std::make_shared<Texture>(1, 1, TextureFormat::RGBA8,
                                             std::vector<uint8_t>{255, 255, 255, 255});
    renderer.SetSprite("Star", texture);
    Painted("Known", {0, 0}, {100, 100}, kRed).SetSprite("Star");
    // No texture is registered under this name, so the image falls back to a plain shape in its
    // colour instead of vanishing.
    Painted("Unknown", {0, 0}, {100, 100}, kGreen).SetSprite("Moon");
    game.Step();

    const std::vector<Quad> quads = Build();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].kind, 2.0f) << "an image";
    EXPECT_EQ(quads[1].kind, 0.0f) << "a shape";
    ASSERT_EQ(batch.commands().size(), 2u);
    EXPECT_EQ(batch.commands()[0].texture, texture.get());
}

TEST_F(CanvasRendererTest, ASpritePaintedOnDemandIsPaintedOnceAtTheFirstFrameThatDrawsIt) {
    auto texture = std::make_shared<Texture>(1, 1, TextureFormat::RGBA8,
                                             std::vector<uint8_t>{255, 255, 255, 255});
    int painted = 0;
    // The explicit std::function type picks the overload that takes a painter. The lambda captures
    // locals by reference, so it must not run once the test body has ended.
    renderer.SetSprite("Hand", std::function<TexturePtr()>([&] {
                           ++painted;
                           return texture;
                       }));
    Image& hand = Painted("Hand", {0, 0}, {100, 100}, kRed);
    hand.SetSprite("Hand");
    hand.gameObject().SetActive(false);
    game.Step();
    EXPECT_TRUE(Build().empty());
    EXPECT_EQ(painted, 0) << "nothing drew it yet";

    hand.gameObject().SetActive(true);
    game.Step();
    // Two builds without a step between them: the first paints the sprite, and the second has to
    // reuse that texture.
    for (int frame = 0; frame < 2; ++frame) {
        const std::vector<Quad> quads = Build();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].kind, 2.0f) << "an image, never the plain shape";
        EXPECT_EQ(batch.commands()[0].texture, texture.get());
    }
    EXPECT_EQ(painted, 1);

    // Set again with a texture, the sprite draws that one and is never painted again.
    auto other =
        std::make_shared<Texture>(1, 1, TextureFormat::RGBA8, std::vector<uint8_t>{0, 0, 0, 255});
    renderer.SetSprite("Hand", other);
    // No step is needed before this build, because only the renderer's sprite changed and the
    // scene did not.
    Build();
    EXPECT_EQ(batch.commands()[0].texture, other.get());
    EXPECT_EQ(painted, 1);
}

}  // namespace
}  // namespace engine::testing
