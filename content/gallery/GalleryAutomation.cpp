/*
 * Gives an automation runner two hooks into the gallery: one turns a "ui:" name into the centre of
 * a shown element, the other writes the gallery's state into the dump. Both keep a plain pointer,
 * so the gallery must outlive their use.
 */
#include "content/gallery/GalleryAutomation.h"

#include <string_view>

#include "content/automation/UiTargets.h"
#include "content/gallery/Gallery.h"

namespace content::gallery {

void RegisterGalleryAutomation(engine::automation::Runner& runner, const Gallery& gallery) {
    const Gallery* g = &gallery;
    runner.AddResolver([g](const std::string& name,
                           engine::automation::Gesture) -> std::optional<engine::Vector2> {
        const std::string_view n = name;
        if (n.substr(0, 3) != "ui:") return std::nullopt;
        return ElementCentre(FindShownElement(g->canvasObject(), n.substr(3)));
    });
    runner.AddDumpSection([g](nlohmann::json& dump) { dump["gallery"] = g->Dump(); });
}

}  // namespace content::gallery
