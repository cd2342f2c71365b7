#pragma once
// How long the board's timed rules last, as the game's rules state them. The tests wait by
// these numbers, never by the board's own constants, so that a changed constant fails them.
namespace board_testing {

inline constexpr float kWarningSeconds = 1.3f;        // a shot's warning, then the strike
inline constexpr float kFireSeconds = 5.0f;           // the fire a bomb of level 1 or 2 leaves
inline constexpr float kPopInSeconds = 0.7f;          // a new item or cell scaling in
inline constexpr float kWinCheckDelaySeconds = 0.1f;  // the win check after the loss check

}  // namespace board_testing
