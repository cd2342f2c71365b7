#pragma once
// The gallery's scene: the list of stages with its camera and canvas. `gridsiege --gallery`
// builds it instead of the game's main scene.
#include <functional>

#include "engine/core/Scene.h"

namespace content::gallery {

class Gallery;
struct GalleryStage;

// Builds the gallery into `scene`, showing the list, or `stage` when given. `quit` is what
// Escape on the list does (none: nothing).
Gallery& BuildGallery(engine::Scene& scene, const GalleryStage* stage = nullptr,
                      std::function<void()> quit = {});

}  // namespace content::gallery
