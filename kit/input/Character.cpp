/*
 * Splits one set of keys between two callbacks: Update writes the transform directly, while
 * FixedUpdate steers the body fetched in Start. Both test _useRigidbody, so for a given value only
 * one of them moves the object.
 */
#include "kit/input/Character.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

using engine::Input;
using engine::Key;
using engine::Time;
using engine::Vector3;

void Character::Start() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void Character::Update() {
    engine::Transform& t = transform();
    const float dt = Time::deltaTime();
    if (!_useRigidbody) {
        if (Input::GetKey(Key::Up))
            t.SetPosition(t.position() + t.forward() * (_moveSpeed * dt));
        else if (Input::GetKey(Key::Down))
            t.SetPosition(t.position() - t.forward() * (_moveSpeed * dt));
    }
    if (Input::GetKey(Key::Right))
        t.Rotate({0, 1, 0}, _rotateSpeed * dt, engine::Space::Self);
    else if (Input::GetKey(Key::Left))
        t.Rotate({0, 1, 0}, -_rotateSpeed * dt, engine::Space::Self);
}

void Character::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!_useRigidbody || !body) return;
    const float dt = Time::deltaTime();  // the physics step here
    const Vector3 v = body->velocity();
    const Vector3 run = transform().forward() * _moveSpeed;
    // A force is mass times change of velocity over time: with mass 1, v at 0, a run of 3 and dt
    // 0.02 it is 150, and 150 x 0.02 gives the 3 back.
    if (Input::GetKey(Key::Up))
        body->AddForce((run - v) / dt);
    else if (Input::GetKey(Key::Down))
        body->AddForce((-v - run) / dt);
    else
        body->SetVelocity(Vector3(0));
}

}  // namespace kit
