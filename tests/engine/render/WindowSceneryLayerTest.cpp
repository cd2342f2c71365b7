// The scenery layer and partial frames in the real window: a frame built on the cached layer
// looks like the same frame drawing its scenery itself, the layer is drawn again only when the
// view or the scenery changed (and then held for a frame), and a frame that drew only its changed
// part (over the back buffer's last frame, changes far apart in boxes of their own, a text grown in
// place, particles and interface quads in some boxes and not others) looks like the whole frame
// drawn afresh, and a change after a still spell of kept frames is drawn; a change after a spell
// of frames kept by their inputs alone (nothing gathered) is drawn as well, and touching something
// without changing it keeps the frame. Needs a display (Xvfb).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/PixelDifferences.h"
#include "tests/engine/render/TestWindow.h"

namespace engine {
namespace {

using testing::kHeight;
using testing::kWidth;

class WindowSceneryLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GS_OPEN_TEST_WINDOW(platform_, kWidth, kHeight);
        scene_ = std::make_unique<Scene>();
        scene_->GetSystem<RenderSystem>().SetCameraSource([this](int w, int h, ViewSetup& view) {
            view.camera = LookAtCamera(eye_, {0, 0, 2}, 44, static_cast<float>(w) / h);
            view.background = Color::Hex(0x8FD3F4);
            return true;
        });
        BuildScenery();
        app_ = std::make_unique<Application>(*platform_, *scene_);
    }
    void TearDown() override {
        app_.reset();
        scene_.reset();
        platform_.reset();
    }

    MeshRenderer& Solid(const MeshPtr& mesh, const MaterialPtr& material, Vector3 at, Vector3 scale,
                        bool isStatic) {
        SceneObject& o = scene_->CreateObject("Solid");
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        auto& renderer = o.AddComponent<MeshRenderer>(mesh, material);
        renderer.SetStatic(isStatic);
        return renderer;
    }

    // A lit ground, islands, a tree and a rock as scenery; a box on an island, half behind the
    // rock, and a translucent disc over both, moving.
    void BuildScenery() {
        const MeshPtr plane = MeshBuilder().Plane(1, 1).Build();
        const MeshPtr box = MeshBuilder().Box({1, 1, 1}).Build();
        const MeshPtr rock = MeshBuilder().Sphere(0.5f, 12, 8).Build();
        const MeshPtr crown = MeshBuilder().Cone(0.6f, 1.4f, 14).Build();
        ground_ = std::make_shared<Material>("Ground", Color::Hex(0x7DBF5A));
        const auto sand = std::make_shared<Material>("Sand", Color::Hex(0xF2D49B));
        const auto stone = std::make_shared<Material>("Stone", Color::Hex(0x98A3AB));
        const auto leaves = std::make_shared<Material>("Leaves", Color::Hex(0x3FA34D));
        Solid(plane, ground_, {0, -0.3f, 2}, {60, 1, 60}, true);
        Solid(box, sand, {0, -0.2f, -1}, {5, 0.12f, 3}, true);
        Solid(box, sand, {0, -0.2f, 4}, {5, 0.12f, 3}, true);
        Solid(crown, leaves, {-3, 0.2f, 3}, {1, 1, 1}, true);
        Solid(rock, stone, {1.2f, 0.1f, -2.2f}, {1.2f, 0.8f, 1}, true);
        mover_ = &Solid(box, std::make_shared<Material>("Red", Color::Hex(0xD04040)),
                        {1.2f, 0.2f, -1.6f}, {0.8f, 0.8f, 0.8f}, false);
        // Its own mesh: the sprites' shared quad keeps the buffers of the first test's context.
        disc_ = &Solid(MeshBuilder().Cylinder(0.8f, 0.05f, 24).Build(),
                       std::make_shared<Material>("Glass", Color(0.1f, 0.2f, 0.9f, 0.5f)),
                       {0.5f, 0.6f, -1}, {1, 1, 1}, false)
                     .gameObject();
        // A coin's pop: a world text that grows in place keeps its glyphs' vertices.
        SceneObject& pop = scene_->CreateObject("Pop");
        pop.transform().SetPosition({-1.5f, 1.2f, 0});
        pop_ = &pop.AddComponent<WorldText>("+14");
        pop_->SetColor(Color::Hex(0xFFD23A));
    }

