#pragma once
// The scene: the objects of a running game, its templates, its clock, input and screen state,
// its routines and its engine systems, and the frame.
//
// The frame (RunFrame), identical in the window and headless:
//   1. input state (written by the platform before the call)
//   2. Start of every component created before this frame that has not started, then the
//      fixed steps of fixedDeltaTime, as many as time owes: FixedUpdate, then systems' FixedStep
//   3. systems' PointerEvents
//   4. Start of the components that step 2 and 3 enabled
//   5. Update     6. routines whose wait is over, in start order     7. systems' UpdateTweens
//   8. LateUpdate 9. systems' Draw     10. end-of-frame routines
//  11. destructions requested during the frame are carried out; systems' EndFrame
// Start comes before the fixed steps so that a component starting in a frame takes part in
// that frame's physics steps: a body pushed from its first frame gets one push per step, and
// a mover enabled by a tap moves the body from the next frame's first step.
// An object whose destruction was requested stays readable (and keeps running) until step 11.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Input.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/VisibleChanges.h"

namespace engine {

// Only referred to here: a unit that reaches into a component includes its header, and a unit
// that only runs or reads the scene does not recompile when the component base changes.
class Component;

// A named builder that makes a fresh object tree ("prefab"). The builder receives the new
// root, already named after the template, and fills it in; the tree's components wake up once
// the whole tree exists.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code sees through the static accessors (Time, Input, lookups). The most
    // recently constructed scene becomes current; destroying it clears the slot.
    // Current() without a scene stops the program with a message (Log::Fatal): code that can
    // run outside a scene asks CurrentOrNull() instead.
    static Scene& Current() {
        if (!current_) NoCurrentScene();
        return *current_;
    }
    static Scene* CurrentOrNull() { return current_; }
    void MakeCurrent() { current_ = this; }
    [[noreturn]] static void NoCurrentScene();

    // --- objects -----------------------------------------------------------------------------
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    const Template& RegisterTemplate(std::string name, std::function<void(SceneObject&)> build);
    const Template* FindTemplate(std::string_view name) const;
    SceneObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);
    // World position and rotation; with a parent the world pose is kept under it.
    SceneObject& Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    // Builds a one-off tree with the same lifecycle rules as a template.
    SceneObject& Build(std::string name, const std::function<void(SceneObject&)>& build,
                       Transform* parent = nullptr);

    // Deferred to step 11 of the frame (or to the next RunFrame when called outside one).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // At once; for teardown outside the frame (tests, quitting). While the frame walks the
    // components it falls back to the deferred form.
    void DestroyImmediate(SceneObject& object);
    void DestroyAll();

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots_) root->CollectInChildren(out, includeInactive);
        return out;
    }
    SceneObject* FindObject(std::string_view name) const;  // active objects, depth first
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    // --- frame -------------------------------------------------------------------------------
    void RunFrame(float unscaledDeltaSeconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    InputState& input() { return input_; }
    ScreenState& screen() { return screen_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T>
    T& GetSystem() {
        const std::type_index key(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>(*this));
        systemIndex_.emplace(key, systems_.size() - 1);
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    bool inFrame() const { return inFrame_; }
    // The game asks to end the run (a Quit button): the loop stops after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    size_t componentCount() const;
    // Changes whenever the shape of the scene changes: an object created, destroyed, moved to
    // another parent or sibling place, activated or deactivated; a component added, removed,
    // enabled or disabled; a built tree going live. Equal readings mean the same objects in the
    // same places with the same components, so a walk over them may be replayed from a list
    // (the canvas's layout does). Positions, sizes and looks are not part of it.
    uint64_t structureVersion() const { return structureVersion_; }

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    // Whatever changes the structure may change what is drawn.
    void StructureChanged() {
        ++structureVersion_;
        VisibleChanges::Count();
    }

    // Hierarchy plumbing for SceneObject and Transform.
    void Reparent(SceneObject& object, SceneObject* newParent, bool worldPositionStays);
    int SiblingIndex(const SceneObject& object) const;
    void SetSiblingIndex(SceneObject& object, int index);
    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);

    // Lifecycle plumbing.
    void Register(Component& component);
    void OnActivated(Component& component);    // object became active: Awake, OnEnable
    void OnDeactivated(Component& component);  // object became inactive: OnDisable, routines stop
    void QueueStart(Component& component);     // enabled and not started: Start at step 4
    void UnstageBuilt();
    void Awaken(SceneObject& object);
    SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void StartPending();
    void CarryOutDestructions();
    void TearDown(SceneObject& object, std::vector<SceneObject*>& dead);
    void TearDownComponent(Component& component);
    void CompactComponents();

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<Template>> templates_;
    std::vector<Component*> components_;  // every live component, in creation order
    // The components whose class uses each moment, in creation order.
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
    std::vector<Component*> unstarted_;  // enabled since last looked at, not yet started
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<SceneObject*> staged_;  // created while a template builds; woken together
    bool componentsDirty_ = false;
    int building_ = 0;

    Clock clock_;
    InputState input_;
    ScreenState screen_;
    RoutineScheduler routines_{clock_};
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;
    inline static Scene* current_ = nullptr;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    uint64_t structureVersion_ = 0;
    int walking_ = 0;  // > 0 while a step walks components_: nothing may be freed meanwhile
};

}  // namespace engine
