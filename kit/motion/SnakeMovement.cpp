/*
 * Start subscribes to the pointer and grows the starting chain; after that Update moves the chain
 * before it handles the growth key, so a part added by the key joins the follow on the next frame.
 * Pointer events shift the head directly, outside Move, and use _prev to turn positions into
 * differences. Move drives the head first and then walks the list in order, so each part chases
 * one that has already moved this frame.
 */
#include "kit/motion/SnakeMovement.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace kit {

using engine::SceneObject;
using engine::Vector3;
namespace math = engine::math;

void SnakeMovement::Start() {
    if (MouseInputController* source = _MouseInputController.get()) {
        // The tap only marks where the finger came down: without it the first move of every
        // touch would shift the head by the whole distance from where the last touch ended.
        source->MouseTapEvent.Add(this, &SnakeMovement::OnPointerTap);
        source->MouseMoveEvent.Add(this, &SnakeMovement::OnPointerMove);
    }
    // The head counts towards beginSize: with 5, four parts are added to whatever the list already
    // holds.
    for (int i = 0; i < beginSize - 1; ++i) AddBodyPart();
}

void SnakeMovement::OnPointerTap(Vector3 p) {
    _prev = p;
}

void SnakeMovement::OnPointerMove(Vector3 p) {
    if (SceneObject* head = bodyParts.empty() ? nullptr : bodyParts.front().get()) {
        engine::Transform& t = head->transform();
        t.SetPosition(t.position() + Vector3(_prev.x - p.x, 0, 0));
    }
    _prev = p;
}

void SnakeMovement::Update() {
    Move();
    if (engine::Input::GetKeyDown(engine::Key::Q)) AddBodyPart();
}

void SnakeMovement::Move() {
    SceneObject* head = bodyParts.empty() ? nullptr : bodyParts.front().get();
    if (!head) return;
    const float s = engine::Input::GetKey(engine::Key::W) ? speed * 2 : speed;
    const float dt = engine::Time::deltaTime();
    engine::Transform& headTransform = head->transform();
    headTransform.Translate(headTransform.forward() * (s * engine::Time::smoothDeltaTime()),
                            engine::Space::World);
    const float turn = engine::Input::GetAxis("Horizontal");
    if (turn != 0) headTransform.Rotate({0, 1, 0}, rotationSpeed * dt * turn, engine::Space::Self);

    const float headY = headTransform.position().y;
    SceneObject* previous = head;
    for (size_t i = 1; i < bodyParts.size(); ++i) {
        SceneObject* part = bodyParts[i].get();
        if (!part) continue;
        curBodyPart = part;
        PrevBodyPart = previous;
        engine::Transform& cur = part->transform();
        const engine::Transform& prev = previous->transform();
        dis = math::Distance(prev.position(), cur.position());
        // A gap of no length asks for no catching up (and a zero minDistance no limit).
        const float pull = dis > 0 ? s * dt * dis / std::max(minDistance, 1e-6f) : 0;
        // The cap of half the way keeps a long frame or a wide gap from throwing a part onto or
        // past its target. At s = 1, dt = 0.02, a gap of 0.5 and a minDistance of 0.25, pull is
        // 0.04.
        const float w = std::min(pull, 0.5f);
        const Vector3 target(prev.position().x, headY, prev.position().z);
        cur.SetPosition(math::Slerp(cur.position(), target, w));
        cur.SetRotation(math::Slerp(cur.rotation(), prev.rotation(), w));
        // A destroyed part does not get this far, so the one after it follows the last living part
        // before it.
        previous = part;
    }
}

// Searches from the tail because destroyed parts keep their slot in the list, so the last entry
// may be empty.
SceneObject* SnakeMovement::LastPart() const {
    for (auto it = bodyParts.rbegin(); it != bodyParts.rend(); ++it)
        if (SceneObject* part = it->get()) return part;
    return nullptr;
}

void SnakeMovement::AddBodyPart() {
    SceneObject* last = LastPart();
    if (!bodyPartTemplate || !last) return;
    const engine::Transform& from = last->transform();
    SceneObject& part =
        scene().Instantiate(*bodyPartTemplate, from.position(), from.rotation(), &transform());
    bodyParts.emplace_back(part);
}

}  // namespace kit
