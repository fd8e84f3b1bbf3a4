/*
 * Reduces a 16-bit clip to figures that two clips can be compared by, and writes clips out as WAV.
 * measure_clip walks the samples for level, clipping and jumps, walks them again for the groove
 * when given a bar count, then folds windowed spectra into octave bands through fft and band_of.
 * band_distance and groove_distance work from the finished ClipMeasure alone, relying on its bands
 * being relative to the clip's own energy and its groove being scaled to unit length.
 */
#include "scenes/sounds/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

namespace scenes {

namespace {

// Zero has no logarithm, so silence reads -120; an amplitude of 0.5 gives about -6.
double to_db(double v) { return v > 1e-12 ? 20.0 * std::log10(v) : -120.0; }

// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Bit-reversal order, which lets the passes below work in place: j counts with its bits
  // mirrored, so for n = 8, i = 1 pairs with 4 and 3 with 6. The test i < j swaps each pair once;
  // without it the second visit would undo the first.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass joins neighbouring transforms of len / 2 into one of len, with w turning by one
  // len-th of a circle per bin.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2.0 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (std::size_t k = 0; k < len / 2; ++k, w *= wl) {
        const auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

int band_of(double hz) {
  int b = 0;
  // Edges double from 62.5 Hz, and an edge belongs to the band above it: 1000 Hz passes five edges
  // and lands in band 5. The last band has no upper edge.
  for (double edge = 62.5; b < ClipMeasure::kBands - 1 && hz >= edge; edge *= 2) ++b;
  return b;
}

}  // namespace

ClipMeasure measure_clip(const rt::Pcm16& c, int bars) {
  ClipMeasure m;
  const int64_t frames = c.frames();
  const int chans = c.channels();
  // An empty clip keeps the defaults; the divisions and the modulo by frames below need both
  // counts above zero.
  if (frames == 0 || chans == 0) return m;
  m.seconds = static_cast<double>(frames) / rt::kSampleRate;

  double peak = 0, sum = 0;
  std::vector<float> steps;
  steps.reserve(static_cast<std::size_t>(frames));
  for (int64_t i = 0; i < frames; ++i) {
    float step = 0;
    for (int ch = 0; ch < chans; ++ch) {
      const float v = c.sample(i, ch);
      peak = std::max(peak, static_cast<double>(std::fabs(v)));
      sum += static_cast<double>(v) * v;
      // Counted per channel, so a stereo frame at the limit on both sides adds two.
      if (std::fabs(v) >= 32767.0f / 32768.0f) ++m.clipped;
      if (i > 0) step = std::max(step, std::fabs(v - c.sample(i - 1, ch)));
    }
    if (i > 0) steps.push_back(step);
  }
  m.peak_dbfs = to_db(peak);
  m.rms_dbfs = to_db(std::sqrt(sum / static_cast<double>(frames * chans)));
  for (int ch = 0; ch < chans; ++ch)
    m.seam_step = std::max(m.seam_step, static_cast<double>(std::fabs(c.sample(0, ch) - c.sample(frames - 1, ch))));
  // steps[i - 1] is the jump into frame i, so this must run while steps is still in time order.
  // With 0 or 1 bars there is no inner downbeat and the result stays 0.
  for (int bar = 1; bar < bars; ++bar) {
    const int64_t at = frames * bar / bars;
    for (int64_t i = std::max<int64_t>(at - 1, 1); i < std::min(at + rt::kSampleRate / 500, frames); ++i)
      m.downbeat_step = std::max(m.downbeat_step, static_cast<double>(steps[static_cast<std::size_t>(i - 1)]));
  }
  // nth_element reorders steps, hence its place after the downbeat search. For 2000 steps the
  // index is 1997, leaving two at or above it. A one-frame clip has no steps.
  if (!steps.empty()) {
    const auto at = steps.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(steps.size() - 1) * 0.999);
    std::nth_element(steps.begin(), at, steps.end());
    m.step_p999 = *at;
  }

