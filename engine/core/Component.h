#pragma once
// A behaviour attached to a scene object. The scene calls the moments below in the order of
// the frame (see Scene.h): Awake when the object is first active in the scene (after its
// template has been fully built), OnEnable / OnDisable as it becomes active and enabled or
// stops being so, Start before its first Update (on the next frame when created during a
// frame), Update / LateUpdate / FixedUpdate while active and enabled, OnDestroy when the
// destruction is carried out at the end of the frame (only for components that were awake).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
struct Collision;
class Collider;

class Component : public Object {
  public:
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isAwake() const { return awake_; }
    bool hasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine owned by this component (see Routine.h). Returns 0 when the object is
    // inactive (nothing starts) or the routine finished within its first step.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Physics notifications (engine/physics sends them to every component of both objects).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class Scene;

    // Which of Update, LateUpdate and FixedUpdate this component's class overrides; the scene
    // walks only those, as a component that does not use a moment costs nothing there.
    enum Moment : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    static uint8_t UsedMoments(const Component& component);

    SceneObject* object_ = nullptr;
    uint64_t createdFrame_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool destroyRequested_ = false;
    bool tornDown_ = false;  // OnDestroy has run; the memory goes with the next compaction
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return object_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}
}  // namespace engine
