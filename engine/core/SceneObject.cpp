#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Components before children, and both before the transform they may still read.
    components_.clear();
    children_.clear();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    scene_->StructureChanged();
    scene_->Register(c);
    if (live() && activeInHierarchy_) scene_->OnActivated(c);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    scene_->StructureChanged();
    if (live()) {
        // By index: a callback may add components to this object.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (now)
                scene_->OnActivated(c);
            else
                scene_->OnDeactivated(c);
            if (activeInHierarchy_ != now) return;  // a callback flipped us back; it has walked
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

}  // namespace engine
