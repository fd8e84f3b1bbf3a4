#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr float kRamp = 1.0f / Mixer::kFadeFrames;  // full scale per fade time

// Takes one frame's step and lands exactly on the target, since min and max stop an overshoot.
// mix() relies on that: it compares gain and fade with == to tell when a ramp is over.
inline float toward(float v, float target) {
  if (v < target) return std::min(v + kRamp, target);
  return std::max(v - kRamp, target);
}

// Both pieces meet at the knee with the same value and a slope of 1, so the bend adds no corner.
// An input of 1.0 gives 0.6 + 0.4 * tanh(1), about 0.905.
inline float soft_clip(float x) {
  constexpr float k = Mixer::kKnee;
  float a = std::fabs(x);
  if (a <= k) return x;
  float y = k + (1.0f - k) * std::tanh((a - k) / (1.0f - k));
  return std::copysign(y, x);
}

// NaN, infinities and negative volumes become 0; a volume above 1 passes and amplifies.
float sane_volume(float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; }

}  // namespace

Mixer::Mixer() {
  voices_.reserve(kMaxVoices);
  retired_.reserve(kMaxVoices);
  player_ids_.emplace("", 0);
  volumes_.push_back(1.0f);
}

int Mixer::player_id(std::string_view player) {
  auto it = player_ids_.find(player);
  if (it != player_ids_.end()) return it->second;
  int id = static_cast<int>(volumes_.size());
  player_ids_.emplace(std::string(player), id);
  volumes_.push_back(1.0f);
  return id;
}

std::unique_ptr<VorbisStream> Mixer::stream_for(const Pcm16& clip) {
  if (!clip.is_encoded()) return nullptr;
  return VorbisStream::open(clip.coded_bytes(), clip.coded_size(), clip.channels(), clip.frames());
}

void Mixer::close_retired() {
  std::vector<std::unique_ptr<VorbisStream>> old;
  {
    std::lock_guard lock(mu_);
    if (retired_.empty()) return;
    old.reserve(retired_.size());
    for (auto& s : retired_) old.push_back(std::move(s));
    retired_.clear();
  }
}

// Clearing source detaches the voice from its id at once, so source_playing() stops reporting it
// while it still fades.
void Mixer::stop_voice(Voice& v) {
  v.fade_to = 0;
  v.source = 0;
}

void Mixer::make_room() {
  if (static_cast<int>(voices_.size()) < kMaxVoices) return;
  // Out of slots even counting fades: drop the oldest voice that is already fading, else the
  // oldest one-shot. Only reachable with a burst of plays inside one fade time.
  auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.fade_to == 0; });
  if (it == voices_.end()) it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.one_shot; });
  if (it == voices_.end()) it = voices_.begin();
  voices_.erase(it);
}

void Mixer::play_once(std::string_view clip, std::string_view player) {
  auto c = clips_.find(clip);
  if (!c) return;
  c->will_play();
  close_retired();
  auto stream = stream_for(*c);
  std::lock_guard lock(mu_);
  int playing = 0;
  for (const Voice& v : voices_) playing += v.one_shot && v.fade_to > 0;
  if (playing >= kMaxOneShots) {
    for (Voice& v : voices_) {
      if (v.one_shot && v.fade_to > 0) {
        stop_voice(v);
        break;
      }
    }
  }
  make_room();
  Voice v;
  v.clip = std::move(c);
  v.stream = std::move(stream);
  v.player = player_id(player);
  v.gain = sane_volume(volumes_[v.player]);
  voices_.push_back(std::move(v));
}

void Mixer::add_clip(std::string name, std::shared_ptr<const Pcm16> clip) {
  if (!clip) return;
  clips_.add(name, std::move(clip));
  // The matches are moved out first because start_source() erases from waiting_ itself, which
  // would upset a loop over that vector.
  std::vector<Waiting> now;
  std::erase_if(waiting_, [&](Waiting& w) {
    if (w.clip != name) return false;
    now.push_back(std::move(w));
    return true;
  });
  for (const Waiting& w : now) start_source(w.id, w.clip, w.loop, w.player);
}

void Mixer::start_source(SourceId id, std::string_view clip, bool loop, std::string_view player) {
  auto c = clips_.find(clip);
  std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
  if (!c)
    waiting_.push_back({id, std::string(clip), std::string(player), loop});
  else
    c->will_play();
  close_retired();
  auto stream = c ? stream_for(*c) : nullptr;
  std::lock_guard lock(mu_);
  for (Voice& v : voices_)
    if (v.source == id && !v.one_shot) stop_voice(v);
  if (!c) return;
  make_room();
  Voice v;
  v.clip = std::move(c);
  v.stream = std::move(stream);
  v.loop = loop;
  v.source = id;
  v.one_shot = false;
  v.player = player_id(player);
  v.gain = sane_volume(volumes_[v.player]);
  v.fade = 0;
  v.fade_to = 1;
  voices_.push_back(std::move(v));
}

