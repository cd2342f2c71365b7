#pragma once
// Paints the ground in a colour drawn from the designer's list on its first frame, and puts
// the colour it found back when it is destroyed. The material is shared by every renderer of
// the ground and outlives the component, so one ViewManager per level template gives each
// level its own colour and leaves the ground as it was once the level is gone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

struct LevelColors {
    engine::Color Ground;
};

class ViewManager : public engine::Component {
  public:
    engine::MaterialPtr _ground;       // the ground's shared material
    std::vector<LevelColors> _colors;  // at least one entry
    engine::Color _initialColor;       // the material's colour on the first frame

    // Draws an entry uniformly (consecutive draws may repeat) and paints the ground with it.
    void SetColors();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool _started = false;  // a component destroyed before its first frame changed nothing
};
