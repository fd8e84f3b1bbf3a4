#include "runtime/audio/vorbis.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(RITMORA_VORBIS)
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>
#include <vorbis/vorbisenc.h>
#endif

namespace rt {

#if defined(RITMORA_VORBIS)

bool vorbis_available() { return true; }

struct VorbisEncoder::State {
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  bool dsp = false;
};

namespace {
void append(std::vector<unsigned char>& out, const ogg_page& og) {
  out.insert(out.end(), og.header, og.header + og.header_len);
  out.insert(out.end(), og.body, og.body + og.body_len);
}
}  // namespace

VorbisEncoder::VorbisEncoder(int channels, float quality) : s_(std::make_unique<State>()), channels_(channels) {
  vorbis_info_init(&s_->vi);
  vorbis_comment_init(&s_->vc);
  if (vorbis_encode_init_vbr(&s_->vi, channels, 44100, quality) != 0) return;
  vorbis_analysis_init(&s_->vd, &s_->vi);
  vorbis_block_init(&s_->vd, &s_->vb);
  s_->dsp = true;
  // A fixed serial number: the same clip makes the same bytes every time.
  ogg_stream_init(&s_->os, 0x52544d52);
  ogg_packet head, comm, code;
  vorbis_analysis_headerout(&s_->vd, &s_->vc, &head, &comm, &code);
  ogg_stream_packetin(&s_->os, &head);
  ogg_stream_packetin(&s_->os, &comm);
  ogg_stream_packetin(&s_->os, &code);
  ogg_page og;
  while (ogg_stream_flush(&s_->os, &og) != 0) append(out_, og);
  ok_ = true;
}

VorbisEncoder::~VorbisEncoder() {
  if (s_->dsp) {
    ogg_stream_clear(&s_->os);
    vorbis_block_clear(&s_->vb);
    vorbis_dsp_clear(&s_->vd);
  }
  vorbis_comment_clear(&s_->vc);
  vorbis_info_clear(&s_->vi);
}

// Whatever the encoder can code of what it was given, into pages of the stream.
void VorbisEncoder::drain() {
  while (vorbis_analysis_blockout(&s_->vd, &s_->vb) == 1) {
    vorbis_analysis(&s_->vb, nullptr);
    vorbis_bitrate_addblock(&s_->vb);
    ogg_packet op;
    while (vorbis_bitrate_flushpacket(&s_->vd, &op) == 1) {
      ogg_stream_packetin(&s_->os, &op);
      ogg_page og;
      while (ogg_stream_pageout(&s_->os, &og) != 0) append(out_, og);
    }
  }
}

bool VorbisEncoder::write(const int16_t* samples, std::size_t count) {
  if (!ok_) return false;
  constexpr std::size_t kStep = 4096;  // frames handed to the encoder at a time
  const std::size_t frames = count / static_cast<std::size_t>(channels_);
  for (std::size_t at = 0; at < frames; at += kStep) {
    const std::size_t n = std::min(kStep, frames - at);
    float** buf = vorbis_analysis_buffer(&s_->vd, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (int c = 0; c < channels_; ++c)
        buf[c][i] = samples[(at + i) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] / 32768.0f;
    vorbis_analysis_wrote(&s_->vd, static_cast<int>(n));
    drain();
  }
  return true;
}

std::vector<unsigned char> VorbisEncoder::finish() {
  if (!ok_) return {};
  vorbis_analysis_wrote(&s_->vd, 0);
  drain();
  ogg_page og;
  while (ogg_stream_flush(&s_->os, &og) != 0) append(out_, og);
  ok_ = false;
  return std::move(out_);
}

std::unique_ptr<VorbisStream> VorbisStream::open(const unsigned char* bytes, std::size_t size, int channels,
                                                 int64_t frames) {
  if (size > static_cast<std::size_t>(INT32_MAX) || frames < 0) return nullptr;
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_memory(bytes, static_cast<int>(size), &error, nullptr);
  if (!v) return nullptr;
  if (stb_vorbis_get_info(v).channels != channels) {
    stb_vorbis_close(v);
    return nullptr;
  }
  std::unique_ptr<VorbisStream> s(new VorbisStream);
  s->v_ = v;
  s->channels_ = channels;
  s->frames_ = frames;
  s->buf_.resize(static_cast<std::size_t>(kBlockFrames * channels));
  return s;
}

VorbisStream::~VorbisStream() {
  if (v_) stb_vorbis_close(v_);
}

void VorbisStream::restart() {
  stb_vorbis_seek_start(v_);
  start_ = count_ = 0;
  ended_ = false;
}

void VorbisStream::fill() {
  start_ += count_;
  const int want = static_cast<int>(std::min<int64_t>(kBlockFrames, frames_ - start_));
  int got = 0;
  while (!ended_ && got < want) {
    const int n = stb_vorbis_get_samples_short_interleaved(v_, channels_, buf_.data() + got * channels_,
                                                           (want - got) * channels_);
    if (n <= 0) ended_ = true;
    got += std::max(n, 0);
  }
  std::fill(buf_.begin() + got * channels_, buf_.begin() + want * channels_, int16_t{0});
  count_ = want;
}

const int16_t* VorbisStream::at(int64_t pos, int64_t& avail) {
  if (pos < start_) restart();
  while (pos >= start_ + count_) fill();
  avail = start_ + count_ - pos;
  return buf_.data() + (pos - start_) * channels_;
}

#else

bool vorbis_available() { return false; }

struct VorbisEncoder::State {};
VorbisEncoder::VorbisEncoder(int channels, float) : channels_(channels) {}
VorbisEncoder::~VorbisEncoder() = default;
bool VorbisEncoder::write(const int16_t*, std::size_t) { return false; }
std::vector<unsigned char> VorbisEncoder::finish() { return {}; }

std::unique_ptr<VorbisStream> VorbisStream::open(const unsigned char*, std::size_t, int, int64_t) { return nullptr; }
VorbisStream::~VorbisStream() = default;
void VorbisStream::restart() {}
void VorbisStream::fill() {}
const int16_t* VorbisStream::at(int64_t, int64_t& avail) {
  avail = 0;
  return nullptr;
}

#endif

std::vector<int16_t> vorbis_decode_all(const unsigned char* bytes, std::size_t size, int channels, int64_t frames) {
  std::vector<int16_t> out(static_cast<std::size_t>(frames * channels), 0);
  auto s = VorbisStream::open(bytes, size, channels, frames);
  if (!s) return out;
  for (int64_t pos = 0; pos < frames;) {
    int64_t n = 0;
    const int16_t* p = s->at(pos, n);
    std::copy(p, p + n * channels, out.begin() + pos * channels);
    pos += n;
  }
  return out;
}

}  // namespace rt
