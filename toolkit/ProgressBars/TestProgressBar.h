#pragma once
// Drives any progress bar from four commands (buttons in the kit's gallery).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "toolkit/ProgressBars/AbstractProgressBar.h"

namespace TarnGames {

class TestProgressBar : public engine::Component {
  public:
    engine::Ref<AbstractProgressBar> _abstractProgressBar;

    static constexpr float kStep = 0.3f;

    void Show();
    void Hide();  // animated
    void Increment();
    void Decrement();
};

}  // namespace TarnGames
