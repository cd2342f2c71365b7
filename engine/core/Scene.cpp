/*
 * Owns the tree of objects through roots_ and each object's children_, and takes components
 * through waking, enabling, disabling and teardown. Objects made while a builder runs are staged
 * and woken together when the outermost build ends. Destroy just queues; CarryOutDestructions runs
 * the hooks, unlinks what is gone and frees it last. The component lists hold plain pointers, so
 * CompactComponents must drop torn-down components before their memory goes. Hooks may create,
 * build or destroy more, which is why the loops that call them on components and children go by
 * index and queues are swapped out before they are walked.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace engine {

void Scene::NoCurrentScene() {
    Log::Fatal("no scene is current here");
}
Scene::Scene() {
    current_ = this;
}

Scene::~Scene() {
    // Teardown runs first, so that OnDisable and OnDestroy still find the systems and, unless
    // another scene took over, a current scene.
    DestroyAll();
    systems_.clear();
    if (current_ == this) current_ = nullptr;
}

// --- objects ---------------------------------------------------------------------------------

SceneObject& Scene::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& ref = *object;
    StructureChanged();
    ref.parent_ = parent;
    if (building_ > 0) {
        ref.staged_ = true;
        staged_.push_back(&ref);
    }
    ref.activeInHierarchy_ = ref.activeSelf_ && (!parent || parent->activeInHierarchy_);
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return ref;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    return Place(std::make_unique<SceneObject>(*this, std::move(name)),
                 parent ? &parent->gameObject() : nullptr);
}

const Template& Scene::RegisterTemplate(std::string name, std::function<void(SceneObject&)> build) {
    for (auto& t : templates_)
        if (t->name == name) {
            t->build = std::move(build);  // re-registering replaces the builder in place
            return *t;
        }
    // Held by pointer, so references handed out earlier stay valid when the vector grows.
    templates_.push_back(std::make_unique<Template>(Template{std::move(name), std::move(build)}));
    return *templates_.back();
}

const Template* Scene::FindTemplate(std::string_view name) const {
    for (const auto& t : templates_)
        if (t->name == name) return t.get();
    return nullptr;
}

SceneObject& Scene::Build(std::string name, const std::function<void(SceneObject&)>& build,
                          Transform* parent) {
    // A count, not a flag: a builder may build further objects, and just the outermost call, which
    // brings it back to zero, wakes them.
    ++building_;
    SceneObject& root = CreateObject(std::move(name), parent);
    try {
        if (build) build(root);
    } catch (...) {
        --building_;
        throw;
    }
    --building_;
    if (building_ == 0) UnstageBuilt();
    return root;
}

SceneObject& Scene::Instantiate(const Template& tmpl, Transform* parent) {
    return Build(tmpl.name, tmpl.build, parent);
}

SceneObject& Scene::Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // The extra level keeps Build from waking the objects, so Awake sees the position and rotation
    // set below.
    ++building_;
    SceneObject* root = nullptr;
    try {
        root = &Build(tmpl.name, tmpl.build, parent);
    } catch (...) {
        --building_;
        throw;
    }
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    --building_;
    if (building_ == 0) UnstageBuilt();
    return *root;
}

void Scene::UnstageBuilt() {
    std::vector<SceneObject*> built;
    built.swap(staged_);
    StructureChanged();
    // The marks all go first, since Awaken stops at a staged object. With A built and B under it,
    // both are in the list, but Awaken is called for A alone and reaches B from there.
    for (SceneObject* o : built) o->staged_ = false;
    // Wake the trees in hierarchy order: parents first, siblings in order.
    for (SceneObject* o : built)
        if (!o->parent_ || std::find(built.begin(), built.end(), o->parent_) == built.end())
            Awaken(*o);
}

void Scene::Awaken(SceneObject& object) {
    if (!object.activeInHierarchy_ || object.staged_) return;
    for (size_t i = 0; i < object.components_.size(); ++i) OnActivated(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) Awaken(*object.children_[i]);
}

void Scene::Register(Component& c) {
    c.createdFrame_ = clock_.frameCount;
    components_.push_back(&c);
    const uint8_t used = Component::UsedMoments(c);
    if (used & Component::kUpdate) updaters_.push_back(&c);
    if (used & Component::kLateUpdate) lateUpdaters_.push_back(&c);
    if (used & Component::kFixedUpdate) fixedUpdaters_.push_back(&c);
}

void Scene::OnActivated(Component& c) {
    if (c.tornDown_) return;
    if (!c.awake_) {
        // Set before the call, so that a nested activation does not run Awake twice.
        c.awake_ = true;
        c.Awake();
    }
    // Tested after Awake, which may have disabled the component or deactivated its object.
    // enabledCalled_ then tells OnDeactivated and TearDownComponent that an OnDisable is owed.
    if (c.enabled_ && !c.enabledCalled_ && c.object_->activeInHierarchy_) {
        c.enabledCalled_ = true;
        QueueStart(c);
        c.OnEnable();
    }
}

void Scene::QueueStart(Component& c) {
    if (!c.started_) unstarted_.push_back(&c);
}

void Scene::OnDeactivated(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    // Comes after OnDisable, so routines started there are stopped as well.
    routines_.StopAll(c);
}

SceneObject* Scene::FindObject(std::string_view name) const {
    std::vector<const SceneObject*> stack;
    // Pushed in reverse, so the first sibling is popped first. For roots A and B with C under A
    // the visit order is A, C, B. An inactive object hides its whole subtree.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy_) continue;
        if (o->name_ == name) return const_cast<SceneObject*>(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        if (!o.activeInHierarchy_) return;
        if (o.tag_ == tag) out.push_back(const_cast<SceneObject*>(&o));
        for (const auto& c : o.children_) walk(*c);
    };
    for (const auto& r : roots_) walk(*r);
    return out;
}

size_t Scene::componentCount() const {
    // Torn-down components stay listed until CompactComponents runs, so they are left out here.
    return static_cast<size_t>(
        std::count_if(components_.begin(), components_.end(),
                      [](const Component* c) { return c && !c->tornDown_; }));
}

// --- hierarchy -------------------------------------------------------------------------------

std::vector<std::unique_ptr<SceneObject>>& Scene::SiblingsOf(const SceneObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

void Scene::Reparent(SceneObject& object, SceneObject* newParent, bool worldPositionStays) {
    if (object.parent_ == newParent) return;
    // Walks up from the new parent; meeting the object, even at the first step, would close a loop
    // and cut the subtree off from the roots.
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == &object) {
            Log::Error("Cannot parent \"" + object.name() + "\" under its own descendant");
            return;
        }
    Transform& t = object.transform_;
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();

    auto& from = SiblingsOf(object);
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    StructureChanged();
    object.parent_ = newParent;
    (newParent ? newParent->children_ : roots_).push_back(std::move(owned));
    t.dirty_ = false;
    t.MarkDirty();

    if (worldPositionStays) {
        t.SetPosition(position);
        t.SetRotation(rotation);
        const Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3(1);
        // With a world scale of 6 under a parent scale of 2, the local scale becomes 3. A zero
        // parent scale cannot be divided out, so the world value is kept.
        auto safe = [](float s, float p) { return p == 0 ? s : s / p; };
        t.SetLocalScale({safe(scale.x, parentScale.x), safe(scale.y, parentScale.y),
                         safe(scale.z, parentScale.z)});
    }
    object.RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

int Scene::SiblingIndex(const SceneObject& object) const {
    const auto& list = object.parent_ ? object.parent_->children_ : roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &object) return static_cast<int>(i);
    return -1;
}

void Scene::SetSiblingIndex(SceneObject& object, int index) {
    auto& list = SiblingsOf(object);
    const int from = SiblingIndex(object);
    // The target is the place in the finished list: moving A to 2 in A B C D leaves B C D, then B
    // C A D. An index of 99 becomes 3 there, and a negative one 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    std::unique_ptr<SceneObject> owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    StructureChanged();
    list.insert(list.begin() + to, std::move(owned));
}

// --- destruction -----------------------------------------------------------------------------

void Scene::Destroy(SceneObject& object) {
    // The flag keeps a second request out of the queue. The object stays alive and in the tree for
    // now.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    pendingComponents_.emplace_back(&component);
}

void Scene::TearDownComponent(Component& c) {
    if (c.tornDown_) return;
    // OnDisable runs just for a component whose OnEnable ran, and OnDestroy for one that was
    // woken. Routines are stopped after both, so those started in the hooks go too.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    if (c.awake_) c.OnDestroy();
    routines_.StopAll(c);
    c.tornDown_ = true;
    componentsDirty_ = true;
    StructureChanged();
}

void Scene::TearDown(SceneObject& object, std::vector<SceneObject*>& dead) {
    object.destroyRequested_ = true;
    object.tornDown_ = true;
    StructureChanged();
    for (size_t i = 0; i < object.components_.size(); ++i)
        TearDownComponent(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i], dead);
    // Children are added before their parent. Ownership does not change here; the caller unlinks
    // and frees the tree.
    dead.push_back(&object);
}

void Scene::CarryOutDestructions() {
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<std::unique_ptr<Component>> loose;
    // Hooks may request more destructions, which land in the emptied queues and are handled in
    // another round.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(pendingComponents_);
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c || c->tornDown_) continue;
            TearDownComponent(*c);
            auto& list = c->object_->components_;
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                loose.push_back(std::move(*it));
                list.erase(it);
            }
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(pendingObjects_);
        for (const Ref<SceneObject>& ref : objects) {
            SceneObject* o = ref.get();
            if (!o || o->tornDown_) continue;  // gone with an ancestor in this pass
            std::vector<SceneObject*> dead;
            TearDown(*o, dead);
            auto& siblings = SiblingsOf(*o);
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const auto& p) { return p.get() == o; });
            if (it != siblings.end()) {
                graveyard.push_back(std::move(*it));
                siblings.erase(it);
            }
        }
    }
    // Must come before the frees: the filter reads tornDown_ through each listed pointer.
    CompactComponents();
    // Everything is marked before anything is freed, so destructors run with the whole batch
    // already dead.
    for (auto& c : loose) c->MarkDead();
    for (auto& o : graveyard) {
        std::function<void(SceneObject&)> mark = [&](SceneObject& x) {
            x.MarkDead();
            for (auto& c : x.components_) c->MarkDead();
            for (auto& ch : x.children_) mark(*ch);
        };
        mark(*o);
    }
    loose.clear();
    graveyard.clear();
}

void Scene::CompactComponents() {
    if (!componentsDirty_) return;
    auto gone = [](const Component* c) { return c->tornDown_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), gone),
                      components_.end());
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), gone), unstarted_.end());
    componentsDirty_ = false;
}

void Scene::DestroyImmediate(SceneObject& object) {
    Destroy(object);
    // While walking_ is above zero the object just stays queued for a later CarryOutDestructions.
    if (walking_ == 0) CarryOutDestructions();
}

void Scene::DestroyAll() {
    while (!roots_.empty()) {
        // Objects that teardown creates land in the fresh roots_ and go in the next round.
        std::vector<std::unique_ptr<SceneObject>> gone;
        gone.swap(roots_);
        std::vector<SceneObject*> dead;
        for (size_t i = 0; i < gone.size(); ++i) TearDown(*gone[i], dead);
        CarryOutDestructions();  // whatever OnDestroy asked for on the way
        CompactComponents();
        // `gone` still owns these objects; they are freed at the end of the round, once marked and
        // out of the component lists.
        for (SceneObject* o : dead) {
            o->MarkDead();
            for (auto& c : o->components_) c->MarkDead();
        }
    }
}

}  // namespace engine
