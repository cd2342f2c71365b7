#pragma once
// What a stage's build receives (see GalleryStage.h): the stage's world and camera, its
// interface panel, and the helpers that put an editor command on screen and a component's
// state in the dump.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Types.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace content::gallery {

class Gallery;

class StageBuilder {
  public:
    StageBuilder(Gallery& gallery, engine::SceneObject& world, engine::SceneObject& panel,
                 engine::Camera& camera)
        : gallery_(gallery), world_(world), panel_(panel), camera_(camera) {}

    engine::Scene& scene() const { return world_.scene(); }
    // The root of the stage's world; everything under it goes with the stage.
    engine::SceneObject& world() const { return world_; }
    // An empty object under the world root (or under `parent`), at a local position.
    engine::SceneObject& Object(const std::string& name, engine::Vector3 position = {0, 0, 0},
                                engine::SceneObject* parent = nullptr) const;
    // The stage's main camera, under the world root: a sky background, looking at the origin
    // from behind and above until the stage places it (world positions: its rig stands at
    // the origin).
    engine::Camera& camera() const { return camera_; }
    // The camera's parent, at the origin until the stage moves it: place the rig instead of
    // the camera when something on the camera sets its local pose (a shake).
    engine::SceneObject& cameraRig() const;
    // A full-screen interface element under the stage's bars, for what the stage draws over
    // its world (a joystick's base and knob, a plot). Canvas units of the 1080 x 1920
    // reference; presses pass through it unless an element of the stage catches them.
    engine::SceneObject& overlay() const;
    // The same over the stage's bars and command buttons, for what must stay in sight wherever
    // it goes on the screen (the radar's indicator on the screen's border).
    engine::SceneObject& foreground() const;

    // A button named and labelled `command` (the target "ui:COMMAND"), in the command bar at
    // the bottom, three to a row from the left; clicking it calls `action`.
    engine::Button& CommandButton(const std::string& command, std::function<void()> action);
    // "gallery.KEY" in the dump while the stage is open: what `read` returns at that moment.
    // Keys "stage" and "stages" are the gallery's own.
    void Dump(const std::string& key, std::function<nlohmann::json()> read);
    // The caption under the title: a stage whose controls change (a view with a stick of its
    // own) says so by rewriting it.
    engine::Text& caption() const;
    // A line of text under the caption, rewritten ten times a second by `write` into a string
    // it keeps (so a steady readout allocates nothing).
    void Readout(std::function<void(std::string& text)> write);
    // Calls `update` with the frame time in every frame's update step while the stage is open:
    // the stage's own motion (a probe on its path, a plot's marker).
    void EveryFrame(std::function<void(float deltaTime)> update);

    // The label CommandButton shows for `command`, and its type size in canvas units.
    static std::string CommandLabel(const std::string& command, float& fontSize);

  private:
    Gallery& gallery_;
    engine::SceneObject& world_;
    engine::SceneObject& panel_;
    engine::Camera& camera_;
};

}  // namespace content::gallery
