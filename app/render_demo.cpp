// A scene that shows every part of the drawing layer at once: a ground whose shared material is
// repainted while it runs, lit procedural meshes (a composite house, a sphere, a torus, a
// transparent box), a looping particle burst, a ring sprite, a world text that pops on its
// animator's trigger, and a canvas with a title, a coin counter, a radial fill and a button.
// Press the button (or Space) to pop the coin text.
//
//   render_demo [--frames N] [--screenshot FILE] [--unpaced] [--report-frame-time]
//
// --unpaced draws as fast as the machine allows (for the frame-time figure); with
// --report-frame-time the mean time of the frames after the first ten is printed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

using namespace engine;

namespace {

// The demo's interface, laid out at the reference resolution 1080 x 1920 and scaled to the
// screen's height. Each label keeps its layout object, so a frame allocates nothing.
class DemoCanvas : public Component, public CanvasSource {
  public:
    // Both are filled in by BuildScene. Update tests each before using it, so the canvas also
    // works without them.
    Ref<Animator> coinPop;
    Ref<WorldText> coinText;

    // Lays out the whole interface anew from the current size and state. y runs upward from the
    // bottom edge, so things at the top are placed by subtracting from `height`. Backgrounds are
    // added before what lies on them. The button's rectangle is stored in `button_` for Update to
    // test clicks against.
    void BuildCanvas(CanvasBatch& batch, int width, int height) override {
        // The font is fetched on the first call and kept. While there is none, `label` returns
        // early and only the shapes are added.
        const FontPtr& font = font_ ? font_ : (font_ = Font::Default());
        // Sizes follow the height alone: on a screen 960 high k is 0.5, so the title band is 100
        // tall and starts at y = 860. The width only decides where things are anchored.
        const float k = static_cast<float>(height) / 1920.0f;
        const float w = static_cast<float>(width);
        const auto label = [&](TextLayout& layout, const char* text, float size, Rect box,
                               TextAlignment align, Color color) {
            if (!font) return;
            TextStyle style;
            style.size = size * k;
            style.alignment = align;
            style.vertical = VerticalAlignment::Middle;
            layout.Layout(*font, text, style, box);
            batch.AddText(layout, *font, color);
        };
        // Title band.
        batch.AddRect({0, height - 200 * k, w, 200 * k}, Color(0.08f, 0.1f, 0.16f, 0.75f));
        label(title_, "Grid Siege", 96, {0, height - 200 * k, w, 200 * k}, TextAlignment::Center,
              Color::White());
        // Coin counter, top left.
        const Rect coins{40 * k, height - 330 * k, 380 * k, 100 * k};
        // A corner radius of half the height rounds the ends completely.
        batch.AddRect(coins, Color(0.1f, 0.1f, 0.1f, 0.6f), 50 * k);
        // A 70 x 70 square with radius 35 is a disc; 15 below and above it centre it in the 100
        // high counter.
        batch.AddRect({coins.x + 20 * k, coins.y + 15 * k, 70 * k, 70 * k}, Color::Hex(0xFFC623),
                      35 * k);
        // The text starts at 110: 20 of margin, 70 of disc and 20 of gap.
        label(coinsLabel_, coinsText_, 60, {coins.x + 110 * k, coins.y, 260 * k, coins.height},
              TextAlignment::Left, Color::White());
        // Radial timer, top right.
        const Rect timer{w - 180 * k, height - 350 * k, 140 * k, 140 * k};
        batch.AddRect(timer, Color(0, 0, 0, 0.35f), 70 * k);
        ImageFill fill;
        fill.method = FillMethod::Radial360;
        fill.origin = 2;
        // A quarter turn per second, wrapped to stay below 1: at 5 s, 1.25 becomes 0.25, so the
        // dial starts over every 4 s.
        fill.amount = math::Repeat(Time::time() * 0.25f, 1.0f);
        batch.AddRect({timer.x + 10 * k, timer.y + 10 * k, 120 * k, 120 * k}, Color::Hex(0x4CD964),
                      60 * k, fill);
        // The button, bottom centre.
        button_ = {w * 0.5f - 260 * k, 140 * k, 520 * k, 170 * k};
        const Color face = pressed_ ? Color::Hex(0xE08A00) : Color::Hex(0xFFA51F);
        // A darker copy 12 units lower, added before the face, shows as the button's lower edge.
        batch.AddRect({button_.x, button_.y - 12 * k, button_.width, button_.height},
                      Color::Hex(0x9C5A00), 40 * k);
        batch.AddRect(button_, face, 40 * k);
        label(buttonLabel_, "Buy Home", 72, button_, TextAlignment::Center, Color::White());
        // A horizontally filled progress bar above it.
        const Rect bar{w * 0.5f - 400 * k, 400 * k, 800 * k, 50 * k};
        batch.AddRect(bar, Color(0, 0, 0, 0.4f), 25 * k);
        batch.AddRect(bar, Color::Hex(0x5AC8FA), 25 * k, {FillMethod::Horizontal, 0.65f, 0});
    }

