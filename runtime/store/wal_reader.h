// Reads a SQLite write-ahead log the way SQLite replays it, without SQLite: the header (magic,
// version, page size, salts, checksum), then frames whose salts match the header and whose running
// checksum holds, counting only those up to the last commit frame. The store uses it before
// opening its file, to tell whether a WAL beside the file is the file's own.
#pragma once

#include <cstddef>
#include <string>

namespace rt {

struct WalScan {
  bool present = false;              // a WAL file stands there
  std::size_t committed_frames = 0;  // frames SQLite would replay into the file
  bool holds = false;                // one of those frames' pages holds the bytes looked for
};

// Reads the WAL at `path` and looks for `needle` inside the pages of its committed frames.
WalScan scan_wal(const std::string& path, const unsigned char* needle, std::size_t needle_size);

}  // namespace rt
