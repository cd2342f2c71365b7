// Every text of the HUD, with every panel, hint and zone shown at once, drawn inside its box
// at the window shapes a player meets: the phone's portrait, a narrower one, and landscape,
// down to the smallest of each; and as the game shows them, at least 12 pixels tall, every
// element on the screen.
#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

struct Shape {
    int width, height;
    int level;  // the first tutorial's texts, or an authored level's
};

void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.width << "x" << s.height << " level " << s.level;
}

class HudTextFit : public GameScenario, public ::testing::WithParamInterface<Shape> {
  protected:
    HudTextFit() : GameScenario(GetParam().level) {
        h.platform().SetScreenSize(GetParam().width, GetParam().height);
    }
};

void ShowAll(engine::SceneObject& object) {
    object.SetActive(true);
    for (const auto& child : object.children()) ShowAll(*child);
}

TEST_P(HudTextFit, EveryTextLiesInsideItsBox) {
    Settle();
    engine::SceneObject* hud = h.scene().FindObject("HUD");
    ASSERT_NE(hud, nullptr);
    ShowAll(*hud);
    h.Step();  // texts set when shown (the drag hint picks its line)
    engine::Canvas::ForceUpdateCanvases();
    auto* renderer = h.scene().FindObjectOfType<engine::CanvasRenderer>();
    ASSERT_NE(renderer, nullptr);
    engine::CanvasTextLayout layout;
    int texts = 0;
    for (const engine::Canvas* canvas : engine::EventSystem::Of(h.scene()).canvases())
        for (const engine::CanvasDrawItem& item : canvas->items()) {
            if (item.kind != engine::CanvasDrawItem::Kind::Text || item.text.empty()) continue;
            ++texts;
            renderer->LayoutText(item, layout);
            float left = item.rect.x, right = left, bottom = item.rect.y, top = bottom;
            bool first = true;
            for (const auto& g : layout.glyphs()) {
                if (g.rect.width <= 0 || g.rect.height <= 0) continue;
                left = first ? g.rect.x : std::min(left, g.rect.x);
                right = first ? g.rect.x + g.rect.width : std::max(right, g.rect.x + g.rect.width);
                bottom = first ? g.rect.y : std::min(bottom, g.rect.y);
                top = first ? g.rect.y + g.rect.height : std::max(top, g.rect.y + g.rect.height);
                first = false;
            }
            // Glyph quads carry a pixel of padding round the ink.
            constexpr float kSlack = 2;
            const engine::Rect& box = item.rect;
            EXPECT_TRUE(left >= box.x - kSlack && right <= box.x + box.width + kSlack &&
                        bottom >= box.y - kSlack && top <= box.y + box.height + kSlack)
                << item.object->name() << " \"" << item.text << "\": ink " << left << ".." << right
                << " x " << bottom << ".." << top << ", box " << box.x << ".." << box.x + box.width
                << " x " << box.y << ".." << box.y + box.height;
        }
    EXPECT_GE(texts, 26);  // all of them, so none went missing
}

TEST_P(HudTextFit, EveryShownTextIsReadableAndOnTheScreen) {
    Settle();
    engine::Canvas::ForceUpdateCanvases();
    auto* renderer = h.scene().FindObjectOfType<engine::CanvasRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
    engine::CanvasTextLayout layout;
    int texts = 0;
    for (const engine::Canvas* canvas : engine::EventSystem::Of(h.scene()).canvases())
        for (const engine::CanvasDrawItem& item : canvas->items()) {
            const engine::Rect& r = item.rect;
            constexpr float kSlack = 1;  // a rounded edge
            EXPECT_TRUE(r.x >= screen.x - kSlack && r.y >= screen.y - kSlack &&
                        r.x + r.width <= screen.width + kSlack &&
                        r.y + r.height <= screen.height + kSlack)
                << item.object->name() << " at " << r.x << ".." << r.x + r.width << " x " << r.y
                << ".." << r.y + r.height;
            if (item.kind != engine::CanvasDrawItem::Kind::Text || item.text.empty()) continue;
            ++texts;
            renderer->LayoutText(item, layout);
            const float lineHeight = layout.size().y / float(std::max(layout.lineCount(), 1));
            EXPECT_GE(lineHeight, 12.0f) << item.object->name() << " \"" << item.text << "\"";
        }
    EXPECT_GE(texts, 4);  // the coins, the level, the rules, a price at least
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, HudTextFit,
                         ::testing::Values(Shape{540, 960, 0}, Shape{400, 960, 0},
                                           Shape{960, 540, 0}, Shape{960, 432, 0},
                                           Shape{320, 568, 0}, Shape{540, 960, 2},
                                           Shape{400, 960, 2}, Shape{960, 540, 2},
                                           Shape{960, 432, 2}, Shape{320, 568, 2}));

}  // namespace
}  // namespace scenario