  protected:
    // The canvas is registered with the render system only while it is enabled; OnDisable must
    // undo this, or the system would keep a canvas that is no longer active.
    void OnEnable() override { scene().GetSystem<RenderSystem>().AddCanvas(*this); }
    void OnDisable() override { scene().GetSystem<RenderSystem>().RemoveCanvas(*this); }
    void Update() override {
        // The pointer is tested against the rectangle the latest BuildCanvas stored; before the
        // first one it is empty.
        const Vector3 p = Input::mousePosition();
        const bool over = button_.Contains({p.x, p.y});
        // A click counts only over the button, while Space works wherever the pointer is. Both
        // react to the moment of pressing, so holding on adds coins once.
        if ((Input::GetMouseButtonDown(0) && over) || Input::GetKeyDown(Key::Space)) {
            pressed_ = true;
            coins_ += 14;
            // The counter's label reads this buffer at the next BuildCanvas; the first press turns
            // 130 into 144.
            std::snprintf(coinsText_, sizeof coinsText_, "%d", coins_);
            if (coinText) coinText->SetText("+14");
            // The trigger's name has to match the clip that BuildScene gives the animator.
            if (coinPop) coinPop->SetTrigger("GenerateCoin");
        }
        // Releasing anywhere lifts the button, so dragging off it before letting go doesn't leave
        // it pressed.
        if (Input::GetMouseButtonUp(0) || Input::GetKeyUp(Key::Space)) pressed_ = false;
    }

  private:
    FontPtr font_;
    TextLayout title_, coinsLabel_, buttonLabel_;
    Rect button_{};
    bool pressed_ = false;
    int coins_ = 130;
    // Has to agree with the starting value of `coins_`, as the text is rewritten only on a press.
    char coinsText_[16] = "130";
};

// Repaints the shared ground material slowly between two greens: every tile follows.
class GroundPainter : public Component {
  public:
    // Must be set before the first Update, which uses it without a test.
    MaterialPtr ground;

  protected:
    void Update() override {
        // Shifts the sine from -1..1 to 0..1, the range to blend over. A full cycle takes 2π /
        // 0.8, about 7.9 s.
        const float t = 0.5f + 0.5f * std::sin(Time::time() * 0.8f);
        ground->SetColor(Lerp(Color::Hex(0x6DBE45), Color::Hex(0x8FD16A), t));
    }
};

class Spinner : public Component {
  public:
    float degreesPerSecond = 45;

  protected:
    // Scaled by the frame's duration, so the speed doesn't depend on the frame rate: 45 degrees
    // per second is 0.75 degrees in a frame of 1/60 s.
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
};

// A pure translation, for placing one part inside a composite mesh.
Matrix4 At(Vector3 p) {
    return glm::translate(Matrix4(1.0f), p);
}

// Fills the scene with the demo's objects. The canvas comes last because it needs the coin's
// animator and text to exist.
void BuildScene(Scene& scene) {
    auto& render = scene.GetSystem<RenderSystem>();
    render.SetCameraSource([](int width, int height, ViewSetup& view) {
        // With no height to divide by, the aspect falls back to 0.5625, which is 1080 / 1920.
        const float aspect = height > 0 ? static_cast<float>(width) / height : 0.5625f;
        view.camera = LookAtCamera({0, 11, -9.5f}, {0, 0, 0.8f}, 50, aspect);
        view.background = Color::Hex(0x87CEEB);
        return true;
    });

    // Ground: tiles sharing one material.
    auto ground = std::make_shared<Material>("Ground", Color::Hex(0x6DBE45));
    // The tiles are 1.9 wide but set 2 apart, leaving a gap of 0.1 between neighbours.
    MeshPtr tile = MeshBuilder().Box({1.9f, 0.2f, 1.9f}).Build();
    SceneObject& board = scene.CreateObject("Board");
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 3; ++z) {
            SceneObject& t = scene.CreateObject("Tile", &board.transform());
            // Half the tile's thickness below zero, so the tops lie at y = 0 and the other objects
            // can stand there.
            t.transform().SetPosition({x * 2.0f, -0.1f, z * 2.0f});
            t.AddComponent<MeshRenderer>(tile, ground);
        }
    // The painter gets the same material pointer as the 30 tiles, so one colour change reaches
    // them all.
    board.AddComponent<GroundPainter>().ground = ground;

