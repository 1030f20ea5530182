#pragma once
// Small building blocks of the sound synthesiser: a mono float buffer at the
// game's sound rate, voices that add themselves into it at a time offset, a
// few filters, a room reverb and the final level and fade steps.
//
// Everything is deterministic: the noise comes from a seeded generator, so a
// rebuild writes the very same files.

#include <cstdint>
#include <vector>

namespace sfx {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Seconds to samples, rounded down.
int Samples(double seconds);
// Frequency of a MIDI note (69 = A4 = 440 Hz).
double NoteHz(double midi);
// Grows the buffer (with silence) so that it holds at least n samples.
void Reserve(Buffer& out, int n);

// xorshift32: white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// Direct-form biquad (RBJ cookbook shapes).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.7071);
  static Biquad HighPass(double hz, double q = 0.7071);
  static Biquad BandPass(double hz, double q);
  float Process(float x);
  // Recomputes the coefficients in place (for sweeps) and keeps the state.
  void SetLowPass(double hz, double q = 0.7071);
  void SetBandPass(double hz, double q);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// ---- Voices: each adds into `out` from time `at` (seconds) ---------------

// Soft sine tone with attack/release and optional vibrato and pitch glide
// (from hz to hzEnd over the duration).
struct ToneParams {
  double hz = 440;
  double hzEnd = 0;      // 0: no glide
  double dur = 0.2;      // seconds including release
  double gain = 0.5;
  double attack = 0.005;
  double release = 0.05;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of the frequency
  double harmonic2 = 0;     // level of the octave partial
  double harmonic3 = 0;     // level of the twelfth partial
  double decay = 0;         // exponential decay rate (1/s) on top of the shape
};
void Tone(Buffer& out, double at, const ToneParams& t);

// Plucked string (Karplus-Strong) with a bright, short attack.
void Pluck(Buffer& out, double at, double hz, double dur, double gain,
           double brightness, std::uint32_t seed);

// Bell or chime (two-operator FM with a decaying index).
void Bell(Buffer& out, double at, double hz, double dur, double gain,
          double ratio = 3.5, double index = 2.0);

// Breathy flute-like lead with delayed vibrato.
void Flute(Buffer& out, double at, double hz, double dur, double gain,
           std::uint32_t seed);

// Warm sustained chord tone: a handful of softly detuned partials.
void Pad(Buffer& out, double at, double hz, double dur, double gain);

// Drum: a sine whose pitch falls from hz to hzEnd, with a noise click.
void Drum(Buffer& out, double at, double hz, double hzEnd, double decay,
          double gain, double noise, std::uint32_t seed);

// Band-limited noise with an envelope: centre frequency moves from hz to
// hzEnd, the level rises over `attack` and falls over the rest.
void NoiseSweep(Buffer& out, double at, double dur, double hz, double hzEnd,
                double q, double gain, double attack, std::uint32_t seed);

// ---- Whole-buffer steps ----------------------------------------------------

// A small room (four combs and two all-passes). `wet` is the level of the
// reflections added to the dry signal; the buffer grows by the tail.
void Reverb(Buffer& buf, double wet, double roomSize = 0.7, double damp = 0.4);
// Scales the buffer so that its largest magnitude equals `peak`.
void Normalise(Buffer& buf, double peak);
// Linear fades at both ends (seconds).
void Fade(Buffer& buf, double in, double out);
// Removes trailing samples quieter than `floor` (relative to the peak),
// keeping `keep` seconds after the last loud one.
void TrimTail(Buffer& buf, double floor, double keep);
// For a seamless loop: the part beyond `length` samples is mixed back onto
// the start and cut off, so the loop's tails ring across the seam.
void FoldLoop(Buffer& buf, int length);

}  // namespace sfx
