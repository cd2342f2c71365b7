// The "feedback" stage: the tooltips and on-screen feedback around a character, while the
// camera drifts from side to side. The emoji bubble over the character, a message bubble, the
// red border flash with its intensity slider, coins that fly into the HUD counter when tapped,
// the swipe hand, the video hand under the pointer and the wave around the crate.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/feedback/FeedbackPictures.h"
#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "content/gallery/TapToCollect.h"
#include "content/hud/HudKit.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/camera/CameraProjector.h"
#include "kit/input/MouseInputController.h"
#include "ui/CollectibleHUDCollector.h"
#include "ui/EmojiconTooltip.h"
#include "ui/MessageTooltip.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreUIController.h"
#include "ui/ScreenWrongActionFeedback.h"
#include "ui/SpriteWaveEffect.h"
#include "ui/SwipeTutorialHandController.h"
#include "ui/TestEmojiconTooltip.h"
#include "ui/TestMessageTooltip.h"
#include "ui/VideoHandController.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

// Interface sprite names, registered with the gallery's canvas renderer.
constexpr const char* kBorderSprite = "feedback-border";
constexpr const char* kBubbleSprite = "feedback-bubble";
constexpr const char* kHandSprite = "feedback-hand";
constexpr const char* kCoinSprite = "feedback-coin";

// The view drops 9.4 m over 12.4 m of depth, about 37 degrees downwards, which is why the sprites
// and coins below are turned to face it.
constexpr Vector3 kCameraAt{0, 10.5f, -11.5f};
// The world keeps to the band between the message bubble and the intensity slider.
constexpr Vector3 kLookAt{0, 1.1f, 0.9f};
// Small enough that what stands near the edges stays whole on a narrow phone.
constexpr float kCameraDrift = 0.5f;         // m to each side
// A full swing there and back takes 5 s and covers 2 m, 1 m each way.
constexpr float kCameraDriftSeconds = 2.5f;  // one way

// The texture may be null: the emoji's icon and the wave's mask are both made without one.
SpriteRenderer& Sprite(SceneObject& object, engine::TexturePtr texture, Vector2 size,
                       int sortingOrder = 0) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(engine::Sprite{.texture = std::move(texture), .size = size});
    sprite.SetSortingOrder(sortingOrder);
    return sprite;
}

json AlphaJson(const Color& c) {
    return Rounded(c.a);
}

// An array in the order x, y, width, height, not an object with named fields.
json RectJson(const engine::Rect& r) {
    return {Rounded(r.x), Rounded(r.y), Rounded(r.width), Rounded(r.height)};
}

