// PNG files: what the game writes reads back the same, and failures say so.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/render/png.h"
#include "tests/runtime/render_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using namespace rt;
using namespace render_testing;

// ---- PNG --------------------------------------------------------------------------------------

TEST(Png, RoundTripsWithAndWithoutAlpha) {
  // Width and height differ, so swapping them would show.
  Framebuffer fb(7, 5);
  // The step of 37 is odd, so all 140 bytes differ modulo 256: i = 7 gives 270, stored as 14. A
  // moved byte, row or channel cannot go unnoticed.
  for (std::size_t i = 0; i < fb.rgba.size(); ++i) fb.rgba[i] = static_cast<uint8_t>(i * 37 + 11);
  const testing_support::TempFolder folder("png");
  const fs::path& dir = folder.path();
  const std::string with = (dir / "a.png").string(), without = (dir / "b.png").string();
  ASSERT_TRUE(write_png(fb, with, true));
  ASSERT_TRUE(write_png(fb, without, false));
  Framebuffer a, b;
  ASSERT_TRUE(read_png(with, a));
  ASSERT_TRUE(read_png(without, b));
  EXPECT_EQ(a.rgba, fb.rgba);
  ASSERT_EQ(b.rgba.size(), fb.rgba.size());
  // Every fourth byte is alpha. It was left out of this file, so it must read as opaque while the
  // colours stay the same.
  for (std::size_t i = 0; i < fb.rgba.size(); ++i) EXPECT_EQ(b.rgba[i], i % 4 == 3 ? 255 : fb.rgba[i]);

  const std::vector<uint8_t> bytes = encode_png(fb, true);
  int w = 0, h = 0, n = 0;
  // Decodes the bytes from memory with stb_image, without going through read_png. The 4 asks for
  // four channels whatever the file holds.
  unsigned char* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(data, data + w * h * 4), fb.rgba);
  // The decoder's buffer belongs to the caller; the comparison above worked on a copy.
  stbi_image_free(data);

  std::string error;
  // Missing folders are not created: the write fails and fills in the error text.
  EXPECT_FALSE(write_png(fb, (dir / "no" / "such" / "c.png").string(), false, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(read_png((dir / "missing.png").string(), a));
}

}  // namespace
