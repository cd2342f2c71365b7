#pragma once
// The game's sound effects and its music loop, synthesised at start: one mono clip per
// GameSound (index = the sound's number) at engine::SoundSynth::kSampleRate. Each clip is
// normalised to its loudness (the loudest 50 ms at the recipe's RMS level) under a -6 dBFS
// peak, so that effects sound about equally loud and leave the mix headroom to overlap.
#include <vector>

namespace content {

std::vector<std::vector<float>> BuildGameSoundBank();

}  // namespace content
