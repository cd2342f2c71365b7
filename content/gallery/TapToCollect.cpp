/*
 * On the frame button 0 goes down, casts a ray from the camera through the pointer, as far as
 * kReach, and collects what it hits if that object carries a CollectibleHUDCollector.
 */
#include "content/gallery/TapToCollect.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "ui/CollectibleHUDCollector.h"

namespace content::gallery {

void TapToCollect::Update() {
    if (!_camera || !engine::Input::GetMouseButtonDown(0)) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                  kReach))
        return;
    if (auto* collectible = hit.gameObject().GetComponent<CollectibleHUDCollector>())
        collectible->Collect();
}

}  // namespace content::gallery
