#pragma once

#include <string>
#include <vector>

#include "pack/score.h"

namespace dovra::pack {

inline constexpr int kSampleRate = 22050;

// Mono samples, scaled to the score's loudness or as near as they come without clipping.
std::vector<float> Render(const Score& score);

// A 16-bit WAV file.
std::string Wav(const std::vector<float>& samples);

}  // namespace dovra::pack
