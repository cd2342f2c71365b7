#pragma once
// The pointer fixture at one frame per 0.02 s physics step, with a floor and a runner's body:
// a capsule 2 units tall round its origin, rotation frozen as a designer sets it for a
// character, so that contacts never tip it.
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

class MoverFixture : public InputFixture {
  protected:
    MoverFixture() : InputFixture(0.02f) {}

    // A wide floor whose top is at y = 0.
    engine::SceneObject& Floor(int layer = 0) {
        engine::SceneObject& o = scene().CreateObject("Floor");
        o.SetLayer(layer);
        o.transform().SetPosition({0, -0.5f, 0});
        o.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        return o;
    }
    // Called inside a builder: the body of `o`, its feet `feet` above y = 0.
    static engine::Rigidbody& RunnerBody(engine::SceneObject& o, float feet, bool gravity) {
        o.transform().SetPosition({0, feet + 1, 0});
        auto& capsule = o.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2);
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(gravity);
        body.SetFreezeRotation(true);
        return body;
    }
    static float Yaw(const engine::Transform& t) { return t.eulerAngles().y; }
};

}  // namespace kit_testing
