#include "runtime/audio/clip.h"

#include "runtime/audio/vorbis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#define RT_MAP_FILES 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <unistd.h>

#include "runtime/services/private_files.h"

namespace rt {

namespace {

constexpr char kMagic[8] = {'R', 'I', 'T', 'C', 'L', 'I', 'P', '2'};
constexpr uint64_t kFormPcm = 0, kFormVorbis = 1;

inline int16_t to16(float x) { return static_cast<int16_t>(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L)); }

// Low byte first whatever the machine's own order: 0x0102 in 2 bytes is appended as 02, 01. Higher
// bytes that do not fit are dropped.
void put(std::vector<unsigned char>& b, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Used only where the machine is big-endian.
[[maybe_unused]] inline int16_t swap16(int16_t s) {
  auto u = static_cast<uint16_t>(s);
  return static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
}

}  // namespace

// The samples start uninitialised, so the caller must write all of them before any is read.
Pcm16::Pcm16(int channels, int64_t frames)
    : channels_(channels), frames_(frames), data_(std::make_unique_for_overwrite<int16_t[]>(size())) {}

// Nothing is copied: `samples` must stay valid for as long as `owner` is held.
Pcm16::Pcm16(int channels, int64_t frames, const int16_t* samples, std::shared_ptr<const void> owner)
    : channels_(channels), frames_(frames), view_(samples), owner_(std::move(owner)) {}

Pcm16 Pcm16::encoded(int channels, int64_t frames, const unsigned char* bytes, std::size_t size,
                     std::shared_ptr<const void> owner) {
  Pcm16 p;
  p.channels_ = channels;
  p.frames_ = frames;
  p.coded_ = bytes;
  p.coded_size_ = size;
  p.owner_ = std::move(owner);
  return p;
}

Pcm16 Pcm16::decoded() const {
  Pcm16 p(channels_, frames_);
  if (coded_) {
    const std::vector<int16_t> all = vorbis_decode_all(coded_, coded_size_, channels_, frames_);
    std::copy(all.begin(), all.end(), p.data_.get());
  } else if (size() > 0) {
    std::memcpy(p.data_.get(), data(), size() * sizeof(int16_t));
  }
  return p;
}

void Pcm16::will_play() const {
#ifdef RT_MAP_FILES
  const void* start = coded_ ? static_cast<const void*>(coded_) : view_;
  const std::size_t bytes = coded_ ? coded_size_ : size() * sizeof(int16_t);
  if (!start || bytes == 0) return;
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<uintptr_t>(start) & ~(page - 1);
  const auto to = reinterpret_cast<uintptr_t>(start) + bytes;
  ::madvise(reinterpret_cast<void*>(from), to - from, MADV_WILLNEED);
#endif
}

void Pcm16::own() {
  Pcm16 mine = decoded();
  data_ = std::move(mine.data_);
  view_ = nullptr;
  coded_ = nullptr;
  coded_size_ = 0;
  owner_.reset();
}

Pcm16::Pcm16(const Clip& clip) : Pcm16(clip.channels, clip.frames()) {
  for (std::size_t i = 0; i < size(); ++i) data_[i] = to16(clip.samples[i]);
}

Clip Pcm16::to_clip() const {
  if (coded_) return decoded().to_clip();
  Clip c(frames_, channels_);
  const int16_t* d = data();
  for (std::size_t i = 0; i < size(); ++i) c.samples[i] = d[i] * kScale;
  return c;
}

// An existing clip of that name is replaced in the table, but whoever still holds the old one
// keeps it alive.
void ClipLibrary::add(std::string name, Pcm16 clip) {
  clips_[std::move(name)] = std::make_shared<const Pcm16>(std::move(clip));
}

// Null is ignored and leaves any existing entry alone, so a null from find means only that the
// name is absent.
void ClipLibrary::add(std::string name, std::shared_ptr<const Pcm16> clip) {
  if (clip) clips_[std::move(name)] = std::move(clip);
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
  for (const auto& [name, clip] : clips_) total += clip->stored_bytes();
  return total;
}

ClipBankWriter::ClipBankWriter(const std::string& path, uint32_t version, uint32_t count) : path_(path), count_(count) {
  // Written to a fresh file beside and renamed, so a crash never leaves a half file under the
  // real name and nothing is written through a link planted in the cache.
  const int fd = rt::fresh_beside(path, tmp_);
  if (fd < 0) return;
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    ::unlink(tmp_.c_str());
    return;
  }
  std::vector<unsigned char> head(kMagic, kMagic + sizeof kMagic);
  put(head, version, 4);
  put(head, count, 4);
  ok_ = std::fwrite(head.data(), 1, head.size(), file_) == head.size();
  written_ = head.size();
}

