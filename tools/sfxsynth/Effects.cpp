// The fourteen sound effects. Each is a short recipe of voices on the D major
// pentatonic scale (the calm theme's key), mixed, given a little room and
// brought to its level. Levels stay well below full scale: effects that fire
// often (taps, typing) are the quietest.

#include <cmath>

#include "tools/sfxsynth/Sounds.h"

namespace sfx {

namespace {

// D major pentatonic, by degree from D5; degree 5 is D6 and so on.
double Penta(int degree) {
  static constexpr int kSteps[5] = {0, 2, 4, 7, 9};
  const int octave = degree >= 0 ? degree / 5 : (degree - 4) / 5;
  const int idx = degree - octave * 5;
  return NoteHz(74 + 12 * octave + kSteps[idx]);
}

// Shared ending of every effect: the top octave softened (small phone
// speakers make it shrill), room, level, clean edges, no long silence.
Buffer Finish(Buffer b, double room, double peak) {
  Biquad soften = Biquad::LowPass(7500);
  for (float& v : b) v = soften.Process(v);
  if (room > 0) Reverb(b, room, 0.55, 0.45);
  TrimTail(b, 0.003, 0.02);
  Fade(b, 0.002, 0.03);
  Normalise(b, peak);
  return b;
}

// A soft rounded pop: the ordinary button.
Buffer Button() {
  Buffer b;
  Tone(b, 0, {.hz = 720, .hzEnd = 520, .dur = 0.09, .gain = 0.6, .attack = 0.002,
              .release = 0.04, .harmonic2 = 0.25, .decay = 25});
  Bell(b, 0.004, 1440, 0.12, 0.12, 2.0, 0.8);
  return Finish(b, 0.08, 0.55);
}

// The tap on the cultivation zone: a light plucked note with a glint. It
// fires on every tap, so it is short and mellow.
Buffer Click() {
  Buffer b;
  Pluck(b, 0, Penta(3), 0.28, 0.7, 0.55, 11);
  Tone(b, 0, {.hz = Penta(8), .dur = 0.08, .gain = 0.08, .attack = 0.001, .release = 0.03,
              .decay = 40});
  return Finish(b, 0.1, 0.5);
}

// A reward: a bright arpeggio of bells rising over a warm chord.
Buffer Reward() {
  Buffer b;
  const int notes[] = {0, 2, 3, 5, 7};
  for (int i = 0; i < 5; ++i) Bell(b, 0.07 * i, Penta(notes[i]), 1.0, 0.28, 3.5, 1.6);
  for (int i = 0; i < 3; ++i) Bell(b, 0.4 + 0.05 * i, Penta(10 + i), 0.5, 0.06, 2.0, 1.0);
  Pad(b, 0, NoteHz(62), 1.1, 0.05);
  Pad(b, 0, NoteHz(66), 1.1, 0.04);
  Pad(b, 0, NoteHz(69), 1.1, 0.04);
  return Finish(b, 0.3, 0.7);
}

// Robes and curtains: a soft rustle of two noise swells.
Buffer Cloth() {
  Buffer b;
  NoiseSweep(b, 0, 0.30, 900, 2600, 0.8, 0.8, 0.11, 21);
  NoiseSweep(b, 0.08, 0.22, 1800, 3600, 1.0, 0.4, 0.06, 22);
  return Finish(b, 0.05, 0.5);
}

// A message or toast: two plucked notes, a fourth apart.
Buffer Message() {
  Buffer b;
  Pluck(b, 0, Penta(3), 0.5, 0.6, 0.6, 31);
  Pluck(b, 0.11, Penta(5), 0.6, 0.6, 0.6, 32);
  Bell(b, 0.11, Penta(10), 0.4, 0.05, 2.0, 0.6);
  return Finish(b, 0.2, 0.6);
}

// Experience flowing in: a quick rising sparkle.
Buffer Exp() {
  Buffer b;
  for (int i = 0; i < 6; ++i) {
    Bell(b, 0.04 * i, Penta(5 + i), 0.35, 0.2 - 0.02 * i, 2.0, 1.2);
  }
  NoiseSweep(b, 0, 0.35, 4000, 7000, 2.0, 0.08, 0.1, 41);
  return Finish(b, 0.2, 0.6);
}

// Closing a panel: a short falling breath.
Buffer Close() {
  Buffer b;
  Tone(b, 0, {.hz = 680, .hzEnd = 360, .dur = 0.15, .gain = 0.5, .attack = 0.004,
              .release = 0.06, .harmonic2 = 0.15, .decay = 10});
  NoiseSweep(b, 0, 0.16, 2200, 700, 1.0, 0.25, 0.03, 51);
  return Finish(b, 0.08, 0.5);
}

// A blow in a duel: a thump, a metallic ring and a slash of air.
Buffer Challenge() {
  Buffer b;
  Drum(b, 0, 170, 55, 11, 0.8, 0.5, 61);
  Bell(b, 0.005, 540, 0.45, 0.22, 1.41, 3.0);
  NoiseSweep(b, 0, 0.13, 3200, 900, 0.9, 0.35, 0.01, 62);
  return Finish(b, 0.15, 0.7);
}

// Washing the marrow (re-roll): a sweep upwards that ends in two glints.
Buffer Clean() {
  Buffer b;
  NoiseSweep(b, 0, 0.55, 400, 4200, 1.3, 0.7, 0.35, 71);
  Bell(b, 0.36, Penta(8), 0.45, 0.12, 2.0, 1.0);
  Bell(b, 0.43, Penta(10), 0.45, 0.1, 2.0, 1.0);
  return Finish(b, 0.2, 0.6);
}

// An upgrade: a rising glide that lands on a ringing chord.
Buffer Upgrade() {
  Buffer b;
  Tone(b, 0, {.hz = 294, .hzEnd = 880, .dur = 0.32, .gain = 0.18, .attack = 0.02,
              .release = 0.08, .harmonic2 = 0.3, .harmonic3 = 0.1});
  Bell(b, 0.28, Penta(0), 1.1, 0.22, 3.5, 1.4);
  Bell(b, 0.28, Penta(3), 1.1, 0.2, 3.5, 1.4);
  Bell(b, 0.28, Penta(5), 1.1, 0.2, 3.5, 1.4);
  Pad(b, 0.25, NoteHz(50), 1.0, 0.08);
  return Finish(b, 0.3, 0.7);
}

// The alchemy furnace: a low bronze gong and bubbles rising in the pot.
Buffer Pot() {
  Buffer b;
  Bell(b, 0, 110, 1.8, 0.45, 1.4, 1.6);
  Bell(b, 0, 165, 1.4, 0.12, 1.4, 1.0);
  Noise rng(81);
  for (int i = 0; i < 9; ++i) {
    const double at = 0.15 + 0.08 * i + 0.03 * rng.Next();
    const double hz = 320 + 160 * (rng.Next() + 1);
    Tone(b, at, {.hz = hz, .hzEnd = hz * 1.6, .dur = 0.05, .gain = 0.12, .attack = 0.004,
                 .release = 0.03});
  }
  NoiseSweep(b, 0, 1.0, 180, 120, 0.8, 0.25, 0.2, 82);
  return Finish(b, 0.25, 0.7);
}

// The end of a duel: a ceremonial gong and a rising three-note figure.
Buffer ChallengeResult() {
  Buffer b;
  Drum(b, 0, 120, 48, 4, 0.7, 0.3, 91);
  Bell(b, 0.02, 98, 2.4, 0.4, 1.41, 2.2);
  const int figure[] = {-2, 0, 3, 5};
  for (int i = 0; i < 4; ++i) Pluck(b, 0.25 + 0.16 * i, Penta(figure[i]), 1.2, 0.45, 0.6, 92 + i);
  Bell(b, 0.73, Penta(5), 1.3, 0.15, 3.5, 1.2);
  return Finish(b, 0.3, 0.7);
}

// Text typing in the story: a tiny dry tick, played per character.
Buffer Printer() {
  Buffer b;
  NoiseSweep(b, 0, 0.025, 3200, 2600, 2.0, 0.7, 0.002, 101);
  Tone(b, 0, {.hz = 1500, .dur = 0.03, .gain = 0.25, .attack = 0.001, .release = 0.015,
              .decay = 150});
  return Finish(b, 0, 0.35);
}

// A break-through strike: a thunder crack with a rumble behind it, about a
// second long since the strikes come one a second.
Buffer LevelUp() {
  Buffer b;
  NoiseSweep(b, 0, 0.08, 3000, 1200, 0.5, 0.8, 0.003, 111);
  Tone(b, 0, {.hz = 2200, .hzEnd = 220, .dur = 0.16, .gain = 0.12, .attack = 0.001,
              .release = 0.05, .harmonic2 = 0.3});
  NoiseSweep(b, 0.02, 0.95, 260, 70, 0.7, 0.9, 0.05, 112);
  Drum(b, 0, 70, 36, 3.5, 0.6, 0.2, 113);
  return Finish(b, 0.3, 0.75);
}

}  // namespace

const std::vector<SoundRecipe>& AllSounds() {
  static const std::vector<SoundRecipe> kAll{
      {"button", Button},
      {"click", Click},
      {"reward", Reward},
      {"cloth", Cloth},
      {"message", Message},
      {"exp", Exp},
      {"close", Close},
      {"challenge", Challenge},
      {"clean", Clean},
      {"upgrade", Upgrade},
      {"pot", Pot},
      {"challengeResult", ChallengeResult},
      {"printer", Printer},
      {"levelup", LevelUp},
      {"bgm", RenderCalmTheme},
      {"bgmChallenge", RenderDuelTheme},
  };
  return kAll;
}

}  // namespace sfx
