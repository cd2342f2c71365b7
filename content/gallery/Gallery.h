#pragma once
// The kit gallery: the list of stages, one button each, and the stage open at the moment.
// Opening a stage builds it (GalleryStage.h); the back button and Escape take it down again
// and show the list; Escape on the list asks the program to quit. Lives on the gallery's
// canvas object, which BuildGallery makes.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace content::gallery {

struct GalleryStage;

class Gallery : public engine::Component {
  public:
    // Called by Escape on the list; none: Escape on the list does nothing.
    std::function<void()> onQuit;

    // Shows the stage instead of the list (or instead of the stage open now).
    void Open(const GalleryStage& stage);
    // Takes the open stage down, if any, and shows the list.
    void ShowList();
    const GalleryStage* openStage() const { return open_; }

    // The dump's "gallery" object: "stage" (the open stage's name, null on the list),
    // "stages" (every name, in list order) and the open stage's sections.
    nlohmann::json Dump() const;
    // The canvas every gallery element is under (the automation's "ui:NAME" searches it).
    engine::SceneObject& canvasObject() const { return gameObject(); }

    // Set up by BuildGallery: the list panel and the camera it is seen through.
    engine::Ref<engine::SceneObject> _list;
    engine::Ref<engine::SceneObject> _listCamera;

  protected:
    void Update() override;

  private:
    friend class StageBuilder;

    struct Section {
        std::string key;
        std::function<nlohmann::json()> read;
    };

    void Close();

    const GalleryStage* open_ = nullptr;
    engine::Ref<engine::SceneObject> world_, panel_, overlay_, foreground_;
    std::vector<Section> sections_;
    std::vector<engine::Ref<engine::SceneObject>> commands_;  // the open stage's, in order
    int readouts_ = 0;  // readout lines placed on the open stage
};

}  // namespace content::gallery
