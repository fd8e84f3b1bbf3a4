// The golden pictures' comparison: one changed pixel is found and shown, and pictures that are
// new, missing or of another size are told apart from the ones that match.
#include "tools/golden_compare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "runtime/render/framebuffer.h"
#include "runtime/render/png.h"

namespace fs = std::filesystem;

namespace {

class GoldenCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("golden-compare-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A picture of a gradient, so that every pixel is its own.
  static rt::Framebuffer picture(int w = 54, int h = 96) {
    rt::Framebuffer f(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* p = f.pixel(x, y);
        p[0] = static_cast<uint8_t>(x * 4);
        p[1] = static_cast<uint8_t>(y * 2);
        p[2] = 90;
        p[3] = 255;
      }
    }
    return f;
  }
  void put(const std::string& folder, const std::string& name, const rt::Framebuffer& f) {
    const fs::path p = root_ / folder / name;
    fs::create_directories(p.parent_path());
    ASSERT_TRUE(rt::write_png(f, p.string(), false));
  }
  golden::Comparison compare() { return golden::compare(root_ / "goldens", root_ / "new", root_ / "review"); }
  fs::path root_;
};

TEST_F(GoldenCompare, TheSamePicturesMatch) {
  put("goldens", "tr/hub/home.png", picture());
  put("new", "tr/hub/home.png", picture());
  const golden::Comparison c = compare();
  EXPECT_TRUE(c.same()) << c.error;
  EXPECT_EQ(c.unchanged, 1);
  EXPECT_FALSE(fs::exists(root_ / "review" / "diff" / "tr" / "hub" / "home.png"));
}

TEST_F(GoldenCompare, OneChangedPixelIsFoundAndShown) {
  put("goldens", "tr/hub/home.png", picture());
  put("goldens", "tr/hub/other.png", picture());
  rt::Framebuffer moved = picture();
  moved.pixel(17, 40)[2] = 91;
  put("new", "tr/hub/home.png", moved);
  put("new", "tr/hub/other.png", picture());
  const golden::Comparison c = compare();
  ASSERT_FALSE(c.same());
  ASSERT_EQ(c.changed.size(), 1u);
  EXPECT_EQ(c.changed[0].name, "tr/hub/home.png");
  EXPECT_EQ(c.changed[0].pixels, 1);
  EXPECT_EQ(c.changed[0].x0, 17);
  EXPECT_EQ(c.changed[0].y0, 40);
  EXPECT_EQ(c.changed[0].x1, 17);
  EXPECT_EQ(c.changed[0].y1, 40);
  EXPECT_EQ(c.unchanged, 1);

  // The difference: that pixel magenta, its neighbours not.
  rt::Framebuffer diff;
  ASSERT_TRUE(rt::read_png((root_ / "review" / "diff" / "tr" / "hub" / "home.png").string(), diff));
  EXPECT_EQ(diff.pixel(17, 40)[0], 255);
  EXPECT_EQ(diff.pixel(17, 40)[1], 0);
  EXPECT_EQ(diff.pixel(17, 40)[2], 255);
  EXPECT_NE(diff.pixel(18, 40)[1], 0);
  // The page shows the old picture and the new one, kept beside it.
  EXPECT_TRUE(fs::exists(root_ / "review" / "old" / "tr" / "hub" / "home.png"));
  EXPECT_TRUE(fs::exists(root_ / "review" / "new" / "tr" / "hub" / "home.png"));
  std::ifstream page(root_ / "review" / "index.html");
  const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("diff/tr/hub/home.png"), std::string::npos);
  EXPECT_NE(html.find("old/tr/hub/home.png"), std::string::npos);
  EXPECT_EQ(html.find("tr/hub/other.png"), std::string::npos);
}

TEST_F(GoldenCompare, NewMissingAndResizedPicturesAreToldApart) {
  put("goldens", "en/shop/gone.png", picture());
  put("new", "en/shop/added.png", picture());
  put("goldens", "en/shop/resized.png", picture());
  put("new", "en/shop/resized.png", picture(54, 95));
  const golden::Comparison c = compare();
  ASSERT_TRUE(c.error.empty()) << c.error;
  ASSERT_EQ(c.added.size(), 1u);
  EXPECT_EQ(c.added[0], "en/shop/added.png");
  ASSERT_EQ(c.missing.size(), 1u);
  EXPECT_EQ(c.missing[0], "en/shop/gone.png");
  ASSERT_EQ(c.changed.size(), 1u);
  EXPECT_EQ(c.changed[0].pixels, -1);
  // The missing golden stays on the page after the goldens are replaced.
  EXPECT_TRUE(fs::exists(root_ / "review" / "old" / "en" / "shop" / "gone.png"));
}

TEST_F(GoldenCompare, AnUnreadablePictureIsAnError) {
  put("goldens", "tr/a.png", picture());
  fs::create_directories(root_ / "new" / "tr");
  std::ofstream(root_ / "new" / "tr" / "a.png") << "not a picture";
  EXPECT_FALSE(compare().error.empty());
}

}  // namespace
