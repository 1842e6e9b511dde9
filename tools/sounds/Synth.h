#pragma once
// Small building blocks for synthesising the game's sounds: a seeded noise
// source, filters, envelopes and a level control. Everything is plain double
// arithmetic, so a run gives the same samples every time.

#include <cstdint>
#include <vector>

namespace snd {

constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;  // one channel, nominally -1 .. 1

// White noise from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next();  // -1 .. 1

 private:
  std::uint32_t state_;
};

// A state-variable filter; its centre may move from sample to sample.
class BandPass {
 public:
  // `q` below 1 gives a broad, airy band.
  double Step(double input, double centreHz, double q, double rate);

 private:
  double low_ = 0, band_ = 0;
};

// A one-pole low pass.
class LowPass {
 public:
  double Step(double input, double cutoffHz, double rate);

 private:
  double state_ = 0;
};

// Raised-cosine fades at both ends, so a sound never starts or stops with a click.
void Fade(Signal& s, std::size_t in, std::size_t out);

// Scales the signal so that its largest magnitude is `peak`.
void Normalise(Signal& s, double peak);

// The frequency of a note given as semitones from A4 (440 Hz).
double NoteHz(int semitonesFromA4);

}  // namespace snd
