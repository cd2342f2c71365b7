#pragma once
// Whether something blended at this opacity leaves every pixel under it as it was: blending
// moves a channel by at most the opacity, and in an eight-bit target a move under half a step
// rounds away. Such a thing is neither drawn nor counted as a change on screen, so that the
// last moments of a fade to clear (a smoke puff dying, a coin pop's end) redraw nothing.
namespace engine {

inline bool Invisible(float alpha) {
    return alpha * 255.0f < 0.5f;
}

}  // namespace engine
