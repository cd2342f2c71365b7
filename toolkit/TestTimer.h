#pragma once
// Demo of the timer: each public operation is an editor button, and the handlers log what
// happens. The three floats count the scaled time seen while the timer runs, as a cross-check
// of the timer's own counts.
#include <memory>

#include "engine/core/Component.h"
#include "toolkit/TarnTimer.h"

class TestTimer : public engine::Component {
  public:
    std::shared_ptr<TarnGames::TarnTimer> _tarnTimer =
        std::make_shared<TarnGames::TarnTimer>(5.0f, 0.0f);
    float _elapsedTimeRatio = 0;
    float _delayElapsedTime = 0;
    float _elapsedTime = 0;

    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetTimer();
    void RestartTimer();
    void CreateNewTimerWithCallbacks();
    void CreateAutoStartTimer();
    void CreateTimerWithUpdateInterval();
    void CreateRepeatTimer();
    void CreateRepeatTimerWithRandomInterval();
    void CreateInfiniteRepeatTimer();
    // Interval 5, delay 2, repeating forever; a timed routine waits on the delay, then on the
    // whole timer (which, repeating forever, ends the wait after one frame).
    void CreateTimerAndWaitInRoutine();
    void CallbackTest();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void BindStandardHandlers();
    void ZeroCounters();
    engine::Routine WaitForTimer(std::shared_ptr<TarnGames::TarnTimer> timer);
};
