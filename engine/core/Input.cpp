/*
 * Keeps the keyboard, pointer and axis state of a frame and answers the game's queries about it.
 * SetKey turns changes of the held keys into down and up flags, which BeginFrame clears, so
 * BeginFrame has to come before the new frame's changes are written. AdvanceAxes eases the two
 * axes from the held keys. Input and Screen read the current scene's state, or a static resting
 * one when there is no scene.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace engine {
namespace {
// Axis response in units per second, as a player expects from arrow keys: a quarter second to
// full deflection, back to rest a little faster.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;

size_t Index(Key k) {
    return static_cast<size_t>(k);
}

// In the order of the enumeration, from Key::Left on.
constexpr std::string_view kKeyNames[] = {"Left",  "Right",  "Up",     "Down", "A",
                                          "D",     "S",      "W",      "Q",    "E",
                                          "Space", "Return", "Escape", "F11",  "F12"};
// Key::None has no entry, hence the minus one; a key added without its name stops the build here.
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count) - 1);

// Opposite sides cancel to 0 and two keys for one side count once, so the result is -1, 0 or 1.
float RawAxis(const InputState& s, Key negA, Key negB, Key posA, Key posB) {
    float v = 0;
    if (s.keysHeld[Index(negA)] || s.keysHeld[Index(negB)]) v -= 1;
    if (s.keysHeld[Index(posA)] || s.keysHeld[Index(posB)]) v += 1;
    return v;
}

float Ease(float current, float target, float dt) {
    if (target == 0) return math::MoveTowards(current, 0, kAxisGravity * dt);
    // From 0.9 towards -1 with dt 0.1, the value restarts at 0 and this same call returns -0.3.
    if (math::Sign(target) != math::Sign(current) && current != 0) current = 0;  // snap on reversal
    return math::MoveTowards(current, target, kAxisSensitivity * dt);
}
}  // namespace

// The table starts at Left, so entry 0 maps to value 1 and the text "None" finds no key.
std::optional<Key> KeyNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i + 1);
    return std::nullopt;
}

// The held bit is updated last because both tests compare against its old value; repeated reports
// of a held key raise no second down flag.
void InputState::SetKey(Key key, bool held) {
    const size_t i = Index(key);
    if (held && !keysHeld[i]) keysDown[i] = true;
    if (!held && keysHeld[i]) keysUp[i] = true;
    keysHeld[i] = held;
}

void InputState::BeginFrame() {
    pointer.down = pointer.up = false;
    keysDown.reset();
    keysUp.reset();
}

void InputState::AdvanceAxes(float dt) {
    horizontal = Ease(horizontal, RawAxis(*this, Key::Left, Key::A, Key::Right, Key::D), dt);
    vertical = Ease(vertical, RawAxis(*this, Key::Down, Key::S, Key::Up, Key::W), dt);
}

void InputState::KeepPointerOn(const ScreenState& screen, Vector2 previous) {
    auto onScreen = [](float value, float before, int extent) {
        // A negative extent becomes 0, since std::clamp needs an upper bound no lower than the
        // lower one.
        const float limit = static_cast<float>(std::max(extent, 0));
        // Clamping alone would let NaN through, as its comparisons with the bounds are false.
        if (std::isnan(value)) value = std::isnan(before) ? 0.0f : before;
        return std::clamp(value, 0.0f, limit);
    };
    pointer.position.x = onScreen(pointer.position.x, previous.x, screen.width);
    pointer.position.y = onScreen(pointer.position.y, previous.y, screen.height);
}

InputState& Input::Current() {
    static InputState resting;
    Scene* scene = Scene::CurrentOrNull();
    return scene ? scene->input() : resting;
}

Vector3 Input::mousePosition() {
    const Vector2 p = Current().pointer.position;
    return {p.x, p.y, 0};
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Current().pointer.held;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Current().pointer.down;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Current().pointer.up;
}
int Input::touchCount() {
    return Current().pointer.held ? 1 : 0;
}
bool Input::GetKey(Key key) {
    return Current().keysHeld[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return Current().keysDown[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return Current().keysUp[Index(key)];
}

float Input::GetAxis(std::string_view name) {
    const InputState& s = Current();
    if (name == "Horizontal") return s.horizontal;
    if (name == "Vertical") return s.vertical;
    return 0;
}

// Works from the held keys at the moment of the call, so it does not wait for AdvanceAxes.
float Input::GetAxisRaw(std::string_view name) {
    const InputState& s = Current();
    if (name == "Horizontal") return RawAxis(s, Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return RawAxis(s, Key::Down, Key::S, Key::Up, Key::W);
    return 0;
}

ScreenState& Screen::Current() {
    static ScreenState resting;
    Scene* scene = Scene::CurrentOrNull();
    return scene ? scene->screen() : resting;
}
int Screen::width() {
    return Current().width;
}
int Screen::height() {
    return Current().height;
}
float Screen::dpi() {
    return Current().dpi;
}

}  // namespace engine
