// sound_report: synthesises every game clip, writes each as a WAV file into a folder (the first
// argument, "sounds-wav" by default) and prints what a listener would check: length, peak and
// loudness (also against the hub music, and its pieces one by one), clipped samples, the jump at a loop's seam next to
// the loop's own large jumps, and the share of energy above 1 kHz that a phone speaker can carry.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "scenes/sounds/sound_library.h"
#include "scenes/sounds/sound_measure.h"

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "sounds-wav";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const rt::Pcm16 hub(scenes::make_game_clip("anases"));
  const double hub_rms = scenes::measure_clip(hub).rms_dbfs;
  std::printf("%-8s %7s %8s %8s %8s %7s %9s %9s %7s\n", "clip", "sec", "peak dB", "rms dB", "vs hub", "clips", "seam",
              "downbeat", ">1kHz");
  std::vector<std::pair<std::string, scenes::ClipMeasure>> tracks;
  int failures = 0;
  // Every clip, and after them the hub music's pieces one by one.
  std::vector<std::string_view> names(scenes::game_clip_names().begin(), scenes::game_clip_names().end());
  for (const auto& p : scenes::hub_pieces()) names.push_back(p.name);
  for (std::string_view name : names) {
    rt::Pcm16 made;
    if (name != "anases") made = scenes::make_game_clip(name);
    const rt::Pcm16& clip = name == "anases" ? hub : made;
    int bars = 0;
    for (const auto& l : scenes::game_loops())
      if (l.name == name) bars = l.grid.bars;
    for (const auto& p : scenes::hub_pieces())
      if (p.name == name) bars = p.grid.bars;
    const bool loop = bars > 0;
    const auto m = scenes::measure_clip(clip, bars);
    if (name.starts_with("dj")) tracks.emplace_back(std::string(name), m);
    const std::string path = (std::filesystem::path(dir) / (std::string(name) + ".wav")).string();
    if (!scenes::write_wav(path, clip)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
    char seam[16] = "-", p999[16] = "-";
    if (loop) {
      std::snprintf(seam, sizeof seam, "%.4f", m.seam_step);
      std::snprintf(p999, sizeof p999, "%.4f", m.downbeat_step);
    }
    std::printf("%-8.*s %7.2f %8.1f %8.1f %+8.1f %7lld %9s %9s %6.1f%%\n", static_cast<int>(name.size()), name.data(),
                m.seconds, m.peak_dbfs, m.rms_dbfs, m.rms_dbfs - hub_rms, static_cast<long long>(m.clipped), seam, p999,
                100.0 * m.high_share);
  }
  // How far apart the DJ tracks' spectra are: the closest pair is the one most easily confused.
  double closest = 1e9;
  std::string pair;
  for (std::size_t i = 0; i < tracks.size(); ++i)
    for (std::size_t j = i + 1; j < tracks.size(); ++j)
      if (double d = scenes::band_distance(tracks[i].second, tracks[j].second); d < closest) {
        closest = d;
        pair = tracks[i].first + " and " + tracks[j].first;
      }
  if (!tracks.empty()) std::printf("closest DJ tracks by spectrum: %s, %.1f dB apart\n", pair.c_str(), closest);
  closest = 1e9;
  for (std::size_t i = 0; i < tracks.size(); ++i)
    for (std::size_t j = i + 1; j < tracks.size(); ++j)
      if (double d = scenes::groove_distance(tracks[i].second, tracks[j].second); d < closest) {
        closest = d;
        pair = tracks[i].first + " and " + tracks[j].first;
      }
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    double near = 1e9, near_db = 1e9;
    std::size_t by_groove = i, by_db = i;
    for (std::size_t j = 0; j < tracks.size(); ++j)
      if (j != i) {
        if (double d = scenes::groove_distance(tracks[i].second, tracks[j].second); d < near) near = d, by_groove = j;
        if (double d = scenes::band_distance(tracks[i].second, tracks[j].second); d < near_db) near_db = d, by_db = j;
      }
    std::printf("  %-5s nearest groove %.3f (%s), nearest spectrum %.1f dB (%s)\n", tracks[i].first.c_str(), near,
                tracks[by_groove].first.c_str(), near_db, tracks[by_db].first.c_str());
  }
  // Each track's octave bands against its whole (dB), to see what makes two spectra close.
  if (!tracks.empty()) std::printf("bands   <63   125   250   500    1k    2k    4k    8k   >8k\n");
  for (const auto& [name, m] : tracks) {
    std::printf("  %-5s", name.c_str());
    for (double b : m.bands_db) std::printf(" %5.1f", b);
    std::printf("\n");
  }
  if (!tracks.empty())
    std::printf("closest DJ tracks by groove: %s, %.3f apart (0 same, 1 unlike)\n", pair.c_str(), closest);
  std::printf("WAV files in %s\n", dir.c_str());
  return failures ? 1 : 0;
}
