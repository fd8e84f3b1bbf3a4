// Golden images of the test bench's screens as the driver draws them: the same pixels the window
// shows, since the window only scales the presenter's frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "shells/cli/driver.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"

namespace {

rt::Framebuffer screen_after(const std::string& script, const std::string& tag) {
  testing_support::TempFolder dir("golden-" + tag);
  ritmora::cli::Options o;
  o.data_dir = dir.str();
  o.scene = "testbed";
  ritmora::cli::Session s(o);
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(ritmora::cli::run_script(s, in, out, err), 0) << err.str();
  rt::Framebuffer frame = s.app().framebuffer();
  return frame;
}

TEST(GoldenTestbed, StartScreen) {
  testing_support::expect_golden(screen_after("frames 2\n", "start"), "testbed_start");
}

TEST(GoldenTestbed, AfterPressesTypingAndATurn) {
  const char* script =
      "frames 1\npress Canvas/artir\npress Canvas/besartir\ntype Canvas/isim \"Gülşen Ö.\"\n"
      "slide Canvas/ses 0.7\npress Canvas/dondur\npress Canvas/ac\nframes 2\n";
  testing_support::expect_golden(screen_after(script, "pressed"), "testbed_pressed");
}

TEST(GoldenTestbed, PortraitGallery) {
  testing_support::expect_golden(screen_after("frames 1\npress Canvas/galeriac\nframes 1\n", "gallery"),
                                 "testbed_gallery");
}

}  // namespace
