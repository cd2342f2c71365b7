#pragma once
// The gallery's stages, in the order the list shows them (StageList.cpp lists them).
#include <span>
#include <string>
#include <string_view>

#include "content/gallery/GalleryStage.h"

namespace content::gallery {

std::span<const GalleryStage* const> GalleryStages();
// None when no stage has that name.
const GalleryStage* FindGalleryStage(std::string_view name);
// "movement, slide, ...": for messages that list the stages.
std::string GalleryStageNames();

}  // namespace content::gallery
