#pragma once
// The praise text of a won level: a text drawn at random from the designer's list, shown with
// one pop of the controller's own transform (up to 1.3 and back over 1 s). ShowText and
// HideText are bound to scene or animation events; nothing in the game calls them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/WorldText.h"

class WinTextController : public engine::Component {
  public:
    static constexpr float kPopScale = 1.3f;
    static constexpr float kPopSeconds = 0.5f;  // each way

    engine::Ref<engine::WorldText> _winText;
    int _orderInLayer = 0;  // the drawing order given to the text on creation
    std::vector<std::string> _winTexts;

    // Picks a text uniformly with the engine's random source, shows it and starts a pop. The
    // pop is not kept: a second ShowText starts another one on the same transform.
    void ShowText();
    // Hides the text; a running pop goes on.
    void HideText();

  protected:
    void Awake() override;
};