    // A canvas over the world: a panel, a bar that fills and a label.
    void BuildInterface() {
        scene_->CreateObject("Interface").AddComponent<CanvasRenderer>();
        canvas_ = &scene_->CreateObject("Canvas").AddComponent<Canvas>();
        const auto element = [&](const char* name, Vector2 at, Vector2 size) -> SceneObject& {
            SceneObject& o = scene_->CreateObject(name, &canvas_->transform());
            auto& rect = o.AddComponent<RectTransform>();
            rect.SetSizeDelta(size);
            rect.SetAnchoredPosition(at);
            return o;
        };
        panel_ = &element("Panel", {0, 700}, {600, 200}).AddComponent<Image>();
        panel_->SetColor(Color::Hex(0x203040));
        bar_ = &element("Bar", {0, -700}, {800, 60}).AddComponent<Image>();
        bar_->SetType(ImageType::Filled);
        bar_->SetFillAmount(0.4f);
        label_ = &element("Label", {0, 700}, {500, 120}).AddComponent<Text>();
        label_->SetText("Level 3");
        label_->SetFontSize(64);
        ParticleSettings sparks;
        sparks.bursts = {{0.0f, 30}};
        sparks.startLifetime = {30, 30};  // alive all through the frames that look
        sparks.maxParticles = 30;
        SceneObject& at = scene_->CreateObject("Sparks");
        at.transform().SetPosition({-1, 0.5f, 0});
        sparks_ = &at.AddComponent<ParticleSystem>(sparks);
        sparks_->SetPlayOnAwake(false);
    }

    // The last frame drawn again, whole, into the back buffer, with or without the layer.
    PixelImage Redrawn(bool layered) {
        GlRenderer& gl = platform_->renderer();
        gl.SetSceneryLayerEnabled(layered);
        EXPECT_TRUE(RenderSystem::RedrawLast());
        glReadBuffer(GL_BACK);
        PixelImage image = gl.ReadPixels();
        gl.SetSceneryLayerEnabled(true);
        return image;
    }

    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Application> app_;
    MaterialPtr ground_;
    MeshRenderer* mover_ = nullptr;
    SceneObject* disc_ = nullptr;
    WorldText* pop_ = nullptr;
    Canvas* canvas_ = nullptr;
    Image* panel_ = nullptr;
    Image* bar_ = nullptr;
    Text* label_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    Vector3 eye_{0, 9, -9};
};

TEST_F(WindowSceneryLayerTest, AFrameOnTheCachedLayerLooksLikeTheSameFrameDrawnWhole) {
    app_->RunFrames(2);
    const PixelImage layered = Redrawn(true);
    const PixelImage direct = Redrawn(false);
    ASSERT_EQ(layered.width, kWidth);
    // Scenery behind the box, the box half behind a rock, the disc blended over the lot: all
    // from the cached colour and depth as from drawing it.
    EXPECT_EQ(PixelDifferences(layered, direct), 0);
    // Not trivially: the scenery is there (the ground's green at the bottom centre).
    const Color32 ground = layered.At(kWidth / 2, kHeight - 4);
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
}

TEST_F(WindowSceneryLayerTest, TheLayerIsDrawnAgainOnlyWhenTheViewOrTheSceneryChanges) {
    GlRenderer& gl = platform_->renderer();
    // Each frame moves the box a little, so that every frame is drawn.
    const auto frame = [&] {
        mover_->transform().Translate({0.05f, 0, 0});
        app_->RunFrames(1);
    };
    frame();
    EXPECT_EQ(gl.sceneryDraws(), 0u) << "a first frame of a view draws its scenery itself";
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(gl.sceneryDraws(), 1u) << "the next keeps it, and what moves is not scenery";
    ground_->SetColor(Color::Hex(0x6DB36B));
    frame();
    frame();
    EXPECT_EQ(gl.sceneryDraws(), 2u) << "a recoloured ground";
    eye_ = {0, 9.5f, -8.5f};
    frame();
    frame();
    EXPECT_EQ(gl.sceneryDraws(), 3u) << "a moved camera";
    for (int i = 0; i < 4; ++i) {
        eye_.z += 0.1f;  // a camera blending between views
        frame();
    }
    EXPECT_EQ(gl.sceneryDraws(), 3u) << "not while the view changes every frame";
}