  if (bars > 0) {
    // Lows through a one-pole low pass at about 150 Hz, highs as the frame-to-frame difference
    // (a steep rise with frequency), each summed on the sixteenth it falls on.
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * 150.0 / rt::kSampleRate);
    const int64_t sixteenths = static_cast<int64_t>(bars) * 16;
    double low = 0, prev = 0;
    for (int64_t i = 0; i < frames; ++i) {
      double v = 0;
      for (int ch = 0; ch < chans; ++ch) v += c.sample(i, ch);
      v /= chans;
      low += a * (v - low);
      // Bars are folded onto one: in 2 bars of 32000 frames, frame 17000 is sixteenth 17, so it
      // counts towards step 1.
      const int step = static_cast<int>((i * sixteenths / frames) % 16);
      m.groove[step] += low * low;
      m.groove[16 + step] += (v - prev) * (v - prev);
      prev = v;
    }
    // Each half on its own scale, so that the lows do not drown the highs.
    for (int half = 0; half < 2; ++half) {
      double n = 0;
      for (int i = 0; i < 16; ++i) n += m.groove[half * 16 + i] * m.groove[half * 16 + i];
      // Each half ends with a squared length of one half, so the two together make a unit vector.
      // A silent half stays at zero.
      for (int i = 0; i < 16; ++i) m.groove[half * 16 + i] = n > 0 ? m.groove[half * 16 + i] / std::sqrt(2.0 * n) : 0.0;
    }
  }

  // Spectrum of the channels' mean, in Hann windows overlapping by half; the clip is read as a
  // loop so that its last window wraps to the start rather than being dropped.
  constexpr std::size_t kWindow = 4096;
  std::vector<double> hann(kWindow);
  // Dividing by kWindow, not kWindow - 1, makes windows half a length apart add up to exactly 1,
  // so frames weigh evenly.
  for (std::size_t i = 0; i < kWindow; ++i) hann[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kWindow);
  std::array<double, ClipMeasure::kBands> band{};
  std::vector<std::complex<double>> buf(kWindow);
  for (int64_t start = 0; start < frames; start += kWindow / 2) {
    for (std::size_t i = 0; i < kWindow; ++i) {
      // The modulo also repeats a clip shorter than the window until it fills it.
      const int64_t f = (start + static_cast<int64_t>(i)) % frames;
      double v = 0;
      for (int ch = 0; ch < chans; ++ch) v += c.sample(f, ch);
      buf[i] = v / chans * hann[i];
    }
    fft(buf);
    // Bin 0 is the constant offset, and the upper half mirrors the lower for real input, so both
    // are left out.
    for (std::size_t k = 1; k < kWindow / 2; ++k)
      band[band_of(static_cast<double>(k) * rt::kSampleRate / kWindow)] += std::norm(buf[k]);
  }
  double total = 0;
  for (double e : band) total += e;
  double high = 0;
  for (int b = 0; b < ClipMeasure::kBands; ++b) {
    if (b >= 5) high += band[b];  // band 5 starts at 1 kHz
    // A band with half the energy reads -3 dB; the floor keeps an empty band at -120 instead of
    // minus infinity.
    m.bands_db[b] = total > 0 ? 10.0 * std::log10(std::max(band[b], 1e-12 * total) / total) : -120.0;
  }
  m.high_share = total > 0 ? high / total : 0;
  return m;
}

double band_distance(const ClipMeasure& a, const ClipMeasure& b) {
  double s = 0;
  for (int i = 0; i < ClipMeasure::kBands; ++i) s += (a.bands_db[i] - b.bands_db[i]) * (a.bands_db[i] - b.bands_db[i]);
  return std::sqrt(s / ClipMeasure::kBands);
}

// For unit vectors the dot product is the cosine of their angle, and with no negative entries the
// result runs from 0 to 1. A clip measured without bars has an all-zero groove and scores 1 even
// against itself.
double groove_distance(const ClipMeasure& a, const ClipMeasure& b) {
  double dot = 0;
  for (std::size_t i = 0; i < a.groove.size(); ++i) dot += a.groove[i] * b.groove[i];
  return 1.0 - dot;
}

bool write_wav(const std::string& path, const rt::Pcm16& clip) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const uint32_t chans = static_cast<uint32_t>(clip.channels());
  const uint32_t data_bytes = static_cast<uint32_t>(clip.size() * 2);
  // Bytes are split off by shifts, lowest first, as WAV requires, whatever the machine's own byte
  // order.
  auto u32 = [&](uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](uint32_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(chans);
  u32(rt::kSampleRate);
  u32(rt::kSampleRate * chans * 2);
  u16(chans * 2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(data_bytes);
  for (std::size_t i = 0; i < clip.size(); ++i) u16(static_cast<uint16_t>(clip.data()[i]));
  return std::fclose(f) == 0;
}

}  // namespace scenes
