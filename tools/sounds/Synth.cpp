/*
 * Makes noise and filters it one sample at a time, and shapes whole signals in place; a filter
 * carries its state from step to step, so each channel needs its own.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

// A state of 0 would stay 0 for good, so the seed must differ from 0.
double Noise::Next() {
  // xorshift32: good enough for hiss, and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_ / 2147483648.0 - 1.0;
}

double BandPass::Step(double input, double centreHz, double q, double rate) {
  // The cap at a sixth of the rate keeps f at 1 or below, so the feedback stays in bounds.
  double f = 2 * std::sin(kPi * std::min(centreHz, rate / 6) / rate);
  double high = input - low_ - band_ / q;
  band_ += f * high;
  low_ += f * band_;
  return band_;
}

double LowPass::Step(double input, double cutoffHz, double rate) {
  double a = 1 - std::exp(-2 * kPi * cutoffHz / rate);
  state_ += a * (input - state_);
  return state_;
}

void Fade(Signal& s, std::size_t in, std::size_t out) {
  for (std::size_t i = 0; i < in && i < s.size(); ++i)
    s[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
  for (std::size_t i = 0; i < out && i < s.size(); ++i)
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
}

void Normalise(Signal& s, double peak) {
  double largest = 0;
  for (double v : s) largest = std::max(largest, std::abs(v));
  // A silent signal is left alone, which avoids dividing by zero.
  if (largest > 0)
    for (double& v : s) v *= peak / largest;
}

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace snd