// The screen-pixel box round a sprite's quad as the camera shows it.
engine::Rect SpriteScreenRect(const SpriteRenderer& sprite, const engine::Camera& camera) {
    const Vector2 half = sprite.sprite().size * 0.5f;
    // The bounds start inside out, so the first corner replaces both. `lowest` is needed for hi,
    // because a float's `min` is the smallest positive value and would beat negative screen
    // positions.
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        // All four corners are projected, since after the sprite's rotation and the perspective
        // any of them may be the outermost one.
        const Vector3 world = sprite.transform().TransformPoint(Vector3(corner * half, 0));
        const Vector2 screen(camera.WorldToScreenPoint(world));
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// --- the emoji bubble over the character -------------------------------------------------
struct Emoji {
    // Handed by value to the commands, readout and dump. The pointers own nothing: the components
    // belong to the scene's objects, so a copy is good only as long as those objects live.
    EmojiconTooltip* tooltip;
    TestEmojiconTooltip* preview;
    SpriteRenderer* bubble;
    SpriteRenderer* icon;
};

// Builds a chain of root, bubble and icon. The tooltip sits on the root, and the icon is the
// bubble's child, so it moves and scales along with the bubble.
Emoji BuildEmoji(StageBuilder& stage, SceneObject& character) {
    // Over the head and towards the middle of the screen (the character faces the camera, so
    // its own -x is the screen's right), the bubble's tail pointing down at the head.
    SceneObject& root = stage.Object("EmojiBubble", {-0.9f, 2.35f, 0}, &character);
    // A world rotation, so it overrides the half turn inherited from the character. The camera
    // must be aimed and the character turned before this runs. Setting it once is enough, because
    // the drift moves the camera without turning it.
    root.transform().SetRotation(stage.camera().transform().rotation());  // faces the camera
    SceneObject& bg = stage.Object("Bubble", {0, 0, 0}, &root);
    SpriteRenderer& bubble = Sprite(bg, FeedbackPictures::Bubble(), {2, 2}, 1);
    // The face is kept in front of the bubble twice over: by 2 cm towards the camera (local -z)
    // and by sorting order 2 against 1.
    SceneObject& face = stage.Object("Icon", {0, 0.17f, -0.02f}, &bg);
    SpriteRenderer& icon = Sprite(face, nullptr, {1.05f, 1.05f}, 2);
    auto& tooltip = root.AddComponent<EmojiconTooltip>();
    tooltip._messageBg = &bubble;
    tooltip._icon = &icon;
    tooltip._showDuration = 0.3f;
    tooltip._idleDuration = 1.6f;
    tooltip._hideDuration = 0.5f;
    // The faces are made at the same 1.05 units as the icon's sprite above; change the two
    // together, or the face changes size when a reaction is shown.
    tooltip._emojiGroupContainer = FeedbackPictures::AllFaces(1.05f);
    tooltip._emojiGroupContainer.back().sprites.clear();  // Custom2 shows the empty bubble
    auto& preview = character.AddComponent<TestEmojiconTooltip>();
    preview._emojiconTooltip = &tooltip;
    return {&tooltip, &preview, &bubble, &icon};
}

// --- the message bubble ---------------------------------------------------------------------
struct Message {
    MessageTooltip* tooltip;
    TestMessageTooltip* preview;
    engine::Text* text;
};

// The bubble picture, the tooltip that drives it and the preview that the commands call all sit on
// one panel, while the text is a child of it and so scales with the bubble.
Message BuildMessage(StageBuilder& stage) {
    SceneObject& panel =
        hud::Element(stage.overlay(), "MessageBubble", {0.5f, 1}, {-170, -475}, {440, 180});
    auto& image = panel.AddComponent<engine::Image>();
    image.SetSprite(kBubbleSprite);
    // Taps on the bubble go through to whatever lies behind it.
    image.SetRaycastTarget(false);
    // The text keeps to 0.3 to 0.9 of the bubble's height, which leaves the lower part free for
    // the tail.
    SceneObject& inset = hud::Stretched(panel, "MessageInset", {0.08f, 0.3f}, {0.92f, 0.9f});
    engine::Text& text = hud::Label(inset, "MessageText", "", 40, hud::palette::kInk,
                                    engine::TextAnchor::MiddleCenter, false);
    text.SetWrap(true);
    auto& tooltip = panel.AddComponent<MessageTooltip>();
    tooltip._messageText = &text;
    auto& preview = panel.AddComponent<TestMessageTooltip>();
    preview._messageTooltip = &tooltip;
    preview._simpleMessage = "Tap a coin!";
    preview._messageSentences = {"Merge two homes.", "Then bomb <b>theirs</b>!", "Good luck!"};
    return {&tooltip, &preview, &text};
}

// --- the border flash and its intensity slider ------------------------------------------------
struct Border {
    ScreenWrongActionFeedback* feedback;
    engine::Image* image;
    engine::Slider* intensity;
};

// Two separate elements on the overlay: the full-screen border with its feedback component, and a
// slider whose value is passed to that component as the flash's intensity.
Border BuildBorder(StageBuilder& stage) {
    SceneObject& frame = hud::Stretched(stage.overlay(), "WrongActionBorder");
    auto& image = frame.AddComponent<engine::Image>();
    image.SetSprite(kBorderSprite);
    // The image covers the whole screen, so as a raycast target it would take the taps meant for
    // the buttons and the coins.
    image.SetRaycastTarget(false);
    auto& feedback = frame.AddComponent<ScreenWrongActionFeedback>();
    feedback._border = &image;
    feedback._borderMaxAlpha = 0.9f;
    feedback._showDuration = 0.25f;
    feedback._hideDuration = 0.4f;

    SceneObject& bar = hud::Element(stage.overlay(), "Intensity", {0.5f, 0}, {110, 640}, {620, 56});
    hud::Paint(bar, hud::palette::kShadow, 28, true);
    SceneObject& fill = hud::Stretched(bar, "Fill", {0, 0}, {1, 1}, 6);
    hud::Paint(fill, Color::Hex(0xFF2B2B), 22);
    SceneObject& caption = hud::Element(bar, "IntensityCaption", {0, 0.5f}, {-130, 0}, {240, 56});
    hud::Label(caption, "IntensityLabel", "Intensity", 34, Color::White());
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    // Set without notifying, and before the listener is added, so that opening the stage does not
    // flash the border.
    slider.SetValueWithoutNotify(1);  // as Show(): full intensity
    // The capture binds to the component and not to the local reference, so it stays good after
    // this function returns. Every move of the slider calls Show with the new value.
    slider.onValueChanged.Add([&feedback](float value) { feedback.Show(value); }, &slider);
    return {&feedback, &image, &slider};
}

// --- coins, the HUD coin counter and the camera that carries them ----------------------------
struct Coins {
    // Refs and not pointers, because a coin goes away after its flight. Its entry then reads as
    // null and stays in the row until the next Spawn clears it, so each use tests the entry first.
    std::vector<engine::Ref<CollectibleHUDCollector>> row;
    int collected = 0;
    ScoreGroupUIController* group = nullptr;
    engine::Transform* icon = nullptr;
    engine::Text* number = nullptr;
    SceneObject* world = nullptr;
    engine::Camera* camera = nullptr;

    // Builds a fresh row of four coins under `world`, which must be set beforehand. The mesh and
    // the material are static: the first call makes them and every later row shares them.
    void Spawn() {
        engine::Scene& scene = world->scene();
        static const engine::MeshPtr disc =
            engine::MeshBuilder().Cylinder(0.32f, 0.08f, 24).Build();
        static const engine::MaterialPtr gold = Lit("Gold", Color::Hex(0xFFC93C));
        // Only forgets the old entries and destroys nothing, so CollectNext calls Spawn only when
        // no coin is left.
        row.clear();
        for (int i = 0; i < 4; ++i) {
            scene.Build(
                "Coin",
                [&](SceneObject& root) {
                    // The row is centred on x = 0: -1.65, -0.55, 0.55 and 1.65.
                    root.transform().SetLocalPosition({-1.65f + 1.1f * i, 0.35f, -0.9f});
                    root.transform().SetLocalEulerAngles(
                        {75, 0, 0});  // stood up to face the camera
                    root.AddComponent<engine::MeshRenderer>(disc, gold);
                    auto& collider = root.AddComponent<engine::BoxCollider>();
                    // A little larger than the coin, which is 0.64 across and 0.08 thick, so that
                    // a tap close to its rim still counts.
                    collider.SetSize({0.7f, 0.2f, 0.7f});
                    auto& collector = root.AddComponent<CollectibleHUDCollector>();
                    collector._collider = &collider;
                    collector._newScale = {0.07f, 0.07f, 0.07f};  // about the icon's size, 1 m away
                    // The listener holds a bare `this`, so the Coins must neither move nor die
                    // before its coins do. BuildFeedbackStage keeps it in a shared_ptr that the
                    // stage's callbacks hold on to.
                    collector.CollectedFinishedEvent.Add([this] { Arrived(); }, &root);
                    row.push_back(&collector);
                },
                &world->transform());
        }
    }
    // Runs when a coin's flight has finished, not when it is tapped, so `collected` trails the
    // taps by the coins still in the air. Without a counter the count goes on and only the display
    // is skipped.
    void Arrived() {
        ++collected;
        if (group) group->SetScoreText(ScoreType::Coin, std::to_string(collected));
    }
    // Coins still lying on the ground: entries that are gone and coins in flight are both left
    // out.
    int Remaining() const {
        return static_cast<int>(std::count_if(row.begin(), row.end(),
                                              [](const auto& c) { return c && !c->isFlying(); }));
    }
    // The next coin on the ground, or a new row when every coin has gone.
    void CollectNext() {
        // Takes one coin per call, from left to right, and skips those already on their way.
        for (auto& coin : row)
            if (coin && !coin->isFlying()) {
                coin->Collect();
                return;
            }
        // Reached when nothing lies on the ground. While a coin is still flying its entry is set
        // and the call does nothing; only after the last one has gone does a new row appear. So
        // four quick calls send off four coins, and a fifth has no effect until they have all
        // arrived.
        if (std::none_of(row.begin(), row.end(), [](const auto& c) { return bool(c); })) Spawn();
    }
};

// Builds the counter and leaves three pointers in `coins`: the group, through which Arrived writes
// the number, and the icon and the text, which the dump reads. It runs before the first Spawn, so
// no coin can arrive without a counter.
void BuildCoinCounter(StageBuilder& stage, Coins& coins) {
    SceneObject& counter =
        hud::Element(stage.overlay(), "CoinCounter", {1, 1}, {-160, -420}, {260, 104});
    hud::Paint(counter, hud::palette::kShadow, 52);
    auto& group = counter.AddComponent<ScoreGroupUIController>();
    SceneObject& iconBox = hud::Element(counter, "CoinIcon", {0, 0.5f}, {56, 0}, {84, 84});
    auto& icon = iconBox.AddComponent<engine::Image>();
    icon.SetSprite(kCoinSprite);
    SceneObject& numberBox = hud::Element(counter, "CoinNumber", {0, 0.5f}, {170, 0}, {150, 90});
    engine::Text& number = hud::Label(numberBox, "CoinText", "0", 56, Color::White(),
                                      engine::TextAnchor::MiddleCenter, false);
    auto& score = counter.AddComponent<ScoreUIController>();
    score._imageTransform = &iconBox;
    score._scoreText = &number;
    // The group reaches the number only through this list, which here holds the coin's controller
    // alone.
    group._scoreUIControllers = {&score};
    coins.group = &group;
    coins.icon = &iconBox.transform();
    coins.number = &number;
}

// --- the swipe hand, in a layer of one canvas unit per pixel ---------------------------------
struct Swipe {
    // Refs, because the Swipe command destroys the hand and builds another. A plain pointer in the
    // dump would be left pointing at the old one.
    engine::Ref<SceneObject> layer;
    engine::Ref<SwipeTutorialHandController> hand;
};

// The hand reads its screen position as anchored units, so it sits at the lower-left corner
// of a layer scaled back to one unit per pixel (at the window's size when the stage opened).
void BuildSwipeHand(engine::Scene& scene, Swipe& swipe) {
    // On the first call the Ref is empty and nothing is destroyed. Later calls remove the old hand
    // first, so there is one hand at a time and its motion starts afresh.
    if (SwipeTutorialHandController* old = swipe.hand.get()) scene.Destroy(old->gameObject());
    scene.Build(
        "SwipeHand",
        [&](SceneObject& root) {
            auto& rect = root.AddComponent<engine::RectTransform>();
            rect.SetAnchors({0, 0}, {0, 0});
            // With the pivot at the fingertip, the anchored position below says where the finger
            // touches and not where the picture's middle is.
            rect.SetPivot({0.3f, 0.9f});  // the fingertip
            rect.SetSizeDelta({90, 90});
            // Over the right of the coins, wherever the window's edge is.
            const engine::ScreenState& screen = scene.screen();
            // On a 540 x 960 window this is 324 pixels from the left and about 403 from the
            // bottom.
            rect.SetAnchoredPosition({0.6f * static_cast<float>(screen.width),
                                      0.42f * static_cast<float>(screen.height)});
            auto& image = root.AddComponent<engine::Image>();
            image.SetSprite(kHandSprite);
            image.SetRaycastTarget(false);
            auto& hand = root.AddComponent<SwipeTutorialHandController>();
            hand._offset = 80;
            // Replaces the Ref to the destroyed hand, so the dump follows the new one.
            swipe.hand = &hand;
        },
        &swipe.layer->transform());
}

void BuildSwipeLayer(StageBuilder& stage, Swipe& swipe) {
    SceneObject& layer =
        hud::Element(stage.overlay(), "PixelLayer", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    const engine::Canvas* canvas = stage.scene().FindObjectOfType<engine::Canvas>();
    // Without a canvas the layer keeps a scale of 1.
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1;
    // Cancels the canvas's own scale: at a factor of 0.5 the layer is scaled by 2, and 2 x 0.5 = 1
    // pixel per unit, so the hand's 90 units are 90 pixels on any window.
    layer.transform().SetLocalScale(Vector3(1 / pixelsPerUnit, 1 / pixelsPerUnit, 1));
    // Must come before BuildSwipeHand, which parents the hand to this layer.
    swipe.layer = &layer;
    BuildSwipeHand(stage.scene(), swipe);
}

// --- the video hand under the pointer -----------------------------------------------------------
VideoHandController& BuildVideoHand(StageBuilder& stage, MouseInputController& input) {
    // The root is what follows the pointer; the ring and the picture hang below it as separate
    // children, so the ring can be scaled without touching the hand. Like the emoji bubble, it
    // copies the camera's rotation once, after the camera has been aimed.
    SceneObject& root = stage.Object("VideoHand", {0, 0, 0});
    root.transform().SetRotation(stage.camera().transform().rotation());
    // Behind the hand picture, by 1 cm of depth and by sorting order 10 against 11.
    SceneObject& circle = stage.Object("Circle", {0, 0, 0.01f}, &root);
    auto& ring = circle.AddComponent<SpriteRenderer>();
    ring.SetSprite(
        engine::Sprite{.size = {3, 3}, .shape = engine::SpriteShape::Ring, .ringInner = 0.6f});
    ring.SetColor({1, 1, 1, 0.85f});
    ring.SetSortingOrder(10);
    ring.SetDrawOverInterface(true);  // a cursor: over the buttons it presses
    // At scale 0 the ring cannot be seen until the controller enlarges it.
    circle.transform().SetLocalScale({0, 0, 0});
    // View sits on the hand's origin and the picture is offset inside it, so a tilt of View turns
    // the hand about its fingertip and the tip stays under the pointer.
    SceneObject& view = stage.Object("View", {0, 0, 0}, &root);
    // The picture's fingertip sits on the hand's origin, which follows the pointer.
    SceneObject& picture = stage.Object("HandPicture", {0.04f, -0.24f, 0}, &view);
    Sprite(picture, FeedbackPictures::Hand(), {0.6f, 0.6f}, 11).SetDrawOverInterface(true);
    auto& hand = root.AddComponent<VideoHandController>();
    hand._abstractInputController = &input;
    hand._view = &view;
    hand._viewCircle = &circle;
    hand._camera = &stage.camera();
    // Close behind the pointer: a lag of a fifth of a second trails a quick move by a thumb's
    // width and more.
    hand._smoothTime = 0.06f;
    return hand;
}

// --- the wave around the crate -----------------------------------------------------------------
struct Wave {
    SpriteWaveEffect* effect;
    SpriteRenderer* outline;
    SceneObject* mask;
};

// Lays two flat sprites over each other, an outline and a mask, and gives both to the effect,
// which animates them around the crate's renderer.
Wave BuildWave(StageBuilder& stage, engine::Renderer& crate) {
    // The effect goes to the crate's origin, on the ground; its sprites lie just above it.
    SceneObject& root = stage.Object("SpriteWave");
    SceneObject& sprite = stage.Object("Outline", {0, 0.03f, 0}, &root);
    sprite.transform().SetLocalEulerAngles({90, 0, 0});  // flat on the ground
    SpriteRenderer& outline = Sprite(sprite, FeedbackPictures::Outline(), {1, 1});
    // The outline is drawn only outside the area that the mask's quad marks in the stencil, so
    // what remains visible is the rim between the two. Both need their stencil roles for that:
    // without the mask, the outline would show right across the crate's footprint.
    outline.SetStencil(engine::StencilRole::OutsideMask);
    SceneObject& mask = stage.Object("Mask", {0, 0.03f, 0}, &root);
    mask.transform().SetLocalEulerAngles({90, 0, 0});
    Sprite(mask, nullptr, {1, 1}).SetStencil(engine::StencilRole::Mask);
    auto& effect = root.AddComponent<SpriteWaveEffect>();
    effect._target = &crate;
    effect._spriteRenderer = &outline;
    effect._sprite = &sprite;
    effect._mask = &mask;
    effect._fromColor = Color::Hex(0xFFE066);
    effect._toColor = Color::Hex(0xFF6B35, 0.15f);
    // Hidden from the start, and last, once every field has been set; the Wave command's Show
    // brings it up.
    root.SetActive(false);
    return {&effect, &outline, &mask};
}

// Ties the sprite names to their painted pictures; the images below know only the names, so a name
// missing here leaves its image without a picture. In a scene that has no canvas renderer there is
// nothing to register with, and the stage is built all the same.
void RegisterSprites(engine::Scene& scene) {
    auto* renderer = scene.FindObjectOfType<engine::CanvasRenderer>();
    if (!renderer) return;
    renderer->SetSprite(kBorderSprite, FeedbackPictures::Border());
    renderer->SetSprite(kBubbleSprite, FeedbackPictures::Bubble());
    renderer->SetSprite(kHandSprite, FeedbackPictures::Hand());
    renderer->SetSprite(kCoinSprite, FeedbackPictures::Coin());
}

// Steps through the values 1 to Custom2 and wraps round: Custom2 leaves a remainder of 0, which
// becomes 1. This relies on the enum's values being consecutive with Custom2 as the highest; a
// reaction added after it would never be reached.
EmojiconReactionType NextReaction(EmojiconReactionType type) {
    const int next = static_cast<int>(type) % static_cast<int>(EmojiconReactionType::Custom2) + 1;
    return static_cast<EmojiconReactionType>(next);
}

// Builds in order of need. The sprites are registered before the images that name them, and the
// camera is aimed before the bubble and the video hand copy its rotation. Then come the scene's
// objects and the effects, whose components are gathered in small structs. Last, the commands,
// readouts and dump entries take copies of those structs, or shared pointers where the state
// changes, since they are called long after this function has returned.
void BuildFeedbackStage(StageBuilder& stage) {
    engine::Scene& scene = stage.scene();
    RegisterSprites(scene);
    engine::Camera& camera = stage.camera();
    // Aimed from the middle of the drift. The move to its left end further down changes the
    // position only, so the view stays level with the world's x axis.
    camera.transform().SetPosition(kCameraAt);
    camera.transform().LookAt(kLookAt);
    // The camera drifts from side to side all along, so that the coins' flight shows it rides
    // with the camera; it looks the same way throughout.
    camera.transform().SetPosition(kCameraAt - Vector3(kCameraDrift, 0, 0));
    engine::tween::LocalMoveX(camera.transform(), kCameraAt.x + kCameraDrift, kCameraDriftSeconds)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetEase(engine::tween::Ease::InOutSine);
    stage.Object("Projector").AddComponent<CameraProjector>()._camera = &camera;
    // Created here because the video hand reads the pointer through it; it is switched on and
    // given the camera before being handed over.
    auto& input = stage.Object("Pointer").AddComponent<MouseInputController>();
    input.IsInputEnabled = true;
    input._camera = &camera;
    stage.world().AddComponent<TapToCollect>()._camera = &camera;

    SceneObject& ground = stage.Object("Ground");
    Block(ground, "Lawn", {30, 1, 30}, Color::Hex(0x7DBF5A), {0, -0.5f, 0});
    SceneObject& character =
        Figure(stage.world(), "Character", Color::Hex(0xFF7F2A), {-1.7f, 0, 1.6f});
    // Comes before BuildEmoji: the bubble is a child of the character, so turning the character
    // afterwards would turn the bubble away from the camera.
    character.transform().SetEulerAngles({0, 180, 0});  // facing the camera
    // The crate's origin is on the ground, where the wave spreads from.
    static const engine::MeshPtr crateMesh =
        engine::MeshBuilder()
            .Box({1.2f, 1, 1.2f}, glm::translate(engine::Matrix4(1.0f), Vector3(0, 0.5f, 0)))
            .Build();
    SceneObject& crate =
        Solid(ground, "Crate", crateMesh, Lit("Crate", Color::Hex(0xA47148)), {1.8f, 0, 1.5f});

    const Emoji emoji = BuildEmoji(stage, character);
    const Message message = BuildMessage(stage);
    // Shared, unlike the emoji, message, border and wave structs: several callbacks read and
    // change the same row and count, and the coins' listeners point back at this object, so it
    // must keep one address.
    auto coins = std::make_shared<Coins>();
    coins->world = &stage.world();
    coins->camera = &camera;
    // The counter goes first and `world` is already set, as Spawn needs it to build the coins.
    BuildCoinCounter(stage, *coins);
    coins->Spawn();
    auto swipe = std::make_shared<Swipe>();
    BuildSwipeLayer(stage, *swipe);
    VideoHandController& hand = BuildVideoHand(stage, input);
    // Dereferenced without a test, so the crate's mesh renderer has to sit on the crate object
    // itself, not on a child.
    const Wave wave = BuildWave(stage, *crate.GetComponent<engine::MeshRenderer>());
    const Border border = BuildBorder(stage);

    // Commands, three to a row from the bottom.
    stage.CommandButton("TestHappy", [t = emoji.tooltip] { t->TestHappy(); });
    stage.CommandButton("TestSad", [t = emoji.tooltip] { t->TestSad(); });
    stage.CommandButton("ShowTestingType", [p = emoji.preview] { p->ShowTestingType(); });
    // The chooser names the reaction ShowTestingType shows; each tap moves to the next one.
    auto chooserLabel = std::make_shared<engine::Text*>(nullptr);
    // The label belongs to a button that does not exist yet, while the button's own callback needs
    // the label. Both therefore share a cell that starts as null and is filled once the button has
    // been made; the test covers the time before that and a button without a text.
    auto showChoice = [p = emoji.preview, chooserLabel] {
        if (*chooserLabel)
            (*chooserLabel)->SetText("<b>" + std::string(ToString(p->_testingType)) + "</b>");
    };
    engine::Button& chooser = stage.CommandButton("Reaction", [p = emoji.preview, showChoice] {
        // The choice is stored in the preview itself, so ShowTestingType and the dump see the new
        // reaction at once.
        p->_testingType = NextReaction(p->_testingType);
        showChoice();
    });
    *chooserLabel = chooser.GetComponentInChildren<engine::Text>();
    // Puts the current reaction on the button in place of the name it was created with.
    showChoice();
    stage.CommandButton("ShowSimpleMessage", [p = message.preview] { p->ShowSimpleMessage(); });
    stage.CommandButton("ShowMessageSentences",
                        [p = message.preview] { p->ShowMessageSentences(); });
    stage.CommandButton("Show", [f = border.feedback] { f->Show(); });
    stage.CommandButton("ShowAndHide", [f = border.feedback] { f->ShowAndHide(); });
    stage.CommandButton("Hide", [f = border.feedback] { f->Hide(); });
    // Goes through the row without a pointer, so a script can collect coins without knowing where
    // they are on screen.
    stage.CommandButton("Collect", [coins] { coins->CollectNext(); });
    stage.CommandButton("Wave", [w = wave.effect] { w->Show(); });
    // Shares ownership of the Swipe, so the rebuilt hand is the one the dump reads; the scene is
    // held by reference and must outlive the button.
    stage.CommandButton("Swipe", [swipe, &scene] { BuildSwipeHand(scene, *swipe); });

    stage.Readout([emoji, message](std::string& text) {
        char line[128];
        // snprintf cuts the text at the buffer's size instead of writing past it, so a longer line
        // loses its end.
        std::snprintf(line, sizeof line, "emoji %s  scale %.2f  alpha %.2f   message scale %.2f",
                      emoji.tooltip->gameObject().activeSelf() ? "shown" : "hidden",
                      emoji.bubble->transform().localScale().x, emoji.bubble->color().a,
                      message.tooltip->transform().localScale().x);
        text += line;
    });
    // The border's struct is copied, as its pointers do not change, while the coins are shared so
    // that the counts are current at each call.
    stage.Readout([border, coins](std::string& text) {
        char line[128];
        std::snprintf(line, sizeof line,
                      "border alpha %.2f  intensity %.2f   coins %d  collected %d",
                      border.image->color().a, border.intensity->value(), coins->Remaining(),
                      coins->collected);
        text += line;
    });

    // `camera` is captured by reference to the component, so the rectangle follows the drift.
    // hasFace reports whether the icon's renderer is enabled, not whether it has a texture.
    stage.Dump("emoji", [emoji, &camera] {
        return json{{"shown", emoji.tooltip->gameObject().activeSelf()},
                    {"screenRect", RectJson(SpriteScreenRect(*emoji.bubble, camera))},
                    {"scale", Rounded(emoji.bubble->transform().localScale().x)},
                    {"alpha", AlphaJson(emoji.bubble->color())},
                    {"iconAlpha", AlphaJson(emoji.icon->color())},
                    {"hasFace", emoji.icon->enabled()},
                    {"testingType", ToString(emoji.preview->_testingType)}};
    });
    stage.Dump("message", [message] {
        // Not tested for null: the panel is an interface element made by BuildMessage and carries
        // a RectTransform.
        const auto* rect = message.tooltip->GetComponent<engine::RectTransform>();
        return json{{"text", message.text->text()},
                    {"screenRect", RectJson(rect->screenRect())},
                    {"scale", Rounded(message.tooltip->transform().localScale().x)}};
    });
    stage.Dump("border", [border] {
        return json{{"alpha", AlphaJson(border.image->color())},
                    {"intensity", Rounded(border.intensity->value())}};
    });
    // Splits the row into coins on the ground, listed with their screen positions so that a script
    // can tap them, and coins in flight, which are only counted. Coins that have gone appear in
    // neither and show up in `collected`.
    stage.Dump("coins", [coins] {
        json onGround = json::array();
        for (const auto& coin : coins->row)
            if (coin && !coin->isFlying()) {
                const Vector3 s = coins->camera->WorldToScreenPoint(coin->transform().position());
                onGround.push_back(json{{"x", Rounded(s.x)}, {"y", Rounded(s.y)}});
            }
        // The icon's position is taken as it stands, while the coins' are projected through the
        // camera: the icon lies on the overlay, not in the world.
        const Vector3 icon = coins->icon->position();
        return json{{"onGround", onGround},
                    {"flying", std::count_if(coins->row.begin(), coins->row.end(),
                                             [](const auto& c) { return c && c->isFlying(); })},
                    {"collected", coins->collected},
                    {"counter", coins->number->text()},
                    {"icon", ToJson(Vector2(icon.x, icon.y))},
                    {"camera", ToJson(coins->camera->transform().position())}};
    });
    stage.Dump("swipe", [swipe] {
        const SwipeTutorialHandController* hand = swipe->hand.get();
        // An empty json value is null, so a missing hand reads as null in the dump and not as a
        // hand at 0, 0.
        if (!hand) return json();
        const auto* rect = hand->GetComponent<engine::RectTransform>();
        // The difference between `anchored` and `initial` is how far the swipe has carried the
        // hand at this moment.
        return json{{"anchored", ToJson(rect->anchoredPosition())},
                    {"initial", ToJson(hand->_initialPos)},
                    {"playing", hand->_moveSequence.IsActive()}};
    });
    stage.Dump("videoHand", [&hand, &camera] {
        // Projected back to the screen, so it can be compared directly with the pointer's position
        // to see how far the hand lags.
        const Vector3 s = camera.WorldToScreenPoint(hand.transform().position());
        return json{{"screen", ToJson(s)},
                    {"tilt", EulerJson(hand._view->transform().localRotation())},
                    {"circle", Rounded(hand._viewCircle->transform().localScale().x)}};
    });
    // The outline's and the mask's scales are local, so their size in the world also takes in the
    // effect's own `scale`.
    stage.Dump("wave", [wave] {
        return json{{"shown", wave.effect->gameObject().activeSelf()},
                    {"scale", Rounded(wave.effect->transform().localScale().x)},
                    {"outline", ToJson(wave.outline->transform().localScale())},
                    {"mask", ToJson(wave.mask->transform().localScale())},
                    {"alpha", AlphaJson(wave.outline->color())}};
    });
}

}  // namespace

// The entry is made on the first call and the same one is returned ever after. It holds only the
// builder's address, so asking for the entry builds no objects.
const GalleryStage& FeedbackStage() {
    static const GalleryStage stage{
        "feedback", "Feedback", "Bubbles, the border flash, coins to tap, the hands and the wave.",
        &BuildFeedbackStage};
    return stage;
}

}  // namespace content::gallery
