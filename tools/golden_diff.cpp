// Compares a folder of pictures the driver took with the golden pictures kept for them, pixel for
// pixel, and writes a review page that shows each changed picture old, new and as a difference.
//
//   golden_diff GOLDEN_DIR NEW_DIR REVIEW_DIR
//
// Every *.png under either folder is matched by its path below it. REVIEW_DIR gets index.html,
// and old/, new/ and diff/ copies of the pictures that changed, were added or went missing, so
// the page still shows the old ones after the goldens were replaced. Exit 0 when every picture
// matches, 1 when one differs, is new or is missing, 2 on an error.
#include <iostream>

#include "tools/golden_compare.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: golden_diff GOLDEN_DIR NEW_DIR REVIEW_DIR\n";
    return 2;
  }
  const std::filesystem::path review = argv[3];
  const golden::Comparison c = golden::compare(argv[1], argv[2], review, &std::cout);
  if (!c.error.empty()) {
    std::cerr << "golden_diff: " << c.error << "\n";
    return 2;
  }
  std::cout << c.changed.size() << " changed, " << c.added.size() << " new, " << c.missing.size() << " missing, "
            << c.unchanged << " unchanged; review: " << (review / "index.html").string() << "\n";
  return c.same() ? 0 : 1;
}
