#pragma once
// Input as the game reads it. The platform writes one InputState per frame before the frame
// runs (step 1 of the frame); the static accessors read the current scene's state.
#include <bitset>
#include <optional>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

enum class Key : unsigned char {
    None,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    S,
    W,
    Q,
    E,
    Space,
    Return,
    Escape,
    F11,
    F12,
    Count
};

// A key by the name of its enumerator ("Left", "Q", "Escape"); none for any other text.
std::optional<Key> KeyNamed(std::string_view name);

// At most one of down and up per frame: the platforms queue changes (PointerQueue), so a press
// and release between two frames arrive in consecutive frames instead of cancelling out.
struct PointerState {
    Vector2 position{0};  // screen pixels, origin bottom-left
    bool held = false;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
};

struct ScreenState;

struct InputState {
    PointerState pointer;
    std::bitset<static_cast<size_t>(Key::Count)> keysHeld, keysDown, keysUp;
    // Smoothed virtual axes, advanced by AdvanceAxes once per frame.
    float horizontal = 0, vertical = 0;

    void SetKey(Key key, bool held);  // records down/up transitions
    // Puts the pointer on `screen` (0..width, 0..height), a far-off or infinite coordinate at
    // the edge; one that is not a number keeps its value from `previous`. Every reader of the
    // position relies on it.
    void KeepPointerOn(const ScreenState& screen, Vector2 previous);
    void BeginFrame();  // clears the this-frame flags
    void AdvanceAxes(float deltaTime);
};

struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 96;
    bool focused = true;  // the window has the keyboard focus (always, headless)
};

class Input {
  public:
    static Vector3 mousePosition();  // z is 0
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W), -1..1;
    // GetAxis eases towards the keys, GetAxisRaw jumps. Unknown names read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static InputState& Current();
};

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static ScreenState& Current();
};

}  // namespace engine
