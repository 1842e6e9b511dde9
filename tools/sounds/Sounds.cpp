/*
 * Synthesises the sounds sample by sample from sines and filtered noise in double precision,
 * turning them into 16-bit samples only at the end. The four effects fill a left and a right
 * signal at 44100 Hz, fade them and hand them to Stereo, which sets the level. Victory instead
 * lets Bell and Chord add into one mono signal at 22050 Hz, so Room, the fades and Normalise must
 * come after the last note.
 */
#include "tools/sounds/Sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/Synth.h"

namespace snd {
namespace {

constexpr int kEffectRate = 44100;
constexpr int kTuneRate = 22050;

// Clamping first keeps a value beyond full scale from overflowing 16 bits. Full scale is 32767
// both ways: -1 gives -32767 and 0.7 gives 22937.
std::int16_t ToPcm(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

// Interleaves two channels, after giving them one common level.
Pcm Stereo(Signal left, Signal right, double peak) {
  // One maximum over both channels keeps their balance; scaling each alone would even out the
  // weaker right side of Knock. Both signals must have the same length, as the left one's size
  // drives the loop below.
  double largest = 0;
  for (const Signal* s : {&left, &right})
    for (double v : *s) largest = std::max(largest, std::abs(v));
  Pcm pcm{2, kEffectRate, {}};
  for (std::size_t i = 0; i < left.size(); ++i) {
    pcm.samples.push_back(ToPcm(left[i] * peak / largest));
    pcm.samples.push_back(ToPcm(right[i] * peak / largest));
  }
  return pcm;
}

// Rounds down to whole frames: 1.5 ms at 44100 Hz is 66.15, so 66.
std::size_t Ms(double ms, int rate) { return static_cast<std::size_t>(ms * rate / 1000); }

}  // namespace

Pcm Launch(std::size_t frames) {
  const double rate = kEffectRate;
  Signal left(frames), right(frames);
  Noise hiss(0x51A27u);
  BandPass airL, airR;
  double phase = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate, u = static_cast<double>(i) / static_cast<double>(frames);
    // The pitch climbs an octave and a half while the pluck dies away.
    double hz = 260 * std::pow(2.0, 1.6 * u);
    // The phase is summed step by step because the pitch moves; multiplying the current pitch by
    // the time would bend it wrongly.
    phase += 2 * kPi * hz / rate;
    double pluck = (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase)) * std::exp(-t / 0.018);
    double swell = std::sin(kPi * u);
    double centre = 900 + 3600 * u;
    // Each channel draws its own noise values, left first, so the hiss spreads out while the
    // shared pluck stays in the middle. Changing the order of the draws changes the samples.
    left[i] = pluck + 0.45 * swell * airL.Step(hiss.Next(), centre, 0.9, rate);
    right[i] = pluck + 0.45 * swell * airR.Step(hiss.Next(), centre * 1.06, 0.9, rate);
  }
  Fade(left, Ms(1.5, kEffectRate), Ms(8, kEffectRate));
  Fade(right, Ms(1.5, kEffectRate), Ms(8, kEffectRate));
  return Stereo(std::move(left), std::move(right), 0.7);
}

Pcm Flight(std::size_t frames) {
  const double rate = kEffectRate;
  Signal left(frames), right(frames);
  Noise hiss(0xF1E5u);
  BandPass band;
  LowPass soft;
  for (std::size_t i = 0; i < frames; ++i) {
    double u = static_cast<double>(i) / static_cast<double>(frames);
    // The band rises as the cube picks up speed and sinks as it passes.
    double centre = 500 + 1900 * std::sin(kPi * std::pow(u, 0.8));
    // The centre tops out at 2400 Hz where u is about 0.42, a little before the level peaks at
    // 0.5.
    double air = soft.Step(band.Step(hiss.Next(), centre, 0.7, rate), 5000, rate);
    double level = std::pow(std::sin(kPi * u), 1.5);
    double pan = 0.2 + 0.6 * u;  // from the left towards the right
    // Cosine and sine keep the summed power of both channels constant while the pan moves: at 0.2
    // the gains are about 0.95 and 0.31, at 0.8 the reverse.
    left[i] = air * level * std::cos(pan * kPi / 2);
    right[i] = air * level * std::sin(pan * kPi / 2);
  }
  Fade(left, Ms(4, kEffectRate), Ms(10, kEffectRate));
  Fade(right, Ms(4, kEffectRate), Ms(10, kEffectRate));
  return Stereo(std::move(left), std::move(right), 0.45);
}

