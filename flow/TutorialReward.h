#pragma once
// A tutorial's gift of coins after a step, made seen and heard as a payout is: the coins go to
// the player's account (the counter pulses), the coin sound plays, and "+N" rises over the
// player's highest home, the one the step has just repaired or merged.
void GiveTutorialReward(int coins);
