// The row notation the loops are written in, and the helpers that turn rows into notes.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/sounds/clips_internal.h"

namespace scenes::clips {

namespace {

struct Hit {
  int step;
  int len;
  float velocity;
  float offset;  // semitones above the bar's root
};

// A rhythm row for lines and chords, one character per 16th: 'X' 'x' 'o' the bar's root at
// velocity 1, 0.8, 0.5; '2' '3' '4' '5' '7' '8' a second, minor third, fourth, fifth, minor
// seventh, octave above it; '-' holds the previous note a step longer; '.' rest. Spaces and '|'
// are for reading only. The row repeats over the loop.
std::vector<Hit> hits(std::string_view row, int total_steps) {
  std::string r;
  for (char c : row)
    if (c != ' ' && c != '|') r += c;
  std::vector<Hit> out;
  if (r.empty()) return out;
  for (int s = 0; s < total_steps; ++s) {
    char c = r[static_cast<std::size_t>(s) % r.size()];
    float v = 0.8f, off = 0;
    switch (c) {
      case 'X': v = 1.0f; break;
      case 'x': break;
      case 'o': v = 0.5f; break;
      case '2': off = 2; break;
      case '3': off = 3; break;
      case '4': off = 5; break;
      case '5': off = 7; break;
      case '7': off = 10; break;
      case '8': off = 12; break;
      case '-':
        if (!out.empty() && out.back().step + out.back().len == s) ++out.back().len;
        continue;
      default: continue;
    }
    out.push_back({s, 1, v, off});
  }
  return out;
}

}  // namespace

// A bass or lead line: the row's hits on the roots of each bar (one root per bar, cycled).
std::vector<NoteEvent> line(std::string_view row, std::vector<float> roots, const LoopGrid& g) {
  std::vector<NoteEvent> out;
  for (const Hit& h : hits(row, g.steps())) {
    float root = roots[static_cast<std::size_t>(h.step / kStepsPerBar) % roots.size()];
    out.push_back({static_cast<double>(h.step), static_cast<double>(h.len), root + h.offset, h.velocity});
  }
  return out;
}

// Chords on a row (one chord per bar, cycled), their notes spread across the stereo field.
void chords_on(Clip& loop, const LoopGrid& g, const Instrument& inst, const std::vector<std::vector<float>>& per_bar,
               std::string_view row, float spread) {
  std::size_t voices = 0;
  for (const auto& c : per_bar) voices = std::max(voices, c.size());
  const auto hs = hits(row, g.steps());
  for (std::size_t j = 0; j < voices; ++j) {
    std::vector<NoteEvent> ev;
    for (const Hit& h : hs) {
      const auto& c = per_bar[static_cast<std::size_t>(h.step / kStepsPerBar) % per_bar.size()];
      if (j < c.size()) ev.push_back({static_cast<double>(h.step), static_cast<double>(h.len), c[j], h.velocity});
    }
    float pan = voices > 1 ? spread * (2.0f * static_cast<float>(j) / static_cast<float>(voices - 1) - 1.0f) : 0.0f;
    play_notes(loop, g, inst, ev, pan);
  }
}

// One arpeggio over each bar's chord, `per_bar` notes of `steps` 16ths each.
std::vector<NoteEvent> arp_line(const std::vector<std::vector<float>>& chords, const LoopGrid& g, int steps, Arp order,
                                int octaves, float velocity) {
  std::vector<NoteEvent> out;
  const int per_bar = kStepsPerBar / steps;
  for (int bar = 0; bar < g.bars; ++bar) {
    const auto& c = chords[static_cast<std::size_t>(bar) % chords.size()];
    auto notes = arpeggio(c, per_bar, order, octaves);
    for (int i = 0; i < per_bar; ++i)
      out.push_back({static_cast<double>(bar * kStepsPerBar + i * steps), static_cast<double>(steps), notes[i],
                     i % 2 == 0 ? velocity : velocity * 0.75f});
  }
  return out;
}

// Dust on the record: a soft noise bed and sparse crackles, seamless over the loop.
void vinyl(Clip& loop, uint32_t seed, float level) {
  Noise n(seed);
  OnePole lp = OnePole::lowpass(1800.0f);
  const int64_t frames = loop.frames();
  // The bed straight into the loop, both channels at full: a bed of its own would hold the
  // whole length again.
  for (int64_t i = 0; i < frames; ++i) {
    const float v = lp.process(n.next()) * level;
    for (int ch = 0; ch < loop.channels; ++ch) loop.at(i, ch) += v;
  }
  Clip crackle(frames_for(0.002), 1);
  for (int64_t i = 0; i < crackle.frames(); ++i)
    crackle.samples[i] = n.next() * std::exp(-static_cast<float>(i) / 20.0f);
  const int count = static_cast<int>(loop.seconds() * 6);
  for (int c = 0; c < count; ++c) {
    int64_t at = static_cast<int64_t>(n.next_u32() % static_cast<uint32_t>(frames));
    float g = level * (2.0f + 4.0f * (n.next() * 0.5f + 0.5f));
    mix_into(loop, crackle, at, g, n.next() * 0.8f, true);
  }
}

}  // namespace scenes::clips