ClipBankWriter::~ClipBankWriter() {
  if (!file_) return;
  std::fclose(file_);
  std::error_code ec;
  std::filesystem::remove(tmp_, ec);
}

bool ClipBankWriter::start_clip(std::string_view name, int channels, int64_t frames,
                                const std::vector<unsigned char>* stream) {
  ok_ = ok_ && file_ && owed_ == 0 && begun_ < count_ && (channels == 1 || channels == 2) && frames >= 0;
  if (!ok_) return false;
  std::vector<unsigned char> head;
  put(head, name.size(), 2);
  head.insert(head.end(), name.begin(), name.end());
  put(head, static_cast<uint64_t>(channels), 1);
  put(head, stream ? kFormVorbis : kFormPcm, 1);
  put(head, static_cast<uint64_t>(frames), 8);
  if (stream) put(head, stream->size(), 8);
  head.resize(head.size() + (16 - (written_ + head.size()) % 16) % 16, 0);
  ok_ = std::fwrite(head.data(), 1, head.size(), file_) == head.size();
  written_ += head.size();
  ++begun_;
  return ok_;
}

bool ClipBankWriter::begin(std::string_view name, int channels, int64_t frames) {
  if (!start_clip(name, channels, frames, nullptr)) return false;
  owed_ = static_cast<uint64_t>(frames) * static_cast<uint64_t>(channels);
  return true;
}

bool ClipBankWriter::add_encoded(std::string_view name, int channels, int64_t frames,
                                 const std::vector<unsigned char>& stream) {
  if (!start_clip(name, channels, frames, &stream)) return false;
  ok_ = std::fwrite(stream.data(), 1, stream.size(), file_) == stream.size();
  written_ += stream.size();
  return ok_;
}

bool ClipBankWriter::add(std::string_view name, const Pcm16& clip) {
  if (clip.is_encoded()) {
    const std::vector<unsigned char> stream(clip.coded_bytes(), clip.coded_bytes() + clip.coded_size());
    return add_encoded(name, clip.channels(), clip.frames(), stream);
  }
  return begin(name, clip.channels(), clip.frames()) && write(clip.data(), clip.size());
}

bool ClipBankWriter::write(const int16_t* samples, std::size_t count) {
  ok_ = ok_ && file_ && count <= owed_;
  if (!ok_) return false;
  std::vector<int16_t> swapped;
  if constexpr (std::endian::native == std::endian::big) {
    swapped.assign(samples, samples + count);
    for (int16_t& s : swapped) s = swap16(s);
    samples = swapped.data();
  }
  ok_ = std::fwrite(samples, sizeof(int16_t), count, file_) == count;
  written_ += count * sizeof(int16_t);
  owed_ -= count;
  return ok_;
}

bool ClipBankWriter::finish() {
  if (!file_) return false;
  bool done = ok_ && begun_ == count_ && owed_ == 0;
  done = std::fclose(file_) == 0 && done;
  file_ = nullptr;
  std::error_code ec;
  if (done) std::filesystem::rename(tmp_, path_, ec);
  if (!done || ec) {
    std::filesystem::remove(tmp_, ec);
    return false;
  }
  return true;
}

bool save_clip_bank(const std::string& path, uint32_t version,
                    const std::vector<std::pair<std::string, std::shared_ptr<const Pcm16>>>& clips) {
  ClipBankWriter bank(path, version, static_cast<uint32_t>(clips.size()));
  for (const auto& [name, clip] : clips) bank.add(name, *clip);
  return bank.finish();
}