Pcm Knock(std::size_t frames) {
  const double rate = kEffectRate;
  Signal left(frames), right(frames);
  Noise tap(0xC10Cu);
  LowPass dull;
  // A block of wood rings in a few inharmonic modes that die quickly.
  struct Mode {
    // The decay is the time in seconds in which a mode falls to 1/e, about 37 %.
    double hz, level, decay;
  };
  const Mode modes[] = {{540, 1.0, 0.0065}, {1230, 0.55, 0.0042}, {2380, 0.3, 0.0025}, {3700, 0.15, 0.0015}};
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double body = 0;
    for (const Mode& m : modes) body += m.level * std::sin(2 * kPi * m.hz * t) * std::exp(-t / m.decay);
    double click = dull.Step(tap.Next(), 3000, rate) * std::exp(-t / 0.0012);
    left[i] = body + 0.8 * click;
    right[i] = body * 0.92 + 0.8 * click;
  }
  Fade(left, Ms(0.6, kEffectRate), Ms(4, kEffectRate));
  Fade(right, Ms(0.6, kEffectRate), Ms(4, kEffectRate));
  return Stereo(std::move(left), std::move(right), 0.8);
}

Pcm Sweep(std::size_t frames) {
  const double rate = kEffectRate;
  Signal left(frames), right(frames);
  double phase = 0, shimmer = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    double u = static_cast<double>(i) / static_cast<double>(frames);
    double hz = 700 * std::pow(2.0, 2.0 * u);  // two octaves up
    phase += 2 * kPi * hz / rate;
    shimmer += 2 * kPi * hz * 1.5 / rate;
    double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.15 * std::sin(shimmer);
    double level = 0.6 + 0.4 * u;
    left[i] = tone * level;
    // The second harmonic is shifted by twice the fundamental's 0.4, so both move by the same time
    // and the tone widens without a change of pitch.
    right[i] = (std::sin(phase + 0.4) + 0.3 * std::sin(2 * phase + 0.8) + 0.15 * std::sin(shimmer)) * level;
  }
  Fade(left, Ms(2, kEffectRate), Ms(14, kEffectRate));
  Fade(right, Ms(2, kEffectRate), Ms(14, kEffectRate));
  return Stereo(std::move(left), std::move(right), 0.55);
}

