#pragma once
// The win celebration of the world view: three confetti sources and a praise text over the
// far side of the board, bound to the level flow. A counted win (LevelManager's LevelUpEvent)
// plays the effects and shows a text drawn from the list; the next level load stops them and
// hides the text.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class WinAnimPlayer;
class WinTextController;

namespace content {

// The praise texts, one drawn per win.
inline const std::vector<std::string> kPraiseTexts = {"Great!",   "Awesome!",   "Well done!",
                                                      "Superb!",  "Brilliant!", "Amazing!",
                                                      "Victory!", "Fantastic!"};

class WinCelebration : public engine::Component {
  public:
    engine::Ref<WinAnimPlayer> _anim;
    engine::Ref<WinTextController> _text;

  protected:
    void Start() override;

  private:
    void OnLevelUp(int nextLevelIndex);
    void OnLevelLoad();
};

// Builds the celebration under `parent`, all of it at rest.
WinCelebration& BuildWinCelebration(engine::SceneObject& parent);

}  // namespace content
