#pragma once
// A main camera (at the origin, looking along +Z unless a test turns it), the pointer as an
// enabled MouseInputController, and the headless frame. Fingers are placed by their point on
// the input plane: the pixel the camera shows at camera-local (x, z, 20).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "kit/input/MouseInputController.h"
#include "tests/kit/VectorExpect.h"
#include "tests/support/Harness.h"

namespace kit_testing {

using namespace ::kit;

using engine::Vector2;
using engine::Vector3;

// Positions one event source raised, as "tap x z" texts in order.
struct EventRecord {
    std::vector<std::string> lines;
    void Listen(engine::Event<Vector3>& tap, engine::Event<Vector3>& move,
                engine::Event<Vector3>& release) {
        tap.Add([this](Vector3 p) { Write("tap", p); });
        move.Add([this](Vector3 p) { Write("move", p); });
        release.Add([this](Vector3 p) { Write("release", p); });
    }
    void Write(const char* what, Vector3 p) {
        // Rounded first, so that a conversion's -1e-7 does not print as "-0.00".
        const auto r = [](float v) { return std::round(v * 100.0) / 100.0 + 0.0; };
        char text[64];
        std::snprintf(text, sizeof text, "%s %.2f %.2f %.2f", what, r(p.x), r(p.y), r(p.z));
        lines.emplace_back(text);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

class InputFixture : public ::testing::Test {
  protected:
    explicit InputFixture(float step = 1.0f / 60.0f) : game(step) {
        engine::SceneObject& eye = scene().CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        engine::SceneObject& pointer = scene().CreateObject("Pointer");
        source = &pointer.AddComponent<MouseInputController>();
        source->IsInputEnabled = true;
    }

    engine::Scene& scene() { return game.scene(); }

    // The engine's on-screen joystick on a canvas: 200 x 200 pixels round the screen's centre
    // (270, 480), so full deflection is 100 pixels from there.
    engine::OnScreenJoystick& AddJoystickWidget() {
        engine::SceneObject& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& pad = scene().CreateObject("Pad", &canvas.transform());
        pad.AddComponent<engine::RectTransform>().SetSizeDelta({400, 400});
        pad.AddComponent<engine::Image>();
        return pad.AddComponent<engine::OnScreenJoystick>();
    }

    Vector2 PixelAt(Vector3 plane) const {
        const Vector3 world = camera->transform().TransformPoint({plane.x, plane.z, 20});
        return Vector2(camera->WorldToScreenPoint(world));
    }
    void Tap(Vector3 plane) { game.Press(PixelAt(plane)); }
    void Move(Vector3 plane) { game.MoveTo(PixelAt(plane)); }
    void Lift(Vector3 plane) { game.Release(PixelAt(plane)); }

    engine::testing::Harness game;
    engine::Camera* camera = nullptr;
    MouseInputController* source = nullptr;
};

}  // namespace kit_testing
