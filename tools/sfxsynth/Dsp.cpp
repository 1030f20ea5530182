/*
 * Synthesises sounds sample by sample and then shapes the finished mix. A voice turns its start
 * and length into sample counts, grows the buffer through Reserve and adds to what is there, so
 * voices may overlap and be called in whatever order suits the recipe. Oscillator state, noise
 * generators and filters are local to a call, so the buffer is all that passes from one call to
 * the next. The whole-buffer steps rewrite that mix in place, and their order matters: Reverb
 * lengthens it, TrimTail and FoldLoop cut it, and Normalise belongs after whatever changes the
 * peak.
 */
#include "tools/sfxsynth/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfx {

// The cast drops the fraction: 0.25 s is 5512.5 samples and gives 5512.
int Samples(double seconds) { return static_cast<int>(seconds * kRate); }

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Never shrinks, so a short voice added early in the buffer leaves later sound alone.
void Reserve(Buffer& out, int n) {
  if (static_cast<int>(out.size()) < n) out.resize(static_cast<std::size_t>(n), 0.0f);
}

// The shifts can't turn a nonzero state into zero, and the constructor replaces a zero seed, so
// the sequence never sticks at zero.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

// ---- Biquad ----------------------------------------------------------------

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing by a0 here spares Process a division per sample. The shapes below pass 1 + alpha,
  // which stays above zero for a positive q.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
  // The upper limit is 9922.5 Hz, under the Nyquist frequency of 11025 Hz, so a sweep or a high
  // note can ask for more without upsetting the filter.
  hz = std::clamp(hz, 20.0, kRate * 0.45);
  const double w = 2 * kPi * hz / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  hz = std::clamp(hz, 20.0, kRate * 0.45);
  const double w = 2 * kPi * hz / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::LowPass(double hz, double q) {
  Biquad f;
  f.SetLowPass(hz, q);
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  Biquad f;
  hz = std::clamp(hz, 20.0, kRate * 0.45);
  const double w = 2 * kPi * hz / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  Biquad f;
  f.SetBandPass(hz, q);
  return f;
}

