#pragma once
// One analytics back-end's side of the level analytics: a handler listens to the
// AnalyticsManager's three level events and reports them to its back-end. Levels are the
// zero-based indices of the game flow.
class IAnalyticsHandler {
  public:
    virtual ~IAnalyticsHandler() = default;

    // Finds the AnalyticsManager and subscribes; a handler runs it on its first frame.
    virtual void Init() = 0;
    virtual void OnLevelStart(int startedLevel) = 0;
    virtual void OnLevelFailed(int failedLevel) = 0;
    virtual void OnLevelComplete(int completedLevel) = 0;
};
