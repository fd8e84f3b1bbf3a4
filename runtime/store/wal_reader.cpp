#include "runtime/store/wal_reader.h"

#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace rt {

namespace {

constexpr uint32_t kWalMagic = 0x377f0682;  // the low bit says the checksum's word order
constexpr uint32_t kWalVersion = 3007000;
constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

uint32_t be32(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

uint32_t le32(const unsigned char* p) {
  return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[1]) << 8) | static_cast<uint32_t>(p[0]);
}

// SQLite's WAL checksum: pairs of 32-bit words, read big- or little-endian as the magic says,
// folded into two running sums. `size` is a multiple of 8.
void checksum(bool big_endian, const unsigned char* p, std::size_t size, uint32_t& s1, uint32_t& s2) {
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    uint32_t a = big_endian ? be32(p + i) : le32(p + i);
    uint32_t b = big_endian ? be32(p + i + 4) : le32(p + i + 4);
    s1 += a + s2;
    s2 += b + s1;
  }
}

}  // namespace

WalScan scan_wal(const std::string& path, const unsigned char* needle, std::size_t needle_size) {
  WalScan out;
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  out.present = true;
  unsigned char head[kWalHeader];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return out;
  uint32_t magic = be32(head);
  if ((magic & ~1u) != kWalMagic || be32(head + 4) != kWalVersion) return out;
  const bool big_endian = (magic & 1u) != 0;
  const uint32_t page_size = be32(head + 8);
  if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return out;
  uint32_t s1 = 0, s2 = 0;
  checksum(big_endian, head, 24, s1, s2);
  if (s1 != be32(head + 24) || s2 != be32(head + 28)) return out;
  const uint32_t salt1 = be32(head + 16), salt2 = be32(head + 20);

  const std::string_view wanted(reinterpret_cast<const char*>(needle), needle_size);
  std::vector<unsigned char> frame(kFrameHeader + page_size);
  std::size_t frames = 0;
  bool held_since_commit = false;  // in a frame after the last commit frame seen
  while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
    const unsigned char* fh = frame.data();
    const unsigned char* page = fh + kFrameHeader;
    if (be32(fh) == 0 || be32(fh + 8) != salt1 || be32(fh + 12) != salt2) break;
    checksum(big_endian, fh, 8, s1, s2);
    checksum(big_endian, page, page_size, s1, s2);
    if (s1 != be32(fh + 16) || s2 != be32(fh + 20)) break;
    ++frames;
    if (needle_size > 0 &&
        std::string_view(reinterpret_cast<const char*>(page), page_size).find(wanted) != std::string_view::npos) {
      held_since_commit = true;
    }
    if (be32(fh + 4) != 0) {  // a commit frame: everything up to here is replayed
      out.committed_frames = frames;
      if (held_since_commit) out.holds = true;
    }
  }
  return out;
}

}  // namespace rt