float Biquad::Process(float x) {
  // The history is kept in double and only the result is rounded to float, so rounding doesn't
  // feed back through y1_ and y2_.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

// ---- Voices ----------------------------------------------------------------

namespace {

// Attack-sustain-release shape over a note of `dur` seconds at time t.
double Shape(double t, double dur, double attack, double release) {
  // Zero outside the note. Where attack and release overlap in a short note the lower ramp wins,
  // so the level turns round before it reaches 1.
  if (t < 0 || t >= dur) return 0;
  double g = 1;
  if (attack > 0 && t < attack) g = t / attack;
  const double untilEnd = dur - t;
  if (release > 0 && untilEnd < release) g = std::min(g, untilEnd / release);
  return g;
}

}  // namespace

void Tone(Buffer& out, double at, const ToneParams& s) {
  const int start = Samples(at);
  const int n = Samples(s.dur);
  Reserve(out, start + n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = s.hz;
    // The glide moves by equal ratios, not equal steps: from 720 to 520 Hz it passes about 612 Hz
    // halfway. Both frequencies must be positive for this.
    if (s.hzEnd > 0) hz = s.hz * std::pow(s.hzEnd / s.hz, t / s.dur);
    if (s.vibratoHz > 0) {
      // Vibrato fades in over the first third of the note.
      const double depth = s.vibratoDepth * std::min(1.0, t / (s.dur / 3 + 1e-9));
      hz *= 1 + depth * std::sin(2 * kPi * s.vibratoHz * t);
    }
    // The phase is summed step by step because hz changes during the note; computing it as hz
    // times t would bend the pitch wrongly. The partials use multiples of this phase and so follow
    // glide and vibrato.
    phase += 2 * kPi * hz / kRate;
    double v = std::sin(phase) + s.harmonic2 * std::sin(2 * phase) +
               s.harmonic3 * std::sin(3 * phase);
    v *= Shape(t, s.dur, s.attack, s.release) * std::exp(-s.decay * t);
    out[static_cast<std::size_t>(start + i)] += static_cast<float>(v * s.gain);
  }
}

// Each sample is fresh noise plus the average of two samples about one period back. The noise
// lasts one period; after that the string feeds only on itself, losing its highs to the averaging
// on each trip.
void Pluck(Buffer& out, double at, double hz, double dur, double gain,
           double brightness, std::uint32_t seed) {
  const int start = Samples(at);
  const int n = Samples(dur);
  Reserve(out, start + n);
  const double period = kRate / hz;
  // At 441 Hz the period is 50 samples and p is 49.5; the two reads lie 49.5 and 50.5 back, which
  // centres the loop on 50 and keeps the note in tune.
  const double p = period - 0.5;  // the averaging filter adds half a sample
  // Feedback that lets the string ring for about `dur` seconds (-60 dB).
  const double fb = std::pow(10.0, -3.0 / (dur * hz));
  // A factor per trip round the string: 0.5 s at 440 Hz makes 220 trips, so fb is about 0.969 and
  // 220 of them multiply to 0.001.
  Noise noise(seed);
  Biquad tone = Biquad::LowPass(400 + brightness * 5000);
  std::vector<double> y(static_cast<std::size_t>(n), 0.0);
  auto at_ = [&](double idx) {
    // Before the first period has passed there is nothing to feed back.
    if (idx < 0) return 0.0;
    const int i0 = static_cast<int>(idx);
    const double f = idx - i0;
    const double a = y[static_cast<std::size_t>(i0)];
    const double b = i0 + 1 < n ? y[static_cast<std::size_t>(i0 + 1)] : 0.0;
    return a + (b - a) * f;
  };
  const int exciteLen = static_cast<int>(period);
  for (int i = 0; i < n; ++i) {
    double v = 0;
    if (i < exciteLen) {
      // A pick: noise shaped by a half-sine window, filtered to the tone.
      v = tone.Process(noise.Next()) * std::sin(kPi * i / exciteLen);
    }
    v += fb * 0.5 * (at_(i - p) + at_(i - p - 1));
    y[static_cast<std::size_t>(i)] = v;
  }
  // The filtered pick carries a little DC, which the string would keep
  // ringing; a gentle high-pass (about 20 Hz) takes it out.
  double prevIn = 0, prevOut = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double x = y[static_cast<std::size_t>(i)];
    const double v = x - prevIn + 0.9943 * prevOut;
    prevIn = x;
    prevOut = v;
    // The string still rings when its samples run out, so a release of at most 50 ms, or a fifth
    // of a short note, brings it to zero without a click.
    const double env = Shape(t, dur, 0.0, std::min(0.05, dur * 0.2));
    out[static_cast<std::size_t>(start + i)] += static_cast<float>(v * env * gain);
  }
}

void Bell(Buffer& out, double at, double hz, double dur, double gain, double ratio,
          double index) {
  const int start = Samples(at);
  const int n = Samples(dur);
  Reserve(out, start + n);
  const double k = 6.9 / dur;  // -60 dB at the end
  // Keep the strongest sidebands below the Nyquist frequency: high bells get
  // a gentler modulation instead of aliasing into a harsh whine.
  index = std::min(index, std::max(0.0, 0.3 * kRate / (hz * ratio) - 1.0));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::exp(-k * t) * std::min(1.0, t / 0.002);
    // The index falls faster than the level, so the bell starts bright and ends nearly pure.
    const double idx = index * std::exp(-k * 1.5 * t);
    const double mod = idx * std::sin(2 * kPi * hz * ratio * t);
    double v = std::sin(2 * kPi * hz * t + mod);
    // A quiet, slower-decaying partial an octave and a fifth up gives shimmer.
    v += 0.18 * std::sin(2 * kPi * hz * 2.997 * t) * std::exp(-k * 0.6 * t);
    v *= env * Shape(t, dur, 0, 0.02);
    out[static_cast<std::size_t>(start + i)] += static_cast<float>(v * gain);
  }
}

