#include "shells/web/web_audio.h"

#include <algorithm>
#include <cstring>

namespace ritmora::web {

void WebAudio::start_source(rt::SourceId id, std::string_view clip, bool loop, std::string_view player) {
  ++starts_;
  waiting_.erase(id);
  end_stream(id);
  if (auto it = streamed_.find(clip); it != streamed_.end()) {
    start_stream(id, it->first, loop, std::string(player));
    return;
  }
  if (!mixer_.clips().contains(clip)) waiting_[id] = {std::string(clip), loop, std::string(player)};
  mixer_.start_source(id, clip, loop, player);
}

void WebAudio::stop_source(rt::SourceId id) {
  waiting_.erase(id);
  mixer_.stop_source(id);
  end_stream(id);
}

void WebAudio::add_clip(std::string name, rt::Pcm16 clip) {
  mixer_.clips().add(name, std::move(clip));
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.clip == name) {
      ++starts_;
      mixer_.start_source(it->first, it->second.clip, it->second.loop, it->second.player);
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
}

void WebAudio::add_streamed(std::string name, int channels, int64_t frames, int64_t piece_frames, const int16_t* head) {
  if (channels < 1 || channels > 2 || frames <= 0 || piece_frames <= 0) return;
  Streamed c;
  c.channels = channels;
  c.frames = frames;
  c.piece_frames = piece_frames;
  c.head.assign(head, head + std::min(frames, piece_frames) * channels);
  streamed_[name] = std::move(c);
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.clip == name) {
      const Waiting w = it->second;
      const rt::SourceId id = it->first;
      it = waiting_.erase(it);
      ++starts_;
      start_stream(id, w.clip, w.loop, w.player);
    } else {
      ++it;
    }
  }
}

void WebAudio::start_stream(rt::SourceId id, const std::string& clip, bool loop, const std::string& player) {
  const Streamed& c = streamed_.find(clip)->second;
  Stream s;
  s.clip = clip;
  s.loop = loop;
  if (!free_rings_.empty()) {
    s.ring_name = *free_rings_.begin();
    free_rings_.erase(free_rings_.begin());
  } else {
    s.ring_name = "~ring" + std::to_string(++next_ring_);
  }
  s.ring = std::make_shared<rt::Pcm16>(c.channels, kRingPieces * c.piece_frames);
  std::fill(s.ring->data(), s.ring->data() + s.ring->size(), int16_t{0});
  fill(s, c, s.room(), false);
  mixer_.clips().add(s.ring_name, std::shared_ptr<const rt::Pcm16>(s.ring));
  mixer_.start_source(id, s.ring_name, true, player);
  streams_[id] = std::move(s);
  read_ahead();
}

void WebAudio::end_stream(rt::SourceId id) {
  auto it = streams_.find(id);
  if (it == streams_.end()) return;
  // The voice fading out keeps the ring as long as it sounds; the library lets go of it now.
  mixer_.clips().add(it->second.ring_name, rt::Pcm16());
  free_rings_.insert(it->second.ring_name);
  streams_.erase(it);
  read_ahead();
}

const int16_t* WebAudio::frames_at(const std::string& clip, const Streamed& c, int64_t m, int64_t& avail) const {
  const int64_t piece = m / c.piece_frames, at = m % c.piece_frames;
  const std::vector<int16_t>* samples = &c.head;
  if (piece > 0) {
    auto it = pieces_.find({clip, piece});
    if (it == pieces_.end()) return nullptr;
    samples = &it->second;
  }
  avail = static_cast<int64_t>(samples->size()) / c.channels - at;
  return avail > 0 ? samples->data() + at * c.channels : nullptr;
}

void WebAudio::fill(Stream& s, const Streamed& c, int64_t until, bool must) {
  const int64_t ring = s.ring->frames();
  const int ch = c.channels;
  int16_t* out = s.ring->data();
  until = std::min(until, s.room());  // never over what is still to play, or may be again
  while (s.written < until) {
    const int64_t p = s.written % ring;
    int64_t run = std::min(until - s.written, ring - p);
    const int64_t m = s.loop ? s.written % c.frames : s.written;
    int64_t avail = 0;
    const int16_t* f = m < c.frames ? frames_at(s.clip, c, m, avail) : nullptr;
    if (f) {
      run = std::min(run, avail);
      std::memcpy(out + p * ch, f, static_cast<std::size_t>(run * ch) * sizeof(int16_t));
    } else if (must || m >= c.frames) {
      // Past the end of a clip that does not loop, or a piece that has not come in time.
      if (m < c.frames) {
        run = std::min(run, c.piece_frames - m % c.piece_frames);
        underruns_ += run;
      }
      std::fill(out + p * ch, out + (p + run) * ch, int16_t{0});
    } else {
      return;
    }
    s.written += run;
  }
}

void WebAudio::mix(float* out, int frames) {
  for (auto& [id, s] : streams_) {
    const Streamed& c = streamed_.find(s.clip)->second;
    fill(s, c, s.room(), false);
    fill(s, c, s.played + frames, true);
  }
  mixer_.mix(out, frames);
  for (auto& [id, s] : streams_) s.played += frames;
  read_ahead();
}

void WebAudio::rewind(int frames) {
  const int64_t most = std::clamp<int64_t>(frames, 0, kMostRewind);
  mixer_.rewind(static_cast<int>(most));
  for (auto& [id, s] : streams_) s.played -= std::min(most, s.played);
}

void WebAudio::read_ahead() {
  std::set<PieceKey> needed;
  for (const auto& [id, s] : streams_) {
    const Streamed& c = streamed_.find(s.clip)->second;
    const int64_t until = s.room() + kPiecesAhead * c.piece_frames;
    for (int64_t t = s.written; t < until;) {
      const int64_t m = s.loop ? t % c.frames : t;
      if (m >= c.frames) break;
      const int64_t piece = m / c.piece_frames;
      if (piece > 0) needed.insert({s.clip, piece});
      t += std::min(c.piece_frames - m % c.piece_frames, c.frames - m);
    }
  }
  std::erase_if(pieces_, [&](const auto& p) { return !needed.contains(p.first); });
  for (const PieceKey& k : needed) {
    if (pieces_.contains(k) || asked_.contains(k)) continue;
    asked_.insert(k);
    if (want_piece) want_piece(k.first, k.second);
  }
}

void WebAudio::add_piece(std::string_view name, int64_t index, const int16_t* samples, std::size_t count) {
  auto c = streamed_.find(name);
  if (c == streamed_.end() || index <= 0) return;
  PieceKey key{std::string(name), index};
  // A piece that did not come (a damaged store) is not asked for again: it plays as silence.
  if (count == 0) return;
  asked_.erase(key);
  const int64_t frames = std::min(c->second.piece_frames, c->second.frames - index * c->second.piece_frames);
  if (frames <= 0 || count != static_cast<std::size_t>(frames * c->second.channels)) return;
  pieces_[key].assign(samples, samples + count);
  for (auto& [id, s] : streams_)
    if (s.clip == name) fill(s, c->second, s.room(), false);
  read_ahead();
}

std::size_t WebAudio::streamed_bytes() const {
  std::size_t n = 0;
  for (const auto& [name, c] : streamed_) n += c.head.size();
  for (const auto& [id, s] : streams_) n += s.ring->size();
  for (const auto& [key, p] : pieces_) n += p.size();
  return n * sizeof(int16_t);
}

}  // namespace ritmora::web
