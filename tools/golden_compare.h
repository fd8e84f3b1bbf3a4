// Comparing the pictures the driver took with their goldens, pixel for pixel, and the review
// page that shows each changed picture old, new and as a difference (tools/golden_diff.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace golden {

struct Change {
  std::string name;                    // the picture's path below both folders
  int pixels = 0;                      // how many differ; -1: the sizes differ
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box around them
};

struct Comparison {
  std::vector<Change> changed;
  std::vector<std::string> added;    // taken, with no golden yet
  std::vector<std::string> missing;  // a golden no picture was taken for
  int unchanged = 0;
  std::string error;  // not empty: a picture could not be read or the review not written
  bool same() const { return error.empty() && changed.empty() && added.empty() && missing.empty(); }
};

// Matches every *.png under `goldens` and `fresh` by its path below them. `review` is made
// anew: index.html, and old/, new/ and diff/ copies of what changed, was added or went missing.
// Prints one line per picture that is not the same to `log` when given.
Comparison compare(const std::filesystem::path& goldens, const std::filesystem::path& fresh,
                   const std::filesystem::path& review, std::ostream* log = nullptr);

}  // namespace golden