void Flute(Buffer& out, double at, double hz, double dur, double gain, std::uint32_t seed) {
  const int start = Samples(at);
  const int n = Samples(dur);
  Reserve(out, start + n);
  Noise noise(seed);
  Biquad breath = Biquad::BandPass(hz * 2, 3.0);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Vibrato begins at 0.25 s and is full at 0.55 s, so shorter notes stay straight.
    const double vib = t > 0.25 ? 0.006 * std::min(1.0, (t - 0.25) / 0.3) : 0.0;
    phase += 2 * kPi * hz * (1 + vib * std::sin(2 * kPi * 5.2 * t)) / kRate;
    double v = std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.04 * std::sin(3 * phase);
    v += 0.35 * breath.Process(noise.Next()) * (t < 0.12 ? 1.0 : 0.5);
    v *= Shape(t, dur, 0.07, std::min(0.2, dur * 0.4));
    out[static_cast<std::size_t>(start + i)] += static_cast<float>(v * gain);
  }
}

void Pad(Buffer& out, double at, double hz, double dur, double gain) {
  const int start = Samples(at);
  const int n = Samples(dur);
  Reserve(out, start + n);
  constexpr int kPartials = 5;
  // The two limits add up to at most 0.8 of the note, so attack and release never overlap here.
  const double attack = std::min(0.8, dur * 0.35);
  const double release = std::min(1.0, dur * 0.45);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (int p = 1; p <= kPartials; ++p) {
      const double a = 1.0 / std::pow(p, 1.6);
      // Each partial is a pair tuned 0.35% down and up, which beats slowly: 199.3 against 200.7 Hz
      // for a 200 Hz note. The differing start phases keep the partials from peaking together.
      v += a * std::sin(2 * kPi * hz * p * 0.9965 * t + p);
      v += a * std::sin(2 * kPi * hz * p * 1.0035 * t + 2 * p);
    }
    // A slow swell keeps the chord breathing.
    v *= 0.5 * (0.85 + 0.15 * std::sin(2 * kPi * 0.23 * t));
    v *= Shape(t, dur, attack, release);
    out[static_cast<std::size_t>(start + i)] += static_cast<float>(v * gain);
  }
}

void Drum(Buffer& out, double at, double hz, double hzEnd, double decay, double gain,
          double noise, std::uint32_t seed) {
  // The length follows from decay, which must be above zero: the level has fallen to about 0.001
  // by then. A decay of 11 gives 0.63 s.
  const double dur = 6.9 / decay;
  const int start = Samples(at);
  const int n = Samples(dur);
  Reserve(out, start + n);
  Noise rng(seed);
  Biquad click = Biquad::BandPass(2500, 0.8);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drop has its own fixed speed: after 0.1 s about 5% of the way to hzEnd is left,
    // whatever the decay.
    const double f = hzEnd + (hz - hzEnd) * std::exp(-t * 30);
    phase += 2 * kPi * f / kRate;
    double v = std::sin(phase) * std::exp(-decay * t) * std::min(1.0, t / 0.001);
    v += noise * click.Process(rng.Next()) * std::exp(-t * 90);
    v *= Shape(t, dur, 0, 0.01);
    out[static_cast<std::size_t>(start + i)] += static_cast<float>(v * gain);
  }
}

void NoiseSweep(Buffer& out, double at, double dur, double hz, double hzEnd, double q,
                double gain, double attack, std::uint32_t seed) {
  const int start = Samples(at);
  const int n = Samples(dur);
  Reserve(out, start + n);
  Noise rng(seed);
  Biquad bp;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / dur;
    // Retuning every 16 samples saves work and is too fine to hear as steps. Sample 0 is included,
    // so the filter is set before its first use, and its history carries on across each change.
    if (i % 16 == 0) bp.SetBandPass(hz * std::pow(hzEnd / hz, u), q);
    double env;
    if (t < attack) {
      env = std::sin(0.5 * kPi * t / attack);
    } else {
      // The level falls as a square: halfway through the fall it is 0.25. With an attack of zero
      // the first branch is never taken, so nothing divides by it.
      const double r = (t - attack) / std::max(1e-6, dur - attack);
      env = (1 - r) * (1 - r);
    }
    out[static_cast<std::size_t>(start + i)] +=
        static_cast<float>(bp.Process(rng.Next()) * env * gain);
  }
}

// ---- Whole-buffer steps ----------------------------------------------------