    // A house: box and cone roof in one mesh.
    MeshPtr house = MeshBuilder()
                        .Box({1.2f, 1.0f, 1.2f}, At({0, 0.5f, 0}))
                        .Cone(1.0f, 0.8f, 4,
                              At({0, 1.4f, 0}) *
                                  glm::rotate(Matrix4(1.0f), glm::radians(45.0f), Vector3(0, 1, 0)))
                        .Build();
    SceneObject& home = scene.CreateObject("Home");
    // The mesh already has its floor at y = 0, because its box of height 1 is raised by 0.5; the
    // object itself needs no lift.
    home.transform().SetPosition({-2, 0, 0});
    home.AddComponent<MeshRenderer>(house,
                                    std::make_shared<Material>("Home", Color::Hex(0xE8584A)));

    SceneObject& ball = scene.CreateObject("Bomb");
    // Raised by its radius, so the sphere just touches the ground.
    ball.transform().SetPosition({2, 0.6f, 0});
    ball.AddComponent<MeshRenderer>(MeshBuilder().Sphere(0.6f).Build(),
                                    std::make_shared<Material>("Bomb", Color::Hex(0x333A44)));
    SceneObject& fuse = scene.CreateObject("Fuse", &ball.transform());
    // Relative to the ball's centre. The fuse is 0.3 long, so it spans 0.55 to 0.85 and its foot
    // is sunk slightly into the sphere of radius 0.6.
    fuse.transform().SetLocalPosition({0, 0.7f, 0});
    fuse.AddComponent<MeshRenderer>(MeshBuilder().Cylinder(0.08f, 0.3f, 10).Build(),
                                    std::make_shared<Material>("Fuse", Color::Hex(0xC8A165)));

    SceneObject& ring = scene.CreateObject("Tools");
    ring.transform().SetPosition({0, 0.6f, 2.5f});
    ring.transform().SetRotation(math::Euler(70, 0, 0));
    ring.AddComponent<MeshRenderer>(MeshBuilder().Torus(0.55f, 0.18f).Build(),
                                    std::make_shared<Material>("Tools", Color::Hex(0x3E8EDE)));
    ring.AddComponent<Spinner>();

    SceneObject& glass = scene.CreateObject("Shield");
    // Centred over the house, with a radius of 1.25 that takes in both its lower corners and the
    // tip of its roof. The alpha of 0.35 below keeps the house visible through it.
    glass.transform().SetPosition({-2, 0.9f, 0});
    auto shield = std::make_shared<Material>("Shield", Color(0.4f, 0.8f, 1.0f, 0.35f));
    glass.AddComponent<MeshRenderer>(MeshBuilder().Sphere(1.25f, 14, 8).Build(), shield);

    // A progress ring lying on the ground around the bomb.
    SceneObject& progress = scene.CreateObject("ProgressRing");
    // Lifted by 0.02 so that the flat ring doesn't flicker against the tile tops at y = 0.
    progress.transform().SetPosition({2, 0.02f, 0});
    // A quarter turn about x lays the upright sprite flat.
    progress.transform().SetRotation(math::Euler(90, 0, 0));
    auto& sprite = progress.AddComponent<SpriteRenderer>();
    sprite.SetSprite({nullptr, {0, 0, 1, 1}, {2.2f, 2.2f}, SpriteShape::Ring, 0.8f});
    sprite.SetColor(Color::Hex(0xFFD34E));
    sprite.material().SetFloat("_Arc2", 100);