namespace {

// One struck bell-like note: a few partials, the higher ones dying sooner,
// damped once the note's time is up.
void Bell(Signal& out, double start, double length, int note, double level) {
  const double rate = kTuneRate;
  struct Partial {
    double ratio, level, decay;
  };
  const Partial partials[] = {{1, 1.0, 1.1}, {2, 0.4, 0.55}, {3, 0.16, 0.3}, {4.2, 0.08, 0.15}};
  double hz = NoteHz(note);
  std::size_t first = static_cast<std::size_t>(start * rate);
  // Adds to what the buffer holds, so notes may overlap, and rings on past its length until damped
  // or the buffer ends.
  for (std::size_t i = first; i < out.size(); ++i) {
    double t = static_cast<double>(i - first) / rate;
    double envelope = std::min(1.0, t / 0.004);
    if (t > length) envelope *= std::exp(-(t - length) / 0.09);
    // The test on t is needed because the envelope is also 0 at the very first sample. With
    // damping alone the limit is reached about 1.04 s after the note's length.
    if (t > length && envelope < 1e-5) break;
    double v = 0;
    for (const Partial& p : partials) v += p.level * std::sin(2 * kPi * hz * p.ratio * t) * std::exp(-t / p.decay);
    out[i] += level * envelope * v;
  }
}

// A soft held chord of three notes, two slightly detuned voices each.
void Chord(Signal& out, double start, double length, std::initializer_list<int> notes, double level) {
  const double rate = kTuneRate;
  std::size_t first = static_cast<std::size_t>(start * rate);
  std::size_t last = std::min(out.size(), static_cast<std::size_t>((start + length + 0.4) * rate));
  for (std::size_t i = first; i < last; ++i) {
    double t = static_cast<double>(i - first) / rate;
    double envelope = std::min(1.0, t / 0.08);
    if (t > length) envelope *= std::exp(-(t - length) / 0.12);
    double v = 0;
    for (int n : notes) {
      double hz = NoteHz(n);
      // The two voices beat slowly against each other, at 440 Hz about 1.8 times a second.
      for (double detune : {0.998, 1.002})
        v += std::sin(2 * kPi * hz * detune * t) + 0.2 * std::sin(4 * kPi * hz * detune * t);
    }
    out[i] += level * envelope * v;
  }
}

// A small room: three feedback echoes, mixed in lightly.
void Room(Signal& s) {
  // The echoes gather apart from the signal, so that each of the three lines is fed by the dry
  // sound and not by another's echo.
  Signal wet(s.size(), 0.0);
  for (std::size_t delay : {std::size_t{613}, std::size_t{743}, std::size_t{881}}) {
    Signal line(s.size(), 0.0);
    // The line feeds on its own earlier output, so a sample returns at 0.55, then 0.30 and so on.
    // The delays are in frames: 613 is about 28 ms at the tune's rate.
    for (std::size_t i = 0; i < s.size(); ++i) line[i] = s[i] + (i >= delay ? 0.55 * line[i - delay] : 0);
    for (std::size_t i = delay; i < s.size(); ++i) wet[i] += line[i - delay] / 3;
  }
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += 0.22 * wet[i];
}

}  // namespace

Pcm Victory(std::size_t frames) {
  Signal tune(frames, 0.0);
  // Notes as semitones from A4: C5 = 3, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17.
  struct Note {
    double start, length;
    int note;
  };
  const Note melody[] = {
      {0.00, 0.15, 3},  {0.15, 0.15, 7},  {0.30, 0.15, 10}, {0.45, 0.55, 15}, {1.05, 0.15, 10},
      {1.20, 0.45, 15}, {1.75, 0.18, 12}, {1.95, 0.18, 8},  {2.15, 0.18, 12}, {2.35, 0.40, 15},
      {2.80, 0.18, 14}, {3.00, 0.18, 10}, {3.20, 0.18, 14}, {3.40, 0.40, 17}, {3.85, 2.20, 15},
  };
  for (const Note& n : melody) Bell(tune, n.start, n.length, n.note, 0.5);
  // The last note is crowned with the whole chord.
  for (int n : {3, 7, 10}) Bell(tune, 3.85, 2.2, n, 0.22);
  // Each chord starts where the length of the one before ends, so the old one's release lies under
  // the new one's attack.
  Chord(tune, 0.00, 1.70, {-9, -5, -2}, 0.045);  // C major
  Chord(tune, 1.70, 1.05, {-4, 0, 3}, 0.045);    // F major
  Chord(tune, 2.75, 1.10, {-2, 2, 5}, 0.045);    // G major
  Chord(tune, 3.85, 2.10, {-9, -5, -2}, 0.045);  // C major
  Room(tune);
  // The last second and a half fades away to silence.
  std::size_t fade = static_cast<std::size_t>(1.5 * kTuneRate);
  // Counts back from the last frame, which gets a gain of 0; the second limit guards a tune
  // shorter than the fade.
  for (std::size_t i = 0; i < fade && i < frames; ++i)
    tune[frames - 1 - i] *= std::pow(std::sin(kPi / 2 * static_cast<double>(i) / static_cast<double>(fade)), 2);
  Fade(tune, 40, 200);
  // Comes last because the notes, chords and echoes add up to no fixed level.
  Normalise(tune, 0.6);
  Pcm pcm{1, kTuneRate, {}};
  for (double v : tune) pcm.samples.push_back(ToPcm(v));
  return pcm;
}

}  // namespace snd