TEST_F(WindowSceneryLayerTest, AFrameThatDrewOnlyWhatChangedLooksLikeTheWholeFrame) {
    GlRenderer& gl = platform_->renderer();
    app_->RunFrames(2);  // the first frame with content shows whether the swap keeps it
    if (!gl.backBufferKept()) GTEST_SKIP() << "this window's swap does not keep the back buffer";
    // Each frame draws over the one before; a part left out would stay wrong in the end.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        mover_->transform().Translate({-0.3f, 0, 0.1f});
        const uint64_t drawn = gl.frameNumber();
        app_->RunFrames(1);
        ASSERT_EQ(gl.frameNumber(), drawn + 1) << "a changed frame is drawn";
        const PixelRect area = gl.drawnArea();
        EXPECT_GT(area.width * area.height, 0);
        EXPECT_LT(area.width * area.height, kWidth * kHeight / 4) << "only around the box";
    }
    // Two changes far apart in one frame: each is drawn in a box of its own, the space between
    // them is not drawn.
    disc_->transform().SetPosition({-2.5f, 0.6f, 4});
    mover_->transform().Translate({0.3f, 0, 0});
    const uint64_t pixels = gl.pixelsDrawn();
    app_->RunFrames(1);
    const PixelRect around = gl.drawnArea();
    EXPECT_LT(gl.pixelsDrawn() - pixels, static_cast<uint64_t>(around.width * around.height) / 2);
    // Particles and the interface beside them: a pass draws only their quads that reach into
    // it (a badge moving at the top, a bar across the bottom that no box but the whole meets,
    // sparks apart from the box), and the frames still come out whole.
    struct Panel : CanvasSource {
        float x = 20;
        void BuildCanvas(CanvasBatch& batch, int width, int) override {
            batch.AddRect({x, 900, 60, 30}, Color::Hex(0x303040), 8);
            batch.AddRect({0, 0, static_cast<float>(width), 40}, Color(1, 1, 1, 0.6f));
        }
    } panel;
    scene_->GetSystem<RenderSystem>().AddCanvas(panel);
    SceneObject& sparks = scene_->CreateObject("Sparks");
    sparks.transform().SetPosition({-2.5f, 0.5f, -2});
    ParticleSettings settings;
    settings.looping = true;
    settings.rateOverTime = 40;
    settings.startLifetime = {0.6f, 0.6f};
    settings.startColor = Color::Hex(0xFFB030);
    auto& effect = sparks.AddComponent<ParticleSystem>(settings);
    for (int step = 0; step < 3; ++step) {
        panel.x += 3;
        mover_->transform().Translate({0.1f, 0, 0});
        app_->RunFrames(1);
    }
    disc_->transform().Translate({0.4f, 0, 0});
    pop_->transform().SetLocalScale({1.15f, 1.15f, 1.15f});
    app_->RunFrames(1);
    EXPECT_GT(effect.particleCount(), 0);
    // The back buffer as presented: frames that each redrew only their changed part.
    glReadBuffer(GL_BACK);
    const PixelImage partial = gl.ReadPixels();
    EXPECT_EQ(PixelDifferences(partial, Redrawn(true)), 0);
    effect.Clear();
    effect.Stop();
    scene_->GetSystem<RenderSystem>().RemoveCanvas(panel);
    // Nothing changed: nothing is drawn.
    app_->RunFrames(1);  // the redraw above made the next frame whole
    const uint64_t drawn = gl.frameNumber();
    app_->RunFrames(3);
    EXPECT_EQ(gl.frameNumber(), drawn);
}