void Mixer::stop_source(SourceId id) {
  close_retired();
  std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
  std::lock_guard lock(mu_);
  for (Voice& v : voices_)
    if (v.source == id && !v.one_shot) stop_voice(v);
}

void Mixer::set_player_volume(std::string_view player, float volume) {
  std::lock_guard lock(mu_);
  volumes_[player_id(player)] = volume;
}

float Mixer::player_volume(std::string_view player) const {
  std::lock_guard lock(mu_);
  auto it = player_ids_.find(player);
  return it == player_ids_.end() ? 1.0f : volumes_[it->second];
}

void Mixer::set_global_volume(float volume) {
  std::lock_guard lock(mu_);
  global_target_ = volume;
}

float Mixer::global_volume() const {
  std::lock_guard lock(mu_);
  return global_target_;
}

int Mixer::voices() const {
  std::lock_guard lock(mu_);
  return static_cast<int>(voices_.size());
}

int Mixer::audible_voices() const {
  std::lock_guard lock(mu_);
  if (global_target_ <= 0 && global_gain_ <= 0) return 0;
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) {
    return v.gain > 0 || sane_volume(volumes_[static_cast<std::size_t>(v.player)]) > 0;
  }));
}

bool Mixer::source_playing(SourceId id) const {
  std::lock_guard lock(mu_);
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return !v.one_shot && v.source == id; });
}

void Mixer::mix(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(std::max(frames, 0)), 0.0f);
  std::lock_guard lock(mu_);
  for (Voice& v : voices_) {
    const Pcm16& c = *v.clip;
    const int64_t n = c.frames();
    const int ch = c.channels();
    const int16_t* s = c.data();
    if (!s && !v.stream) {  // an encoded clip without a decoder: nothing to play
      v.done = true;
      continue;
    }
    // The frames from v.pos on (v.pos < n), and how many of them are at hand.
    auto frames_at = [&](int64_t& avail) -> const int16_t* {
      if (v.stream) return v.stream->at(v.pos, avail);
      avail = n - v.pos;
      return s + v.pos * ch;
    };
    const float target = sane_volume(volumes_[v.player]);
    for (int i = 0; i < frames; ++i) {
      if (v.gain == target && v.fade == v.fade_to && v.fade_to > 0 && v.pos < n) {
        // Steady: no ramp to follow, so run to the end of the block or of the clip (or of what
        // is decoded of it) at one gain.
        int64_t avail = 0;
        const int16_t* f = frames_at(avail);
        const int run = static_cast<int>(std::min<int64_t>(frames - i, avail));
        const float g = v.gain * v.fade * Pcm16::kScale;
        float* o = out + 2 * i;
        if (ch == 2) {
          for (int k = 0; k < 2 * run; ++k) o[k] += f[k] * g;
        } else {
          for (int k = 0; k < run; ++k) {
            o[2 * k] += f[k] * g;
            o[2 * k + 1] += f[k] * g;
          }
        }
        v.pos += run;
        i += run - 1;
        continue;
      }
      if (v.pos >= n) {
        if (!v.loop || n == 0) {
          v.done = true;
          break;
        }
        v.pos = 0;
      }
      if (v.gain != target) v.gain = toward(v.gain, target);
      if (v.fade != v.fade_to) v.fade = toward(v.fade, v.fade_to);
      if (v.fade_to == 0 && v.fade == 0) {
        v.done = true;
        break;
      }
      const float g = v.gain * v.fade * Pcm16::kScale;
      int64_t avail = 0;
      const int16_t* f = frames_at(avail);
      out[2 * i] += f[0] * g;
      out[2 * i + 1] += f[ch - 1] * g;
      ++v.pos;
    }
  }
  for (Voice& v : voices_) v.mixed = std::min<int64_t>(v.mixed + frames, int64_t{1} << 30);
  for (Voice& v : voices_)
    if (v.done && v.stream && retired_.size() < retired_.capacity()) retired_.push_back(std::move(v.stream));
  std::erase_if(voices_, [](const Voice& v) { return v.done; });

  const float global_target = sane_volume(global_target_);
  for (int i = 0; i < frames; ++i) {
    if (global_gain_ != global_target) global_gain_ = toward(global_gain_, global_target);
    out[2 * i] = soft_clip(out[2 * i] * global_gain_);
    out[2 * i + 1] = soft_clip(out[2 * i + 1] * global_gain_);
  }
}

void Mixer::rewind(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mu_);
  for (Voice& v : voices_) {
    if (v.stream) continue;
    const int64_t back = std::min<int64_t>(frames, v.mixed);
    const int64_t n = v.clip->frames();
    v.pos -= back;
    if (v.pos < 0) v.pos = v.loop && n > 0 ? (v.pos % n + n) % n : 0;
    v.mixed -= back;
  }
}

}  // namespace rt