void Reverb(Buffer& buf, double wet, double roomSize, double damp) {
  // Delays in samples, about 25 to 31 ms for the combs. All six lengths are prime, so their echoes
  // seldom coincide.
  static constexpr std::array<int, 4> kCombs{557, 593, 641, 677};
  static constexpr std::array<int, 2> kAllPasses{277, 223};
  const int tail = Samples(2.5);
  const std::size_t dryLen = buf.size();
  buf.resize(dryLen + static_cast<std::size_t>(tail), 0.0f);
  // Must stay below 1 or the combs would never die away; a roomSize of 1 gives 0.98.
  const double feedback = 0.70 + 0.28 * roomSize;
  std::array<std::vector<float>, 4> combs;
  std::array<std::size_t, 4> combPos{};
  std::array<float, 4> combLow{};
  for (std::size_t c = 0; c < combs.size(); ++c) combs[c].assign(static_cast<std::size_t>(kCombs[c]), 0.0f);
  std::array<std::vector<float>, 2> alls;
  std::array<std::size_t, 2> allPos{};
  for (std::size_t a = 0; a < alls.size(); ++a) alls[a].assign(static_cast<std::size_t>(kAllPasses[a]), 0.0f);
  Biquad lowCut = Biquad::HighPass(180);
  for (std::size_t i = 0; i < buf.size(); ++i) {
    // Past the dry part the input is silence and only the stored echoes sound. The quarter makes
    // up for summing four combs.
    const float in = lowCut.Process(i < dryLen ? buf[i] : 0.0f) * 0.25f;
    float sum = 0;
    for (std::size_t c = 0; c < combs.size(); ++c) {
      float& cell = combs[c][combPos[c]];
      const float y = cell;
      // A low-pass inside the loop, so each echo is duller than the last; a higher damp dulls it
      // sooner.
      combLow[c] = static_cast<float>(y * (1 - damp) + combLow[c] * damp);
      cell = static_cast<float>(in + combLow[c] * feedback);
      combPos[c] = (combPos[c] + 1) % combs[c].size();
      sum += y;
    }
    for (std::size_t a = 0; a < alls.size(); ++a) {
      float& cell = alls[a][allPos[a]];
      const float y = cell;
      // The cell is written first because the next line overwrites the sum it needs.
      cell = sum + y * 0.5f;
      sum = y - sum * 0.5f;
      allPos[a] = (allPos[a] + 1) % alls[a].size();
    }
    buf[i] += static_cast<float>(sum * wet);
  }
}

void Normalise(Buffer& buf, double peak) {
  float top = 0;
  for (float v : buf) top = std::max(top, std::fabs(v));
  // A silent or empty buffer is left as it is, which avoids dividing by zero.
  if (top <= 0) return;
  const float k = static_cast<float>(peak / top);
  for (float& v : buf) v *= k;
}

void Fade(Buffer& buf, double in, double out) {
  const int n = static_cast<int>(buf.size());
  // Fades longer than the buffer are cut to its length. A zero-length fade skips its loop, and so
  // its division.
  const int a = std::min(n, Samples(in));
  const int b = std::min(n, Samples(out));
  for (int i = 0; i < a; ++i) buf[static_cast<std::size_t>(i)] *= static_cast<float>(i) / a;
  for (int i = 0; i < b; ++i) buf[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / b;
}

// Run it before Fade, so that the fade-out lands on the new end. In a silent buffer nothing
// exceeds the limit, so last stays 0 and only the first `keep` seconds remain.
void TrimTail(Buffer& buf, double floor, double keep) {
  float top = 0;
  for (float v : buf) top = std::max(top, std::fabs(v));
  const float limit = static_cast<float>(top * floor);
  std::size_t last = 0;
  for (std::size_t i = 0; i < buf.size(); ++i) {
    if (std::fabs(buf[i]) > limit) last = i;
  }
  const std::size_t end = std::min(buf.size(), last + static_cast<std::size_t>(Samples(keep)));
  buf.resize(end);
}

void FoldLoop(Buffer& buf, int length) {
  Reserve(buf, length);
  for (std::size_t i = static_cast<std::size_t>(length); i < buf.size(); ++i) {
    // The remainder lets a tail longer than the loop wrap more than once: with length 1000, sample
    // 2300 lands on 300. Length must be above zero. Reads stay beyond the loop and writes inside
    // it, so nothing is folded twice.
    buf[i % static_cast<std::size_t>(length)] += buf[i];
  }
  buf.resize(static_cast<std::size_t>(length));
}

}  // namespace sfx
