#pragma once
// Re-raises the game flow's three level events in a form that does not depend on any
// analytics back-end; the IAnalyticsHandler components listen here. It subscribes on its
// first frame and keeps the subscriptions for the scene's life, so level events raised before
// that frame are not reported.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class GameManager;

namespace TarnGames {

class AnalyticsManager : public engine::Component {
  public:
    // Each carries the zero-based index of the level concerned.
    engine::Event<int> LevelStartEvent;
    engine::Event<int> LevelFailedEvent;
    engine::Event<int> LevelCompletedEvent;

    engine::Ref<GameManager> _gameManager;  // the game flow driver; set on the scene

  protected:
    void Start() override;

  private:
    void OnGameStart(int startedLevel);
    void OnGameFailed(int failedLevel);
    void OnGameComplete(int completedLevel);
};

}  // namespace TarnGames
