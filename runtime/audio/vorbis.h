// Vorbis for the sound cache: long clips are kept compressed on disk (about a tenth of their
// 16-bit size) and decoded a block at a time as they play, so a long clip is never decoded whole.
// Encoding needs libvorbisenc and exists only where the build has it (not in the browser);
// decoding is stb_vorbis.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace rt {

// Whether this build can write Vorbis (and so play a clip bank that holds it).
bool vorbis_available();

// 16-bit interleaved samples in, one Ogg Vorbis stream out. `quality` is libvorbis's VBR scale,
// -0.1 to 1.
class VorbisEncoder {
 public:
  VorbisEncoder(int channels, float quality);
  ~VorbisEncoder();
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  bool ok() const { return ok_; }
  bool write(const int16_t* samples, std::size_t count);  // count: samples, a whole number of frames
  // The finished stream; empty if anything failed.
  std::vector<unsigned char> finish();

 private:
  struct State;
  void drain();
  std::unique_ptr<State> s_;
  // Unused in a build without Vorbis (the browser's).
  [[maybe_unused]] int channels_;
  bool ok_ = false;
  std::vector<unsigned char> out_;
};

// One playing of an encoded clip: decodes forward a block at a time into a buffer of its own.
// Opening allocates (do it off the audio thread); reading does not. Exactly `frames` frames come
// out whatever the stream holds: cut, or padded with silence if it ends early or is damaged.
class VorbisStream {
 public:
  static constexpr int kBlockFrames = 2048;
  // Null if the bytes are not a Vorbis stream of `channels` channels.
  static std::unique_ptr<VorbisStream> open(const unsigned char* bytes, std::size_t size, int channels, int64_t frames);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  // The frames from `pos` on (pos < frames): a pointer to at least one frame and how many follow
  // in the buffer. Reading goes forward or back to 0 (a loop), which restarts the decoder.
  const int16_t* at(int64_t pos, int64_t& avail);

 private:
  VorbisStream() = default;
  void restart();
  void fill();
  // Unused in a build without Vorbis (the browser's).
  [[maybe_unused]] ::stb_vorbis* v_ = nullptr;
  [[maybe_unused]] int channels_ = 1;
  [[maybe_unused]] int64_t frames_ = 0;
  [[maybe_unused]] int64_t start_ = 0, count_ = 0;  // frames held in buf_, from start_
  [[maybe_unused]] bool ended_ = false;
  std::vector<int16_t> buf_;
};

// A whole encoded stream decoded at once (tests, tools): exactly `frames` frames.
std::vector<int16_t> vorbis_decode_all(const unsigned char* bytes, std::size_t size, int channels, int64_t frames);

}  // namespace rt
