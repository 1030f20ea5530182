// The two music loops. Each is eight bars in 4/4; everything that rings past
// the last bar (plucks, pads, reverb) is folded back onto the first bar, so
// the loop plays on without a seam.

#include <cmath>
#include <vector>

#include "tools/sfxsynth/Sounds.h"

namespace sfx {

namespace {

struct Note {
  double beat;    // start, in beats from the loop start
  double length;  // in beats
  int midi;
};

}  // namespace

// The calm theme: D major pentatonic at 72 beats a minute. A zither-like
// arpeggio over soft pads and a low drone, a breathy flute melody and now and
// then a wind chime.
Buffer RenderCalmTheme() {
  constexpr double kBeat = 60.0 / 72.0;
  constexpr int kBeats = 32;
  auto at = [](double beat) { return beat * kBeat; };
  Buffer b;
  Reserve(b, Samples(at(kBeats)));

  // Two bars per chord: D, Bm, G, Asus4.
  const std::vector<std::vector<int>> chords{
      {50, 57, 62, 66}, {47, 54, 59, 62}, {43, 50, 55, 59}, {45, 52, 57, 62}};
  const std::vector<std::vector<int>> arps{
      {62, 66, 69, 74, 76, 74, 69, 66}, {59, 62, 66, 71, 74, 71, 66, 62},
      {55, 62, 67, 71, 74, 71, 67, 62}, {57, 62, 64, 69, 74, 69, 64, 62}};
  for (int c = 0; c < 4; ++c) {
    const double start = c * 8.0;
    for (int note : chords[static_cast<std::size_t>(c)]) {
      Pad(b, at(start), NoteHz(note), at(8.6), 0.022);
    }
    const int root = chords[static_cast<std::size_t>(c)][0] - 12;
    Tone(b, at(start), {.hz = NoteHz(root), .dur = at(8.4), .gain = 0.12, .attack = 0.6,
                        .release = 1.2, .harmonic2 = 0.25});
    const auto& arp = arps[static_cast<std::size_t>(c)];
    for (int i = 0; i < 16; ++i) {
      const double beat = start + 0.5 * i;
      const double accent = (i % 4 == 0) ? 1.0 : (i % 2 == 0 ? 0.8 : 0.62);
      Pluck(b, at(beat), NoteHz(arp[static_cast<std::size_t>(i % 8)]), 1.8, 0.085 * accent,
            0.4, 1000u + static_cast<std::uint32_t>(c * 16 + i));
    }
  }

  const std::vector<Note> melody{
      {0, 1.5, 81},  {1.5, 0.5, 83}, {2, 1, 81},    {3, 1, 78},    {4, 1, 76},
      {5, 1, 74},    {6, 2, 76},     {8, 1.5, 78},  {9.5, 0.5, 81}, {10, 1, 83},
      {11, 1, 86},   {12, 2, 83},    {14, 2, 81},   {16, 1, 86},   {17, 1, 83},
      {18, 1, 81},   {19, 1, 83},    {20, 1.5, 81}, {21.5, 0.5, 78}, {22, 2, 76},
      {24, 1, 76},   {25, 1, 78},    {26, 1, 81},   {27, 1, 76},   {28, 3, 74}};
  std::uint32_t seed = 2000;
  for (const Note& n : melody) {
    Flute(b, at(n.beat), NoteHz(n.midi), at(n.length) + 0.12, 0.07, seed++);
  }

  // Wind chimes at the turn of every second chord.
  Noise rng(3000);
  const int chime[] = {86, 88, 90, 93, 95, 98};
  for (int c = 0; c < 4; c += 2) {
    for (int i = 0; i < 4; ++i) {
      const double beat = c * 8.0 + 6.0 + 0.2 * i + 0.05 * rng.Next();
      const int pick = static_cast<int>((rng.Next() + 1) * 1.49);  // 0..2
      Bell(b, at(beat), NoteHz(chime[pick + (i % 3)]), 1.6, 0.018, 3.5, 1.0);
    }
  }

  Reverb(b, 0.5, 0.85, 0.35);
  FoldLoop(b, Samples(at(kBeats)));
  Normalise(b, 0.55);
  return b;
}

// The duel theme: E minor pentatonic at 112 beats a minute. Taiko-like
// drums, a plucked ostinato, a pulsing bass and a bowed lead.
Buffer RenderDuelTheme() {
  constexpr double kBeat = 60.0 / 112.0;
  constexpr int kBeats = 32;
  auto at = [](double beat) { return beat * kBeat; };
  Buffer b;
  Reserve(b, Samples(at(kBeats)));

  std::uint32_t seed = 5000;
  for (int bar = 0; bar < 8; ++bar) {
    const double s = bar * 4.0;
    Drum(b, at(s), 95, 48, 6.5, 0.55, 0.3, seed++);
    Drum(b, at(s + 2), 95, 48, 6.5, 0.45, 0.3, seed++);
    Drum(b, at(s + 3.5), 110, 52, 8, 0.3, 0.3, seed++);
    Drum(b, at(s + 1), 210, 130, 14, 0.22, 0.5, seed++);
    Drum(b, at(s + 3), 210, 130, 14, 0.22, 0.5, seed++);
    for (int i = 0; i < 4; ++i) {
      Drum(b, at(s + i + 0.5), 900, 700, 60, 0.06, 1.0, seed++);
    }
    if (bar == 7) {
      for (int i = 0; i < 4; ++i) Drum(b, at(s + 2 + 0.25 * i), 230, 140, 16, 0.14 + 0.04 * i, 0.5, seed++);
    }
  }

  // Two bars per chord: Em, C, D, Em over B.
  const int bass[] = {40, 36, 38, 35};
  const std::vector<std::vector<int>> stabs{
      {52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {47, 52, 55}};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 16; ++i) {
      const double beat = c * 8.0 + 0.5 * i;
      Pluck(b, at(beat), NoteHz(bass[c]), 0.45, i % 2 == 0 ? 0.22 : 0.15, 0.25, seed++);
    }
    for (int note : stabs[static_cast<std::size_t>(c)]) {
      Pad(b, at(c * 8.0), NoteHz(note), at(1.0), 0.03);
      Pad(b, at(c * 8.0 + 4), NoteHz(note), at(1.0), 0.025);
    }
  }
  const int ostinato[] = {76, 71, 74, 76, 79, 76, 74, 71};
  for (int i = 0; i < 64; ++i) {
    Pluck(b, at(0.5 * i), NoteHz(ostinato[i % 8]), 0.6, i % 2 == 0 ? 0.075 : 0.055, 0.6,
          seed++);
  }

  const std::vector<Note> lead{
      {8, 1, 83},    {9, 0.5, 81},  {9.5, 0.5, 79}, {10, 2, 76},   {12, 1, 74},
      {13, 1, 76},   {14, 1, 79},   {15, 1, 81},    {16, 1.5, 83}, {17.5, 0.5, 86},
      {18, 1, 83},   {19, 1, 81},   {20, 2, 79},    {22, 1, 81},   {23, 1, 83},
      {24, 1, 88},   {25, 1, 86},   {26, 1, 83},    {27, 1, 81},   {28, 2.5, 83}};
  for (const Note& n : lead) {
    Tone(b, at(n.beat), {.hz = NoteHz(n.midi), .dur = at(n.length) + 0.05, .gain = 0.07,
                         .attack = 0.05, .release = 0.09, .vibratoHz = 6.0,
                         .vibratoDepth = 0.008, .harmonic2 = 0.45, .harmonic3 = 0.25});
  }

  Reverb(b, 0.28, 0.55, 0.45);
  FoldLoop(b, Samples(at(kBeats)));
  Normalise(b, 0.6);
  return b;
}

}  // namespace sfx