bool load_clip_bank(const std::string& path, uint32_t version, std::vector<std::pair<std::string, Pcm16>>& out) {
  // The whole file, mapped or read, owned by `owner`; the clips point into it.
  std::shared_ptr<const void> owner;
  const unsigned char* bytes = nullptr;
  std::size_t size = 0;
#ifdef RT_MAP_FILES
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof kMagic)) {
    ::close(fd);
    return false;
  }
  size = static_cast<std::size_t>(st.st_size);
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (base == MAP_FAILED) return false;
  owner = std::shared_ptr<const void>(base, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
  bytes = static_cast<const unsigned char*>(base);
#else
  std::error_code ec;
  size = static_cast<std::size_t>(std::filesystem::file_size(path, ec));
  if (ec) return false;
  std::FILE* f = std::fopen(path.c_str(), "rbe");
  if (!f) return false;
  auto buffer = std::make_shared<std::vector<unsigned char>>(size);
  const bool read = std::fread(buffer->data(), 1, size, f) == size;
  std::fclose(f);
  if (!read) return false;
  bytes = buffer->data();
  owner = buffer;
#endif
  std::size_t at = 0;
  auto get = [&](int n, uint64_t& v) {
    if (size - at < static_cast<std::size_t>(n)) return false;
    v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    at += static_cast<std::size_t>(n);
    return true;
  };
  uint64_t file_version = 0, count = 0;
  bool ok = size >= sizeof kMagic && std::memcmp(bytes, kMagic, sizeof kMagic) == 0;
  at = sizeof kMagic;
  ok = ok && get(4, file_version) && file_version == version && get(4, count);
  std::vector<std::pair<std::string, Pcm16>> clips;
  for (uint64_t i = 0; ok && i < count; ++i) {
    uint64_t len = 0, channels = 0, frames = 0;
    ok = get(2, len) && size - at >= len;
    if (!ok) break;
    std::string name(reinterpret_cast<const char*>(bytes + at), static_cast<std::size_t>(len));
    at += static_cast<std::size_t>(len);
    uint64_t form = 0, coded = 0;
    ok = get(1, channels) && get(1, form) && get(8, frames) && (channels == 1 || channels == 2) &&
         (form == kFormPcm || (form == kFormVorbis && get(8, coded)));
    const std::size_t pad = (16 - at % 16) % 16;
    if (ok && form == kFormVorbis) {
      // A damaged header must not point past the end of the file; a build without Vorbis (or a
      // stream it cannot open) cannot play the clip, so the bank is not for it.
      ok = size - at >= pad && coded <= size - at - pad && frames <= (uint64_t{1} << 40);
      if (!ok) break;
      at += pad;
      ok = VorbisStream::open(bytes + at, static_cast<std::size_t>(coded), static_cast<int>(channels),
                              static_cast<int64_t>(frames)) != nullptr;
      if (!ok) break;
      clips.emplace_back(std::move(name), Pcm16::encoded(static_cast<int>(channels), static_cast<int64_t>(frames),
                                                         bytes + at, static_cast<std::size_t>(coded), owner));
      at += static_cast<std::size_t>(coded);
      continue;
    }
    // A damaged header must not point past the end of the file.
    ok = ok && size - at >= pad && frames <= (size - at - pad) / (2u * channels);
    if (!ok) break;
    at += pad;
    const auto* samples = reinterpret_cast<const int16_t*>(bytes + at);
    const std::size_t n = static_cast<std::size_t>(frames * channels);
    if constexpr (std::endian::native == std::endian::little) {
      clips.emplace_back(std::move(name),
                         Pcm16(static_cast<int>(channels), static_cast<int64_t>(frames), samples, owner));
    } else {
      Pcm16 pcm(static_cast<int>(channels), static_cast<int64_t>(frames));
      for (std::size_t k = 0; k < n; ++k) pcm.data()[k] = swap16(samples[k]);
      clips.emplace_back(std::move(name), std::move(pcm));
    }
    at += n * sizeof(int16_t);
  }
  // Nothing may follow the last clip: a longer file is not one we wrote.
  ok = ok && at == size;
  if (!ok) return false;
  out = std::move(clips);
  return true;
}

}  // namespace rt
