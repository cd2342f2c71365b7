/*
 * Each accessor looks up the current scene's clock anew on every call, so its answers follow a
 * change of scene.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

Clock& Time::Current() {
    // Shared by all calls made without a scene; values set on it stay here and do not reach a
    // scene's clock.
    static Clock resting;
    Scene* scene = Scene::CurrentOrNull();
    return scene ? scene->clock() : resting;
}

float Time::time() {
    return static_cast<float>(Current().time);
}
double Time::timeAsDouble() {
    return Current().time;
}
float Time::deltaTime() {
    const Clock& c = Current();
    // Inside a fixed step the scale only gates: 0.02 stays 0.02 at scale 0.5 or 2, and becomes 0
    // at scale 0.
    return c.inFixedStep ? c.fixedDeltaTime * (c.timeScale > 0 ? 1.0f : 0.0f) : c.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return Current().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return Current().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step positive: 0 or -1 becomes 0.0001.
    Current().fixedDeltaTime = std::max(1e-4f, seconds);
}
float Time::fixedTime() {
    return static_cast<float>(Current().fixedTime);
}
uint64_t Time::frameCount() {
    return Current().frameCount;
}
float Time::timeScale() {
    return Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    Current().timeScale = std::max(0.0f, scale);
}
int Time::targetFrameRate() {
    return Current().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Current().targetFrameRate = fps;
}
bool Time::inFixedTimeStep() {
    return Current().inFixedStep;
}

}  // namespace engine
