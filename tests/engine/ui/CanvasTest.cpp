/*
 * Checks the canvas from screen size to draw list: how it picks a scale, turns anchors, pivots and
 * sizes into pixel rectangles, and fills the items a renderer reads. It also checks the rich text
 * parser whose runs end up in text items. Canvas tests build elements in units of a 1080 x 1920
 * reference, lay them out by stepping the game or forcing an update, then compare pixels on a
 * screen that starts at 540 x 960, so at half scale. Tables of steps near the end share one scene:
 * each row starts from what the rows before it left, so their order matters.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class CanvasTest : public UiFixture {
  protected:
    // Forces a layout first, so the rectangle reflects setters called just before without stepping
    // a frame. The object must exist and carry a RectTransform, since both lookups are
    // dereferenced unchecked.
    Rect ScreenRectOf(const char* name) {
        Canvas::ForceUpdateCanvases();
        return game.scene().FindObject(name)->GetComponent<RectTransform>()->screenRect();
    }
    // Compares each side on its own within a thousandth of a pixel, because the rectangles come
    // out of float scaling and a failure should name the side that is off.
    static void ExpectRect(const Rect& r, Rect expected) {
        EXPECT_NEAR(r.x, expected.x, 1e-3f);
        EXPECT_NEAR(r.y, expected.y, 1e-3f);
        EXPECT_NEAR(r.width, expected.width, 1e-3f);
        EXPECT_NEAR(r.height, expected.height, 1e-3f);
    }
};

TEST_F(CanvasTest, ScalesFromTheReferenceResolutionByWidthOrHeight) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // On 1080 x 960 the width ratio is 1080/1080 = 1 and the height ratio 960/1920 = 0.5, so match
    // 0 and match 1 give different scales. Match 0.5 averages their logarithms: 2^((0 - 1) / 2) =
    // sqrt(0.5), about 0.707, where a plain average would give 0.75.
    const Case cases[] = {
        {540, 960, 0, 0.5f},
        {540, 960, 1, 0.5f},  // the reference's shape: both agree
        {1080, 960, 0, 1.0f},
        {1080, 960, 1, 0.5f},                // wider: width or height decides
        {1080, 960, 0.5f, std::sqrt(0.5f)},  // half way on a log scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        game.platform().SetScreenSize(c.width, c.height);
        canvas->SetMatchWidthOrHeight(c.match);
        game.Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // Size in units times scale must give back the screen width, for example 1080 units * 0.5
        // = 540 pixels, whichever side decided the scale.
        EXPECT_NEAR(canvas->size().x * c.scale, c.width, 1e-3f);
    }
}

TEST_F(CanvasTest, ExpandFitsTheWholeReferenceOnAnyScreenShape) {
    struct Case {
        int width, height;
        float scale;
    };
    // The smaller of the two ratios wins. At 400 x 960 they are 0.370 and 0.5, so the canvas
    // becomes 1080 x 2592 units; at 960 x 540 they are 0.889 and 0.281, so it becomes about 3413 x
    // 1920.
    const Case cases[] = {
        {540, 960, 0.5f},           // the reference's shape
        {400, 960, 400.0f / 1080},  // narrower: the width decides
        {960, 540, 540.0f / 1920},  // landscape: the height decides
    };
    canvas->SetScaleMode(CanvasScaleMode::Expand);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        game.platform().SetScreenSize(c.width, c.height);
        game.Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // Neither side may fall below the reference; the side that did not decide the scale grows
        // beyond it. The slack absorbs rounding in the division by the scale.
        EXPECT_GE(canvas->size().x, 1080 - 1e-2f);
        EXPECT_GE(canvas->size().y, 1920 - 1e-2f);
    }
}

TEST_F(CanvasTest, AMinimumScaleFloorsEitherModeAndShrinksTheCanvasInstead) {
    struct Case {
        CanvasScaleMode mode;
        int width, height;
        float minimum;
        float scale;
    };
    // Without the floor, 960 x 432 would scale by 432/1920 = 0.225 and 270 x 480 by 0.25; both are
    // raised to 0.3. The last row expects 1.0 = 1080/1080, which relies on the fixture's canvas
    // matching by width, as the test sets no match value.
    const Case cases[] = {
        {CanvasScaleMode::Expand, 960, 432, 0.3f, 0.3f},  // the floor binds: 1440 units high
        {CanvasScaleMode::Expand, 540, 960, 0.3f, 0.5f},  // above the floor: unchanged
        {CanvasScaleMode::MatchWidthOrHeight, 270, 480, 0.3f, 0.3f},
        {CanvasScaleMode::MatchWidthOrHeight, 1080, 960, 0.3f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        canvas->SetScaleMode(c.mode);
        canvas->SetMinimumScale(c.minimum);
        game.platform().SetScreenSize(c.width, c.height);
        game.Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // With the floor in force the canvas is smaller than the reference, here 432 / 0.3 = 1440
        // units high instead of 1920, yet it must still cover the screen exactly.
        EXPECT_NEAR(canvas->size().y * c.scale, c.height, 1e-3f);
    }
}

TEST_F(CanvasTest, LaysOutAnchorsPivotsAndSizes) {
    // A bar stretched across the top, 200 units high, 40 in from each side.
    SceneObject& bar = Element("Bar", {0, 0}, {0, 0});
    auto& rt = *bar.GetComponent<RectTransform>();
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    // On a stretched axis the size delta is added to the anchor span: 1080 - 80 = 1000 units wide.
    // Vertically both anchors sit at the top, so 200 is the height itself, hanging down from the
    // pivot at the top edge.
    rt.SetSizeDelta({-80, 200});
    // A corner badge in the bar's bottom-right, its pivot at its own corner.
    SceneObject& badge = Element("Badge", {-10, 10}, {60, 60}, &bar);
    auto& b = *badge.GetComponent<RectTransform>();
    b.SetAnchors({1, 0}, {1, 0});
    // The pivot is the point that gets placed: the bar's bottom-right corner at pixel (520, 860)
    // plus (-10, 10) units, or (-5, 5) pixels, gives (515, 865). The badge reaches 30 pixels left
    // of and above it, so its x starts at 485.
    b.SetPivot({1, 0});

    ExpectRect(ScreenRectOf("Bar"), {20, 860, 500, 100});  // pixels: half the units
    ExpectRect(ScreenRectOf("Badge"), {485, 865, 30, 30});

    // The screen doubles: the layout follows, the units stay.
    game.platform().SetScreenSize(1080, 1920);
    game.Step();
    ExpectRect(ScreenRectOf("Bar"), {40, 1720, 1000, 200});
    ExpectRect(ScreenRectOf("Badge"), {970, 1730, 60, 60});
}

TEST_F(CanvasTest, ScaleAndRotationComeFromTheTransformAndDirectMovesAreKept) {
    SceneObject& arrow = Element("Arrow", {0, 0}, {200, 100});
    // 200 x 100 units become 200 x 100 pixels, as the doubling cancels the half scale of the
    // canvas. The pivot stays at pixel (270, 480), so the rectangle starts at (170, 430).
    arrow.transform().SetLocalScale({2, 2, 1});
    ExpectRect(ScreenRectOf("Arrow"), {170, 430, 200, 100});

    arrow.transform().SetLocalEulerAngles({0, 0, 90});
    // After a quarter turn the screen rectangle is the upright box around the turned element, with
    // width and height swapped about the same centre.
    ExpectRect(ScreenRectOf("Arrow"), {220, 380, 100, 200});
    Canvas::ForceUpdateCanvases();
    const CanvasDrawItem& item = canvas->items().back();
    EXPECT_NEAR(item.rotation, 90, 1e-3f);
    EXPECT_TRUE(item.Contains({270, 570}));   // along the turned length
    EXPECT_FALSE(item.Contains({360, 480}));  // where the unturned one would reach

    // Placed by pixel position, as the radar places its indicator: kept by the next layout.
    arrow.transform().SetPosition({100, 200, 0});
    game.Step();
    EXPECT_EQ(Vector2(arrow.transform().position()), Vector2(100, 200));
    // The position written in pixels is carried back into the anchored position: (100 - 270) * 2 =
    // -340 and (200 - 480) * 2 = -560 units from the centre. Without that the layout would put the
    // arrow back in the middle.
    EXPECT_EQ(arrow.GetComponent<RectTransform>()->anchoredPosition(), Vector2(-340, -560));
}

TEST_F(CanvasTest, ListsActiveGraphicsInDrawingOrderWithTheirLooks) {
    SceneObject& panel = Element("Panel", {0, 0}, {800, 800});
    Element("Back", {0, 0}, {100, 100}, &panel);
    // Built by hand because Element adds an Image, and this object's graphic has to be the Text.
    SceneObject& label = game.scene().CreateObject("Label", &panel.transform());
    label.AddComponent<RectTransform>().SetSizeDelta({400, 100});
    auto& text = label.AddComponent<Text>();
    text.SetText("Lv. <b>3</b>");
    text.SetFontSize(60);
    Element("Hidden", {0, 0}, {100, 100}, &panel).SetActive(false);
    Element("Top", {0, 0}, {100, 100});
    auto& image = *panel.GetComponent<Image>();
    image.SetColor(Color::Red());
    image.SetCornerRadius(24);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(ImageFillMethod::Radial360);
    image.SetFillAmount(1.5f);

    Canvas::ForceUpdateCanvases();
    std::vector<std::string> order;
    for (const CanvasDrawItem& item : canvas->items()) order.push_back(item.object->name());
    // A parent is drawn before its children and its whole branch before its next sibling, so Top
    // comes after Label. Hidden is inactive and gets no item.
    EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Back", "Label", "Top"}));

    const CanvasDrawItem& p = canvas->items()[0];
    EXPECT_EQ(p.kind, CanvasDrawItem::Kind::Image);
    EXPECT_EQ(p.color, Color::Red());
    EXPECT_FLOAT_EQ(p.cornerRadius, 12);  // pixels
    EXPECT_EQ(p.fillMethod, ImageFillMethod::Radial360);
    EXPECT_FLOAT_EQ(p.fillAmount, 1);  // clamped
    // The index follows from the order checked above. The item carries the text with its tags
    // stripped, and the font size in pixels: 60 units * 0.5 = 30.
    const CanvasDrawItem& t = canvas->items()[2];
    EXPECT_EQ(t.kind, CanvasDrawItem::Kind::Text);
    EXPECT_EQ(t.text, "Lv. 3");
    EXPECT_FLOAT_EQ(t.fontSize, 30);
    // One run for the plain "Lv. " and one for the bold "3". This has to be an assertion that
    // stops the test, since the next line indexes the second run.
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_TRUE(t.runs[1].bold);
    EXPECT_FALSE(t.raycastTarget);
}

// An element whose own values are unchanged is not laid out again: what its parent does must
// still reach it, frame after frame.
TEST_F(CanvasTest, ChangesOfTheParentReachItsChildrenInTheNextLayout) {
    SceneObject& frame = Element("Frame", {0, 0}, {400, 200});
    SceneObject& inner = Element("Inner", {0, 0}, {0, 0}, &frame);  // stretched, 20 units in
    inner.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    inner.GetComponent<RectTransform>()->SetSizeDelta({-40, -40});
    SceneObject& other = Element("Other", {-300, 0}, {100, 100});
    struct Step {
        const char* change;
        std::function<void()> apply;
        Rect inner;  // pixels
    };
    // The frame starts as 200 x 100 pixels at (170, 430). The inner element loses 40 units of each
    // dimension, 10 pixels per side, which gives 180 x 80 at (180, 440).
    const Step steps[] = {
        {"as built", [] {}, {180, 440, 180, 80}},
        {"the parent resized",
         [&] {
             // The frame is now 300 pixels wide from x = 120, so the inner one starts at 130 and
             // is 280 wide.
             frame.GetComponent<RectTransform>()->SetSizeDelta({600, 200});
         },
         {130, 440, 280, 80}},
        {"the parent moved by its Transform",
         [&] {
             // Moves the frame's pivot to pixel (100, 200), so its left edge lies at 100 - 150 =
             // -50 and the inner one at -40. The anchored position becomes (-340, -560) units,
             // which the next row builds on.
             frame.transform().SetPosition({100, 200, 0});
         },
         {-40, 160, 280, 80}},
        {"the parent re-anchored",
         [&] {
             // The offset of (-340, -560) units now counts from the bottom-left corner, putting
             // the pivot at pixel (-170, -280) and the inner element at (-310, -320).
             frame.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
         },
         {-310, -320, 280, 80}},
        {"the screen doubled",
         [&] { game.platform().SetScreenSize(1080, 1920); },
         {-620, -640, 560, 160}},
        {"moved under another parent",
         [&] { inner.transform().SetParent(&other.transform(), false); },
         {210, 930, 60, 60}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        game.Step(2);  // a layout in each frame's pointer step
        // Reads the rectangle directly rather than through ScreenRectOf, whose forced update would
        // hide a change that the frames' own layouts had missed.
        ExpectRect(inner.GetComponent<RectTransform>()->screenRect(), step.inner);
    }
}

// The canvas replays its last walk until the scene's structure changes: each kind of change
// must show in the next layout, also one made by a component during the frame.
TEST_F(CanvasTest, EveryChangeOfStructureShowsInTheNextLayout) {
    // Activates its target from inside the frame's update and then clears it, so it acts once per
    // assignment.
    struct Activator : Component {
        SceneObject* target = nullptr;
        void Update() override {
            if (target) target->SetActive(true);
            target = nullptr;
        }
    };
    struct Badge : Image {};  // a graphic the engine does not know by name
    SceneObject& panel = Element("Panel", {0, 0}, {800, 800});
    SceneObject& back = Element("Back", {0, 0}, {100, 100}, &panel);
    SceneObject& hidden = Element("Hidden", {0, 0}, {100, 100}, &panel);
    hidden.SetActive(false);
    SceneObject& late = Element("Late", {0, 0}, {100, 100}, &panel);
    late.SetActive(false);
    SceneObject& top = Element("Top", {0, 0}, {100, 100});
    // Has a place but no graphic, so it is absent from the draw list until a later row adds a
    // Badge.
    SceneObject& plain = game.scene().CreateObject("Plain", &canvas->gameObject().transform());
    plain.AddComponent<RectTransform>();
    auto& activator = canvas->gameObject().AddComponent<Activator>();
    // Joins the names in drawing order with a space after each, which is why the expected strings
    // end in a space.
    const auto drawn = [&] {
        std::string names;
        for (const CanvasDrawItem& item : canvas->items()) names += item.object->name() + " ";
        return names;
    };
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* drawn;
    };
    // Rows build on each other. Back moves under Top, so it is still drawn once Top's Image is
    // destroyed and when Panel's branch is switched off at the end; Late and New vanish with
    // Panel.
    const Step steps[] = {
        {"as built", [] {}, "Panel Back Top "},
        {"activated", [&] { hidden.SetActive(true); }, "Panel Back Hidden Top "},
        {"a graphic disabled", [&] { back.GetComponent<Image>()->SetEnabled(false); },
         "Panel Hidden Top "},
        {"enabled again", [&] { back.GetComponent<Image>()->SetEnabled(true); },
         "Panel Back Hidden Top "},
        {"made the first sibling", [&] { top.transform().SetAsFirstSibling(); },
         "Top Panel Back Hidden "},
        {"moved under another parent", [&] { back.transform().SetParent(&top.transform()); },
         "Top Back Panel Hidden "},
        {"an element created",
         [&] {
             Element("New", {0, 0}, {100, 100}, &panel);
         },
         "Top Back Panel Hidden New "},
        {"a graphic added", [&] { plain.AddComponent<Badge>(); },
         "Top Back Panel Hidden New Plain "},
        {"a graphic destroyed", [&] { game.scene().Destroy(*top.GetComponent<Image>()); },
         "Back Panel Hidden New Plain "},
        {"an element destroyed", [&] { game.scene().Destroy(hidden); }, "Back Panel New Plain "},
        {"activated by a component during the frame", [&] { activator.target = &late; },
         "Back Panel Late New Plain "},
        {"a branch deactivated", [&] { panel.SetActive(false); }, "Back Plain "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        game.Step();  // the layout of this frame's pointer step is a replay
        step.apply();
        // Runs the Activator's update as well, so its row changes the structure in the middle of
        // this frame rather than before it.
        game.Step();
        Canvas::ForceUpdateCanvases();  // as the renderer does before drawing
        EXPECT_EQ(drawn(), step.drawn);
    }
}

// The canvas keeps a graphic's draw item while neither the graphic nor its place has changed: each
// change of look or place must reach the item at the next layout, while the other items stand.
TEST_F(CanvasTest, EveryChangeOfALookOrAPlaceShowsInTheNextLayout) {
    SceneObject& panel = Element("Panel", {0, 0}, {400, 400});
    SceneObject& bar = Element("Bar", {0, 0}, {200, 40}, &panel);
    SceneObject& label = game.scene().CreateObject("Label", &panel.transform());
    label.AddComponent<RectTransform>().SetSizeDelta({400, 100});
    auto& text = label.AddComponent<Text>();
    text.SetText("Go");
    // Sits outside Panel, so no row but the screen change may alter its item; it shows that the
    // others leave it alone.
    SceneObject& still = Element("Still", {-300, 0}, {100, 100});
    auto& image = *bar.GetComponent<Image>();
    // Forces a layout on every call, then finds the item by object identity. If the object is not
    // drawn, it records a failure and returns the first item, so that the predicate can still
    // finish; that needs a list that is not empty.
    const auto item = [&](const SceneObject& object) -> const CanvasDrawItem& {
        Canvas::ForceUpdateCanvases();
        for (const CanvasDrawItem& i : canvas->items())
            if (i.object == &object) return i;
        ADD_FAILURE() << object.name() << " is not drawn";
        return canvas->items().front();
    };
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    struct Step {
        const char* change;
        std::function<void()> apply;
        std::function<bool()> shows;
    };
    // Later rows rely on earlier ones: switching rich text off shows the raw tags of the text set
    // just before, and the doubled screen turns the font size of 50 units from 25 pixels into 50.
    const Step steps[] = {
        {"colour", [&] { image.SetColor(Color::Red()); },
         [&] { return item(bar).color == Color::Red(); }},
        {"raycast flag", [&] { image.SetRaycastTarget(false); },
         [&] { return !item(bar).raycastTarget; }},
        {"sprite", [&] { image.SetSprite("coin"); }, [&] { return item(bar).sprite == "coin"; }},
        {"filled", [&] { image.SetType(ImageType::Filled); },
         [&] { return item(bar).imageType == ImageType::Filled; }},
        {"fill amount", [&] { image.SetFillAmount(0.25f); },
         [&] { return item(bar).fillAmount == 0.25f; }},
        {"fill method", [&] { image.SetFillMethod(ImageFillMethod::Vertical); },
         [&] { return item(bar).fillMethod == ImageFillMethod::Vertical; }},
        {"fill origin", [&] { image.SetFillOrigin(1); }, [&] { return item(bar).fillOrigin == 1; }},
        {"fill direction", [&] { image.SetFillClockwise(false); },
         [&] { return !item(bar).fillClockwise; }},
        {"corner radius", [&] { image.SetCornerRadius(10); },
         [&] { return item(bar).cornerRadius == 5; }},  // pixels at half scale
        {"text", [&] { text.SetText("<b>Win</b>"); },
         [&] { return item(label).text == "Win" && item(label).runs[0].bold; }},
        {"plain text", [&] { text.SetRichText(false); },
         [&] { return item(label).text == "<b>Win</b>"; }},
        {"font size", [&] { text.SetFontSize(50); }, [&] { return item(label).fontSize == 25; }},
        {"alignment", [&] { text.SetAlignment(TextAnchor::LowerRight); },
         [&] { return item(label).alignment == TextAnchor::LowerRight; }},
        {"wrapping", [&] { text.SetWrap(false); }, [&] { return !item(label).wrap; }},
        {"shrinking", [&] { text.SetShrinkToFit(true); }, [&] { return item(label).shrinkToFit; }},
        {"resized",
         [&] {
             bar.GetComponent<RectTransform>()->SetSizeDelta({300, 40});
         },
         [&] { return item(bar).rect.width == 150; }},
        {"the parent moved",
         [&] {
             // Bar and Label both sit at Panel's centre, so their pivots land on the very point
             // Panel is moved to.
             panel.transform().SetPosition({100, 100, 0});
         },
         [&] { return item(bar).pivot == Vector2(100, 100) && item(label).pivot.x == 100; }},
        {"the parent turned",
         [&] {
             panel.transform().SetLocalEulerAngles({0, 0, 90});
         },
         [&] { return near(item(bar).rotation, 90); }},
        {"the screen doubled", [&] { game.platform().SetScreenSize(1080, 1920); },
         [&] { return near(item(label).fontSize, 50) && item(still).rect.width == 100; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        game.Step();  // the layout of this frame's pointer step keeps the items made before
        // The predicate must fail before the change; otherwise a default value or an earlier row
        // could make the check after it pass without proving anything.
        EXPECT_FALSE(step.shows());
        step.apply();
        game.Step();
        EXPECT_TRUE(step.shows());
        EXPECT_EQ(item(still).rect.width, game.scene().screen().width == 540 ? 50 : 100);
    }
}

TEST(RichTextTest, ParsesTheSubsetAndKeepsEverythingElseLiteral) {
    struct Case {
        const char* source;
        const char* plain;
        std::vector<TextRun> runs;
    };
    const Color red = Color::Hex(0xFF0000);
    // Runs give start and length in the stripped text, then bold, whether a colour is set, the
    // colour and the size. They follow each other without gaps, and empty text has none. Nested
    // bold tags are counted: the first closing tag in "<b><b>x</b>y</b>z" leaves y bold, so x and
    // y share one run. An unclosed tag lasts to the end, while a stray closing tag, a named colour
    // or a size of 0 stays as literal text, closing tag included.
    const Case cases[] = {
        {"plain", "plain", {{0, 5}}},
        {"", "", {}},
        {"a<b>b</b>c", "abc", {{0, 1}, {1, 1, true}, {2, 1}}},
        {"<color=#ff0000>red</color>", "red", {{0, 3, false, true, red}}},
        {"<size=50>big <b>bold</b></size>",
         "big bold",
         {{0, 4, false, false, {}, 50}, {4, 4, true, false, {}, 50}}},
        {"<b><b>x</b>y</b>z", "xyz", {{0, 2, true}, {2, 1}}},
        {"open <b>to the end", "open to the end", {{0, 5}, {5, 10, true}}},
        {"</b>stray", "</b>stray", {{0, 9}}},
        {"<i>no</i> <color=red>x</color>", "<i>no</i> <color=red>x</color>", {{0, 30}}},
        {"a < b > c", "a < b > c", {{0, 9}}},
        {"<size=0>x</size>", "<size=0>x</size>", {{0, 16}}},
        {"<b></b>", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::string plain;
        std::vector<TextRun> runs;
        RichText::Parse(c.source, plain, runs);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace
}  // namespace engine::testing
