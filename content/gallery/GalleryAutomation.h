#pragma once
// The gallery's side of the automation contract: "ui:NAME" reaches every shown element of the
// gallery (the stage buttons by stage name, "Back", each command button by its command), and
// the dump's "gallery" object (Gallery::Dump). docs/automation.md describes both for users.
#include "engine/platform/Automation.h"

namespace content::gallery {

class Gallery;

void RegisterGalleryAutomation(engine::automation::Runner& runner, const Gallery& gallery);

}  // namespace content::gallery
