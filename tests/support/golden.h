// Golden images: tests/goldens/<name>.png, compared pixel for pixel. RITMORA_UPDATE_GOLDENS=1
// writes them anew (look at them before committing). On a mismatch the drawn frame goes to
// golden-actual/<name>.png beside the test program, and the failure says how many pixels differ.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "runtime/render/framebuffer.h"
#include "runtime/render/png.h"

namespace testing_support {

inline void expect_golden(const rt::Framebuffer& fb, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path golden = fs::path(RITMORA_SOURCE_DIR) / "tests" / "goldens" / (name + ".png");
  const char* update = std::getenv("RITMORA_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    ASSERT_TRUE(rt::write_png(fb, golden.string(), true));
    std::cout << "wrote golden " << golden << "\n";
    return;
  }
  rt::Framebuffer want;
  std::string error;
  ASSERT_TRUE(rt::read_png(golden.string(), want, &error))
      << error << " (make it with RITMORA_UPDATE_GOLDENS=1 and look at it)";
  ASSERT_EQ(want.width, fb.width);
  ASSERT_EQ(want.height, fb.height);
  int differing = 0, worst = 0;
  for (std::size_t i = 0; i < fb.rgba.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(fb.rgba[i + c]) - int(want.rgba[i + c])));
    if (d) ++differing;
    worst = std::max(worst, d);
  }
  if (differing) {
    // Beside the test program, inside the build folder, wherever the test was started from.
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || dir.empty()) dir = fs::current_path();
    dir /= "golden-actual";
    fs::create_directories(dir);
    const fs::path actual = dir / (name + ".png");
    rt::write_png(fb, actual.string(), true);
    ADD_FAILURE() << name << ": " << differing << " pixels differ from the golden (largest channel difference " << worst
                  << "); drew " << actual;
  }
}

}  // namespace testing_support
