#pragma once
// The frame clock. One Clock belongs to each Scene and is advanced by Scene::RunFrame; the
// static Time accessors read the current scene's clock, as game code expects.
#include <cstdint>

namespace engine {

struct Clock {
    uint64_t frameCount = 0;
    double time = 0;          // scaled seconds since the scene started
    double unscaledTime = 0;  // wall-clock style seconds (stepped time in headless runs)
    double fixedTime = 0;
    float deltaTime = 0;  // scaled; the fixed step while inside FixedUpdate
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not paid back all at once
    int targetFrameRate = -1;              // -1: the platform's default
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
  public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool inFixedTimeStep();

    static Clock& Current();  // the current scene's clock, or a resting clock without a scene
};

}  // namespace engine
