// Arrow keys on the transform or on the body; up beats down, right beats left.
#include "kit/input/Character.h"

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

using engine::Key;

// Frames of 0.1 s (five physics steps each); speeds 3 units/s and 90 degrees/s.
class CharacterTest : public ::testing::Test {
  protected:
    CharacterTest() : game(0.1f) {}
    void Place(bool useRigidbody, float yaw) {
        SetKeys({});
        scene().Build("Tester", [&](engine::SceneObject& o) {
            o.transform().SetEulerAngles({0, yaw, 0});
            character = &o.AddComponent<Character>();
            character->_moveSpeed = 3;
            character->_rotateSpeed = 90;
            character->_useRigidbody = useRigidbody;
            if (!useRigidbody) return;
            o.AddComponent<engine::BoxCollider>();
            body = &o.AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            body->SetFreezeRotation(true);
        });
        game.Step();  // the first frame takes the body
    }
    void SetKeys(std::initializer_list<Key> keys) {
        for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::W})
            game.platform().SetKey(k, false);
        for (Key k : keys) game.platform().SetKey(k, true);
    }
    // One frame with exactly these keys held.
    void Hold(std::initializer_list<Key> keys) {
        SetKeys(keys);
        game.Step();
    }
    engine::Scene& scene() { return game.scene(); }

    engine::testing::Harness game;
    Character* character = nullptr;
    engine::Rigidbody* body = nullptr;
};

struct KeyCase {
    const char* name;
    float yaw;
    std::initializer_list<Key> keys;
    Vector3 moved;  // over one frame on the transform; the velocity with the body
    float turned;   // degrees over one frame
};

const KeyCase kKeyCases[] = {
    {"nothing", 0, {}, {0, 0, 0}, 0},
    {"up", 0, {Key::Up}, {0, 0, 0.3f}, 0},
    {"up, facing right", 90, {Key::Up}, {0.3f, 0, 0}, 0},
    {"down", 0, {Key::Down}, {0, 0, -0.3f}, 0},
    {"up beats down", 0, {Key::Up, Key::Down}, {0, 0, 0.3f}, 0},
    {"right", 0, {Key::Right}, {0, 0, 0}, 9},
    {"left", 0, {Key::Left}, {0, 0, 0}, -9},
    {"right beats left", 0, {Key::Left, Key::Right}, {0, 0, 0}, 9},
    {"W is not an arrow", 0, {Key::W}, {0, 0, 0}, 0},
};

TEST_F(CharacterTest, OnTheTransformArrowsMoveAndTurnEachFrame) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        Place(false, c.yaw);
        const Vector3 from = character->transform().position();
        Hold(c.keys);
        ExpectNear(character->transform().position() - from, c.moved);
        EXPECT_NEAR(engine::math::DeltaAngle(c.yaw, character->transform().eulerAngles().y),
                    c.turned, 1e-3f);
        scene().DestroyImmediate(character->gameObject());
    }
}

TEST_F(CharacterTest, WithTheBodyArrowsSetItsVelocityAndStillTurnTheTransform) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        Place(true, c.yaw);
        body->SetVelocity({0.5f, 1, -2});  // none of it survives a step
        const Vector3 from = character->transform().position();
        // Each of the frame's five steps brings the velocity to the run (or to rest) at once.
        Hold(c.keys);
        ExpectNear(body->velocity(), c.moved * 10.0f, 1e-3f);
        ExpectNear(character->transform().position() - from, c.moved, 1e-3f);
        EXPECT_NEAR(engine::math::DeltaAngle(c.yaw, character->transform().eulerAngles().y),
                    c.turned, 1e-3f);
        scene().DestroyImmediate(character->gameObject());
    }
}

}  // namespace
}  // namespace kit_testing
