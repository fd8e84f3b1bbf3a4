#include "runtime/audio/clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace rt {

namespace {

constexpr char kMagic[8] = {'R', 'I', 'T', 'C', 'L', 'I', 'P', 'S'};

inline int16_t to16(float x) {
  return static_cast<int16_t>(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L));
}

void put(std::vector<unsigned char>& b, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

struct Reader {
  std::FILE* f;
  bool ok = true;
  uint64_t get(int bytes) {
    unsigned char b[8] = {};
    if (std::fread(b, 1, static_cast<std::size_t>(bytes), f) != static_cast<std::size_t>(bytes)) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(b[i]) << (8 * i);
    return v;
  }
};

inline int16_t swap16(int16_t s) {
  auto u = static_cast<uint16_t>(s);
  return static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
}

}  // namespace

Pcm16::Pcm16(int channels, int64_t frames)
    : channels_(channels), frames_(frames), data_(std::make_unique_for_overwrite<int16_t[]>(size())) {}

Pcm16::Pcm16(const Clip& clip) : Pcm16(clip.channels, clip.frames()) {
  for (std::size_t i = 0; i < size(); ++i) data_[i] = to16(clip.samples[i]);
}

Clip Pcm16::to_clip() const {
  Clip c(frames_, channels_);
  for (std::size_t i = 0; i < size(); ++i) c.samples[i] = data_[i] * kScale;
  return c;
}

void ClipLibrary::add(std::string name, Pcm16 clip) {
  clips_[std::move(name)] = std::make_shared<const Pcm16>(std::move(clip));
}

std::shared_ptr<const Pcm16> ClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

std::size_t ClipLibrary::bytes() const {
  std::size_t total = 0;
  for (const auto& [name, clip] : clips_) total += clip->size() * sizeof(int16_t);
  return total;
}

bool save_clip_bank(const std::string& path, uint32_t version,
                    const std::vector<std::pair<std::string, std::shared_ptr<const Pcm16>>>& clips) {
  // Write beside and rename, so a crash never leaves a half file under the real name.
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  std::vector<unsigned char> head(kMagic, kMagic + sizeof kMagic);
  put(head, version, 4);
  put(head, clips.size(), 4);
  bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
  std::vector<int16_t> swapped;
  for (const auto& [name, clip] : clips) {
    head.clear();
    put(head, name.size(), 2);
    head.insert(head.end(), name.begin(), name.end());
    put(head, static_cast<uint64_t>(clip->channels()), 1);
    put(head, static_cast<uint64_t>(clip->frames()), 8);
    ok = ok && std::fwrite(head.data(), 1, head.size(), f) == head.size();
    const int16_t* data = clip->data();
    if constexpr (std::endian::native == std::endian::big) {
      swapped.assign(data, data + clip->size());
      for (int16_t& s : swapped) s = swap16(s);
      data = swapped.data();
    }
    ok = ok && std::fwrite(data, sizeof(int16_t), clip->size(), f) == clip->size();
  }
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

bool load_clip_bank(const std::string& path, uint32_t version, std::vector<std::pair<std::string, Pcm16>>& out) {
  std::error_code ec;
  const uint64_t file_size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<std::pair<std::string, Pcm16>> clips;
  Reader r{f};
  char magic[sizeof kMagic];
  bool ok = std::fread(magic, 1, sizeof magic, f) == sizeof magic && std::memcmp(magic, kMagic, sizeof kMagic) == 0 &&
            r.get(4) == version;
  const uint64_t count = ok ? r.get(4) : 0;
  uint64_t left = file_size;
  for (uint64_t i = 0; ok && r.ok && i < count; ++i) {
    const std::size_t len = r.get(2);
    std::string name(len, '\0');
    ok = r.ok && std::fread(name.data(), 1, len, f) == len;
    const int channels = static_cast<int>(r.get(1));
    const uint64_t frames = r.get(8);
    // A damaged header must not make us allocate more than the file could hold.
    ok = ok && r.ok && (channels == 1 || channels == 2) && frames <= left / (2u * channels);
    if (!ok) break;
    Pcm16 pcm(channels, static_cast<int64_t>(frames));
    ok = std::fread(pcm.data(), sizeof(int16_t), pcm.size(), f) == pcm.size();
    if constexpr (std::endian::native == std::endian::big)
      for (std::size_t k = 0; k < pcm.size(); ++k) pcm.data()[k] = swap16(pcm.data()[k]);
    left -= std::min<uint64_t>(left, pcm.size() * 2);
    clips.emplace_back(std::move(name), std::move(pcm));
  }
  // Nothing may follow the last clip: a longer file is not one we wrote.
  ok = ok && r.ok && std::fgetc(f) == EOF;
  std::fclose(f);
  if (!ok) return false;
  out = std::move(clips);
  return true;
}

}  // namespace rt