    // A looping burst of sparks above the tools.
    ParticleSettings sparks;
    sparks.duration = 0.8f;
    sparks.looping = true;
    sparks.bursts = {{0.0f, 40}};
    sparks.startSpeed = {2.5f, 4.5f};
    sparks.startLifetime = {0.6f, 1.0f};
    sparks.startSize = {0.18f, 0.32f};
    sparks.startColor = Color::Hex(0xFFB238);
    sparks.gravityModifier = 0.6f;
    sparks.shape = ParticleShape::Hemisphere;
    // Enough for every spark alive at once: bursts of 40 come every 0.8 s and a spark lasts at
    // most 1 s, so no more than two bursts, 80 sparks, overlap.
    sparks.maxParticles = 200;
    SceneObject& burst = scene.CreateObject("Sparks");
    burst.transform().SetPosition({0, 1.2f, 2.5f});
    burst.AddComponent<ParticleSystem>(sparks);

    // The coin pop above the house: a world text with its animator.
    SceneObject& coin = scene.CreateObject("CoinPop", &home.transform());
    coin.transform().SetLocalPosition({0, 2.4f, 0});
    // Leans the text back to about the camera's own downward angle, roughly 47 degrees, so that it
    // is seen nearly face on.
    coin.transform().SetRotation(math::Euler(45, 0, 0));
    auto& text = coin.AddComponent<WorldText>("+14");
    text.SetFontSize(0.9f);
    text.SetColor(Color::Hex(0xFFD34E));
    auto& animator = coin.AddComponent<Animator>();
    // The text rises by one unit over 0.8 s. It grows past full size to 1.2 at 0.15 s and settles
    // at 1 by 0.3 s, then keeps its colour until 0.5 s and fades to nothing by the end.
    animator.SetClip("GenerateCoin", AnimationClip("GenerateCoin")
                                         .Position(0.0f, {0, 2.0f, 0})
                                         .Position(0.8f, {0, 3.0f, 0})
                                         .Scale(0.0f, {0.2f, 0.2f, 0.2f})
                                         .Scale(0.15f, {1.2f, 1.2f, 1.2f})
                                         .Scale(0.3f, {1, 1, 1})
                                         .Tint(0.5f, Color::Hex(0xFFD34E))
                                         .Tint(0.8f, Color::Hex(0xFFD34E, 0.0f)));

    SceneObject& ui = scene.CreateObject("Canvas");
    auto& canvas = ui.AddComponent<DemoCanvas>();
    canvas.coinPop = &animator;
    canvas.coinText = &text;
}

}  // namespace

// Exits with 0 when done, 1 when the window or the screenshot fails, and 2 for an unknown
// argument.
int main(int argc, char** argv) {
    // A negative count means no limit: the loop then runs until Frame returns false.
    long frames = -1;
    std::string screenshot;
    bool unpaced = false, reportFrameTime = false;
    for (int i = 1; i < argc; ++i) {
        // A flag that needs a value matches only when another argument follows; as the last
        // argument it falls through to the unknown-argument branch.
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (!std::strcmp(argv[i], "--unpaced")) {
            unpaced = true;
        } else if (!std::strcmp(argv[i], "--report-frame-time")) {
            reportFrameTime = true;
        } else {
            std::fprintf(stderr, "render_demo: unknown argument %s\n", argv[i]);
            return 2;
        }
    }

    // Declared before the scene and the application, so it is destroyed after both.
    SdlPlatform platform({"Grid Siege: render demo"});
    std::string error;
    if (!platform.Open(error)) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    Scene scene;
    BuildScene(scene);
    Application app(platform, scene);
    // A frame rate no machine reaches turns pacing off.
    Time::SetTargetFrameRate(unpaced ? 1000000 : 60);

    using clock = std::chrono::steady_clock;
    clock::time_point measuredFrom;
    long n = 0;
    // The limit is tested before drawing, so "--frames 0" draws nothing. A call to Frame that
    // returns false isn't counted.
    while ((frames < 0 || n < frames) && app.Frame()) {
        // The clock starts once the tenth frame is done, which keeps start-up work out of the
        // mean.
        if (++n == 10) measuredFrom = clock::now();
    }
    // Without an eleventh frame there is nothing to average and the division would be by zero.
    // After 110 frames the time is shared among 100.
    if (reportFrameTime && n > 10) {
        const double ms =
            std::chrono::duration<double, std::milli>(clock::now() - measuredFrom).count();
        std::printf("demo frame: %.3f ms over %ld frames\n", ms / static_cast<double>(n - 10),
                    n - 10);
    }
    // Taken after the loop while the platform is still open, so it shows the last frame.
    if (!screenshot.empty() && !platform.SaveScreenshot(screenshot, error)) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
