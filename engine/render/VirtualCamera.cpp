/*
 * Keeps one list of enabled cameras for all scenes, and picks from it the camera a given scene
 * should show. Enabling appends a camera and stamps it from a growing counter; disabling or
 * destroying removes it, so the list holds no pointer to a dead camera.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

namespace {
std::vector<VirtualCamera*>& EnabledVirtualCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t g_enableCounter = 0;

// Does nothing for a camera not in the list, so the destructor may follow OnDisable.
void Drop(VirtualCamera* camera) {
    auto& list = EnabledVirtualCameras();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}
}  // namespace

VirtualCamera::VirtualCamera() = default;
VirtualCamera::~VirtualCamera() {
    Drop(this);
}

void VirtualCamera::OnEnable() {
    enabledOrder_ = ++g_enableCounter;
    EnabledVirtualCameras().push_back(this);
}

void VirtualCamera::OnDisable() {
    Drop(this);
}

VirtualCamera* VirtualCamera::HighestPriority(const Scene& scene) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : EnabledVirtualCameras()) {
        if (&c->scene() != &scene || !c->isLive()) continue;
        if (!best || c->priority_ > best->priority_ ||
            (c->priority_ == best->priority_ && c->enabledOrder_ > best->enabledOrder_))
            best = c;
    }
    return best;
}

}  // namespace engine
