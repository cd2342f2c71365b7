#pragma once
// A stage of the kit gallery (`gridsiege --gallery [STAGE]`): a small scene in which kit
// components are placed as a level designer would place them, each component's editor
// commands as on-screen buttons, and the state a test needs in the dump under "gallery".
//
// Adding a stage takes one file and its name in the list:
//   1. content/gallery/NameStage.cpp defines the stage's description and its build:
//
//        namespace content::gallery {
//        namespace {
//        void Build(StageBuilder& stage) {
//            stage.camera().transform().SetPosition({0, 6, -8});   // the stage's own camera
//            auto& spinner = stage.Object("Spinner").AddComponent<Rotator>();  // under world()
//            stage.CommandButton("Stop", [&spinner] { spinner.speedFactor = 0; });  // "ui:Stop"
//            stage.Dump("rotator", [&spinner] { return nlohmann::json{{"speed", ...}}; });
//        }
//        }  // namespace
//        const GalleryStage& NameStage() {
//            static const GalleryStage stage{"name", "Title", "What to try, in one line.", &Build};
//            return stage;
//        }
//        }  // namespace content::gallery
//
//   2. content/gallery/StageList.cpp declares `const GalleryStage& NameStage();` and lists
//      `NameStage,` in kStages, where the list should show it.
//   3. docs/automation.md's gallery table names the stage's dump keys.
//
// StageBuilder.h has the rest: readout lines under the title, per-frame work, an overlay to
// draw on, the camera's rig; StageProps.h has blocks, dots, bars, rings and a figure.
//
// Tests: tests/content/gallery/GalleryTest.cpp opens every listed stage and reaches and taps
// every button it shows; a stage's own scenario goes in tests/content/gallery/NameStageTest.cpp
// on the GalleryScenario fixture (open it from the list, drive it, read "gallery.KEY").
//
// Everything a stage builds lives under its world root or its interface panel and goes when
// the gallery returns to the list (the back button, Escape), so references captured by the
// stage's buttons and dump sections never outlive their targets: the gallery drops those
// before it takes the stage down.
namespace content::gallery {

class StageBuilder;

struct GalleryStage {
    const char* name;     // the list button, `--gallery NAME`, "gallery.stage" in the dump
    const char* title;    // shown over the stage
    const char* caption;  // one line under the title: what to try
    void (*build)(StageBuilder& stage);
};

}  // namespace content::gallery
