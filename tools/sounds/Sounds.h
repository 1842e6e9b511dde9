#pragma once
// The five sounds of the game, each synthesised to an exact number of frames.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace snd {

struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<std::int16_t> samples;  // interleaved, 16-bit
};

Pcm Launch(std::size_t frames);   // "START": a cube sets off, a short rising pluck
Pcm Flight(std::size_t frames);   // "FLY": an airy whoosh that passes from left to right
Pcm Knock(std::size_t frames);    // "CLUCK": a cube stops against a cube, a wooden knock
Pcm Sweep(std::size_t frames);    // "NEW": the field is cleared, a bright upward sweep
Pcm Victory(std::size_t frames);  // "WIN": a short fanfare on bells over soft chords

}  // namespace snd