TEST_F(WindowSceneryLayerTest, AChangeAfterAStillSpellOfKeptFramesIsDrawn) {
    GlRenderer& gl = platform_->renderer();
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool drawn = true;
    };
    const Case cases[] = {
        {"a box moved a hair",
         [&] {
             mover_->transform().Translate({0.01f, 0, 0});
         }},
        {"the box recoloured", [&] { mover_->material().SetColor(Color::Hex(0xD04848)); }},
        {"the box hidden", [&] { mover_->SetEnabled(false); }},
        {"the box shown again", [&] { mover_->SetEnabled(true); }},
        {"the scenery recoloured", [&] { ground_->SetColor(Color::Hex(0x7DBF5B)); }},
        {"the camera moved", [&] { eye_.y += 0.02f; }},
        {"a world text recoloured", [&] { pop_->SetColor(Color::Hex(0xFFD03A)); }},
        {"a world text grown",
         [&] {
             pop_->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
         }},
        {"the disc moved off screen",
         [&] {
             disc_->transform().SetPosition({30, 0.6f, 2});
         }},
        // Kept rightly (nothing on screen changed); the way back must still be drawn.
        {"the disc moved further off",
         [&] {
             disc_->transform().SetPosition({35, 0.6f, 2});
         },
         false},
        {"the disc back",
         [&] {
             disc_->transform().SetPosition({0.5f, 0.6f, -1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        app_->RunFrames(2);  // the first after a redraw is whole
        const uint64_t still = gl.frameNumber();
        app_->RunFrames(4);
        ASSERT_EQ(gl.frameNumber(), still) << "nothing changed: kept";
        c.apply();
        app_->RunFrames(1);
        EXPECT_EQ(gl.frameNumber(), c.drawn ? still + 1 : still);
        if (!gl.backBufferKept()) continue;
        glReadBuffer(GL_BACK);
        const PixelImage shown = gl.ReadPixels();
        EXPECT_EQ(PixelDifferences(shown, Redrawn(true)), 0);
    }
}

TEST_F(WindowSceneryLayerTest, AChangeAfterFramesKeptByTheirInputsAloneIsDrawn) {
    BuildInterface();
    GlRenderer& gl = platform_->renderer();
    const RenderSystem& render = scene_->GetSystem<RenderSystem>();
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool drawn = true;
        bool stillBefore = true;  // false: the change before left something moving
    };
    SceneObject* added = nullptr;
    const Case cases[] = {
        {"a panel recoloured", [&] { panel_->SetColor(Color::Hex(0x203044)); }},
        {"a label's text", [&] { label_->SetText("Level 4"); }},
        {"a bar filled", [&] { bar_->SetFillAmount(0.45f); }},
        {"a panel moved",
         [&] {
             panel_->GetComponent<RectTransform>()->SetAnchoredPosition({0, 690});
         }},
        {"a label hidden", [&] { label_->gameObject().SetActive(false); }},
        {"the canvas scaled",
         [&] {
             canvas_->SetReferenceResolution({1000, 1800});
         }},
        {"the light dimmed", [&] { scene_->GetSystem<RenderSystem>().light().intensity = 0.8f; }},
        {"a world text's text", [&] { pop_->SetText("+15"); }},
        {"the box's mesh", [&] { mover_->SetMesh(MeshBuilder().Sphere(0.5f, 12, 8).Build()); }},
        {"an object added",
         [&] {
             added = &Solid(MeshBuilder().Box({1, 1, 1}).Build(),
                            std::make_shared<Material>("Blue", Color::Hex(0x4060D0)),
                            {-1.5f, 0.2f, -2}, {0.5f, 0.5f, 0.5f}, false)
                          .gameObject();
         }},
        {"particles burst", [&] { sparks_->Play(); }},
        {"particles cleared", [&] { sparks_->Stop(true, true); }, true, false},
        // The window's size is read, not counted.
        {"the window made fullscreen", [&] { platform_->SetFullscreen(true); }},
        {"the window back", [&] { platform_->SetFullscreen(false); }},
        // Touched as they stand: nothing to gather either.
        {"a panel's colour set again", [&] { panel_->SetColor(Color::Hex(0x203044)); }, false},
        {"an object placed where it stands",
         [&] { added->transform().SetPosition(added->transform().position()); }, false},
        {"a world text recoloured as it is", [&] { pop_->SetColor(pop_->color()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        app_->RunFrames(3);  // the first after a redraw is whole, the next may lay out again
        const uint64_t still = gl.frameNumber(), gathered = render.framesGathered();
        app_->RunFrames(4);
        if (c.stillBefore) {
            ASSERT_EQ(gl.frameNumber(), still) << "nothing changed: kept";
            ASSERT_EQ(render.framesGathered(), gathered) << "and known by its inputs alone";
        }
        const uint64_t before = gl.frameNumber();
        c.apply();
        app_->RunFrames(1);
        EXPECT_EQ(gl.frameNumber(), c.drawn ? before + 1 : before);
        if (!c.drawn) {
            EXPECT_EQ(render.framesGathered(), gathered);
        }
        if (!gl.backBufferKept()) continue;
        glReadBuffer(GL_BACK);
        const PixelImage shown = gl.ReadPixels();
        EXPECT_EQ(PixelDifferences(shown, Redrawn(true)), 0);
    }
}

}  // namespace
}  // namespace engine
