#pragma once
// The kinds of score the HUD can count; the game feeds only Coin.
enum class ScoreType : int { Coin = 0, Money = 1, Gem = 2, Wood = 3, Heart = 4 };
