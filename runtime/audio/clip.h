// Sound clips and the library of clips by name.
//
// Clip is the working form: 32-bit float PCM at 44100 Hz, one or two channels interleaved, in
// [-1, 1]; the synthesizer builds sounds in it. The library keeps clips as Pcm16, half the
// memory, which matters more than it seems: touching fresh memory is a large share of the cost
// of making or loading the game's sounds. The mixer plays Pcm16; mono plays on both channels at
// full level.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

constexpr int kSampleRate = 44100;

struct Clip {
  int channels = 1;            // 1 or 2
  std::vector<float> samples;  // frames * channels, interleaved

  Clip() = default;
  Clip(int64_t frames, int channels_)
      : channels(channels_), samples(static_cast<std::size_t>(frames * channels_), 0.0f) {}

  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
  float& at(int64_t frame, int channel = 0) { return samples[static_cast<std::size_t>(frame * channels + channel)]; }
  float at(int64_t frame, int channel = 0) const {
    return samples[static_cast<std::size_t>(frame * channels + channel)];
  }
};

// 16-bit PCM; sample s stands for s / 32768 (so 0.5 and 0.25 are exact).
class Pcm16 {
 public:
  static constexpr float kScale = 1.0f / 32768.0f;

  Pcm16() = default;
  explicit Pcm16(const Clip& clip);
  // Room for `frames` frames left uninitialised, for a loader to fill.
  Pcm16(int channels, int64_t frames);
  // Samples that live elsewhere (a mapped file), kept there as long as `owner` lives; such a
  // clip takes memory only for the pages that are played.
  Pcm16(int channels, int64_t frames, const int16_t* samples, std::shared_ptr<const void> owner);
  // A clip kept as a Vorbis stream (in a mapped file, kept as long as `owner` lives). It has no
  // samples to read: the mixer decodes it as it plays, decoded() gives it whole.
  static Pcm16 encoded(int channels, int64_t frames, const unsigned char* bytes, std::size_t size,
                       std::shared_ptr<const void> owner);

  int channels() const { return channels_; }
  int64_t frames() const { return frames_; }
  std::size_t size() const { return static_cast<std::size_t>(frames_ * channels_); }
  // Writable samples; a clip that lives elsewhere is copied (an encoded one decoded whole) into
  // memory of its own first.
  int16_t* data() {
    if (view_ || coded_) own();
    return data_.get();
  }
  // Null for an encoded clip.
  const int16_t* data() const { return view_ ? view_ : data_.get(); }
  bool borrowed() const { return view_ != nullptr || coded_ != nullptr; }
  bool is_encoded() const { return coded_ != nullptr; }
  const unsigned char* coded_bytes() const { return coded_; }
  std::size_t coded_size() const { return coded_size_; }
  // The bytes it takes where it is kept: its samples, or its stream if encoded.
  std::size_t stored_bytes() const { return coded_ ? coded_size_ : size() * sizeof(int16_t); }
  // The clip with samples of its own: a copy, an encoded one decoded whole.
  Pcm16 decoded() const;
  // About to be played: a clip that lives in a mapped file has its pages read ahead now, on the
  // caller's thread, rather than one by one on the audio thread.
  void will_play() const;
  float sample(int64_t frame, int channel = 0) const {
    return data()[frame * channels_ + channel] * kScale;
  }  // not encoded
  Clip to_clip() const;

 private:
  void own();
  int channels_ = 1;
  int64_t frames_ = 0;
  std::unique_ptr<int16_t[]> data_;
  const int16_t* view_ = nullptr;
  const unsigned char* coded_ = nullptr;
  std::size_t coded_size_ = 0;
  std::shared_ptr<const void> owner_;
};

// Clips by name. Clips are shared and immutable once added, so a voice that is still playing a
// clip keeps it alive even if the library replaces it.
class ClipLibrary {
 public:
  void add(std::string name, const Clip& clip) { add(std::move(name), Pcm16(clip)); }
  void add(std::string name, Pcm16 clip);
  void add(std::string name, std::shared_ptr<const Pcm16> clip);
  std::shared_ptr<const Pcm16> find(std::string_view name) const;
  bool contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  std::vector<std::string> names() const;
  std::size_t size() const { return clips_.size(); }
  std::size_t bytes() const;  // what all clips take where they are kept: samples, or encoded streams

 private:
  std::map<std::string, std::shared_ptr<const Pcm16>, std::less<>> clips_;
};

// A clip bank file: named clips under a version number, for caching clips that are costly to
// make. Layout, little-endian: "RITCLIP2", u32 version, u32 count, then per clip u16 name
// length, the name, u8 channels, u8 form (0: 16-bit samples, 1: Ogg Vorbis), u64 frames, for
// Vorbis a u64 byte count, zero bytes up to the next multiple of 16 from the start of the file,
// then frames*channels int16 samples or the Vorbis stream. The samples are aligned so that the
// file can be mapped and played where it lies.
bool save_clip_bank(const std::string& path, uint32_t version,
                    const std::vector<std::pair<std::string, std::shared_ptr<const Pcm16>>>& clips);

// A clip bank written one clip at a time, each clip's samples in as many pieces as its maker
// likes, so that no clip has to stay in memory once written. The file is written beside its
// name and put in place by finish() only if it holds exactly the `count` clips announced;
// otherwise (or if it is never finished) it is removed. Not thread-safe.
class ClipBankWriter {
 public:
  ClipBankWriter(const std::string& path, uint32_t version, uint32_t count);
  ~ClipBankWriter();
  ClipBankWriter(const ClipBankWriter&) = delete;
  ClipBankWriter& operator=(const ClipBankWriter&) = delete;

  bool ok() const { return file_ != nullptr && ok_; }
  // The next clip: `frames` frames of `channels` channels, whose samples follow through write().
  bool begin(std::string_view name, int channels, int64_t frames);
  bool write(const int16_t* samples, std::size_t count);
  bool add(std::string_view name, const Pcm16& clip);
  // A clip of `frames` frames as a finished Vorbis stream.
  bool add_encoded(std::string_view name, int channels, int64_t frames, const std::vector<unsigned char>& stream);
  bool finish();

 private:
  bool start_clip(std::string_view name, int channels, int64_t frames, const std::vector<unsigned char>* stream);
  std::string path_, tmp_;
  std::FILE* file_ = nullptr;
  bool ok_ = true;
  uint32_t count_ = 0, begun_ = 0;
  uint64_t written_ = 0;  // bytes so far, for the samples' alignment
  uint64_t owed_ = 0;     // samples the clip begun last still needs
};
// False, with `out` untouched, for a missing file, another version, or a damaged or cut file.
// Where the system can, the file is mapped and the clips borrow their samples from it (the
// pages are read when played, and given back under memory pressure); elsewhere it is read.
bool load_clip_bank(const std::string& path, uint32_t version, std::vector<std::pair<std::string, Pcm16>>& out);

}  // namespace rt
