#pragma once
// The apple of the state machine example: grows, is whole (and falls), rots, is eaten, goes.
//   growing --size reached--> whole --10 s--> rotten
//   whole / rotten --touched by the "Player"--> chewed --5 s--> destroyed
// The four states live as long as the apple, so their countdowns carry over. The manager
// forwards its first frame (entering the growing state), every frame and the beginning of each
// contact of its body to the current state.
//
// Scene: a Rigidbody (gravity off while growing) and a collider on the apple's object; two
// child objects, the whole look and the eaten look, each with mesh renderers.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "toolkit/StateMachineExample/AppleChewedState.h"
#include "toolkit/StateMachineExample/AppleGrowingState.h"
#include "toolkit/StateMachineExample/AppleRottenState.h"
#include "toolkit/StateMachineExample/AppleWholeState.h"

class AppleStateManager : public engine::Component {
  public:
    AppleGrowingState GrowingState;
    AppleWholeState WholeState;
    AppleRottenState RottenState;
    AppleChewedState ChewedState;

    // The whole and the eaten look; each may be none (a state then leaves it alone).
    engine::Transform* View() const { return TransformOf(_view); }
    void SetView(engine::Transform* view) { _view = ObjectOf(view); }
    engine::Transform* ChewedView() const { return TransformOf(_chewedView); }
    void SetChewedView(engine::Transform* view) { _chewedView = ObjectOf(view); }
    // The body on the apple's own object, from the first frame on; may be none.
    engine::Rigidbody* Rb() const { return _rb.get(); }

    // Makes `state` current and enters it (again, when it is current already).
    void SwitchState(IAppleBaseState& state);
    // None before the first frame.
    IAppleBaseState* currentState() const { return _currentState; }

    void OnCollisionEnter(const engine::Collision& collision) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    static engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& object) {
        return object ? &object->transform() : nullptr;
    }
    static engine::SceneObject* ObjectOf(engine::Transform* transform) {
        return transform ? &transform->gameObject() : nullptr;
    }

    // Held as their scene objects: a Ref reads none once the look is destroyed.
    engine::Ref<engine::SceneObject> _view;
    engine::Ref<engine::SceneObject> _chewedView;
    engine::Ref<engine::Rigidbody> _rb;
    IAppleBaseState* _currentState = nullptr;  // one of the four members above
};
