// The window's choice of SDL renderer, with the device folders and GL's answer made up.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shells/desktop/frame_rows.h"
#include "shells/desktop/renderer_choice.h"

namespace ritmora::desktop {
namespace {

struct ChoiceCase {
  const char* name;
  std::string asked;
  std::vector<std::string> dri, dev;  // names in /dev/dri and /dev
  std::optional<std::string> gl;      // what GL reports, once the accelerated renderer exists
  RendererPick pick;
  const char* why_has;
};

TEST(RendererChoice, ObeysTheAskedDriverElsePicksByDeviceAndByWhatGlReports) {
  const std::vector<std::string> plain_dev = {"null", "zero", "tty0", "dri", "fb0"};
  const ChoiceCase cases[] = {
      {"asked by name, no device", "opengl", {}, plain_dev, std::nullopt, RendererPick::asked, "opengl"},
      {"asked by name over llvmpipe",
       "opengl",
       {},
       plain_dev,
       "llvmpipe (LLVM 15.0.6, 256 bits)",
       RendererPick::asked,
       "SDL_RENDER_DRIVER"},
      {"software asked on a GPU",
       "software",
       {"card0", "renderD128"},
       plain_dev,
       std::nullopt,
       RendererPick::asked,
       "software"},
      {"no /dev/dri at all", "", {}, plain_dev, std::nullopt, RendererPick::software, "no graphics device"},
      {"/dev/dri without nodes", "", {"by-path"}, plain_dev, std::nullopt, RendererPick::software, "no graphics device"},
      {"a render node",
       "",
       {"by-path", "renderD128"},
       plain_dev,
       std::nullopt,
       RendererPick::accelerated,
       "graphics device"},
      {"a card only", "", {"card1"}, plain_dev, std::nullopt, RendererPick::accelerated, "graphics device"},
      {"an NVIDIA node",
       "",
       {},
       {"null", "nvidia0", "nvidiactl"},
       std::nullopt,
       RendererPick::accelerated,
       "graphics device"},
      {"a GPU that GL names",
       "",
       {"renderD128"},
       plain_dev,
       "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)",
       RendererPick::accelerated,
       "Radeon"},
      {"Intel",
       "",
       {"card0"},
       plain_dev,
       "Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
       RendererPick::accelerated,
       "Intel"},
      {"llvmpipe behind a virtual card",
       "",
       {"card0"},
       plain_dev,
       "llvmpipe (LLVM 15.0.6, 256 bits)",
       RendererPick::software,
       "llvmpipe"},
      {"softpipe", "", {"renderD128"}, plain_dev, "softpipe", RendererPick::software, "CPU"},
      {"the classic rasteriser", "", {"renderD128"}, plain_dev, "Software Rasterizer", RendererPick::software, "CPU"},
      {"OpenSWR", "", {"renderD128"}, plain_dev, "SWR (LLVM 11.0.1, 256 bits)", RendererPick::software, "CPU"},
      {"not GL: nothing to ask", "", {"renderD128"}, plain_dev, "", RendererPick::accelerated, "graphics device"},
  };
  for (const ChoiceCase& c : cases) {
    const std::map<std::string, std::vector<std::string>> folders = {{"/dev/dri", c.dri}, {"/dev", c.dev}};
    std::vector<std::string> looked_in;
    const ListFolder list = [&](const std::string& folder) {
      looked_in.push_back(folder);
      auto it = folders.find(folder);
      return it == folders.end() ? std::vector<std::string>{} : it->second;
    };
    RendererFacts facts;
    facts.asked = c.asked;
    facts.graphics_device = has_graphics_device(list);
    facts.gl_renderer = c.gl;
    const RendererDecision d = choose_renderer(facts);
    EXPECT_EQ(d.pick, c.pick) << c.name;
    EXPECT_NE(d.why.find(c.why_has), std::string::npos) << c.name << ": " << d.why;
    EXPECT_EQ(d.why.find('\n'), std::string::npos) << c.name;
    for (const std::string& folder : looked_in) EXPECT_TRUE(folder == "/dev/dri" || folder == "/dev") << folder;
  }
}

TEST(RendererChoice, TellsCpuRasterisersFromGpusByName) {
  const std::pair<const char*, bool> names[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"LLVMPIPE", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 software rasterizer", true},
      {"SWR (LLVM 11.0.1, 256 bits)", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"Mesa Intel(R) Xe Graphics (TGL GT2)", false},
      {"virgl (swrast-free host)", false},
      {"", false},
  };
  for (const auto& [name, cpu] : names) EXPECT_EQ(is_cpu_rasteriser(name), cpu) << name;
}

rt::Framebuffer filled(int w, int h, uint8_t v) {
  rt::Framebuffer fb(w, h);
  std::fill(fb.rgba.begin(), fb.rgba.end(), v);
  return fb;
}

TEST(FrameRows, GivesTheBandOfChangedRowsAndKeepsWhatWasSent) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> touched;  // (x, y) pixels changed in the new picture
    RowBand band;
  };
  const Case cases[] = {
      {"nothing changed", {}, {0, 0}},
      {"one pixel in the first row", {{0, 0}}, {0, 1}},
      {"the last pixel of the last row", {{39, 29}}, {29, 30}},
      {"a counter's rows", {{10, 12}, {20, 14}}, {12, 15}},
      {"top and bottom", {{5, 0}, {5, 29}}, {0, 30}},
  };
  for (const Case& c : cases) {
    rt::Framebuffer fb = filled(40, 30, 7);
    std::vector<uint8_t> sent;
    const RowBand first = changed_rows(fb, sent);
    EXPECT_EQ(first.first, 0) << c.name;
    EXPECT_EQ(first.end, 30) << c.name;  // nothing sent yet: all of it
    for (auto [x, y] : c.touched) fb.pixel(x, y)[1] = 9;
    const RowBand band = changed_rows(fb, sent);
    EXPECT_EQ(band.empty(), c.band.empty()) << c.name;
    if (!c.band.empty()) {
      EXPECT_EQ(band.first, c.band.first) << c.name;
      EXPECT_EQ(band.end, c.band.end) << c.name;
    }
    EXPECT_EQ(sent, fb.rgba) << c.name;
    EXPECT_TRUE(changed_rows(fb, sent).empty()) << c.name;  // sent again: nothing new
  }
  // A picture of another size, or a texture lost (sent cleared), goes whole.
  rt::Framebuffer small = filled(8, 4, 1);
  std::vector<uint8_t> sent(40 * 30 * 4, 1);
  const RowBand all = changed_rows(small, sent);
  EXPECT_EQ(all.first, 0);
  EXPECT_EQ(all.end, 4);
  EXPECT_EQ(sent, small.rgba);
}

TEST(FrameRows, BandsJoinToTheSmallestHoldingBoth) {
  EXPECT_EQ(RowBand{}.joined({3, 5}).first, 3);
  EXPECT_EQ(RowBand{}.joined({3, 5}).end, 5);
  const RowBand j = RowBand{10, 12}.joined({3, 5});
  EXPECT_EQ(j.first, 3);
  EXPECT_EQ(j.end, 12);
  EXPECT_EQ((RowBand{2, 4}.joined({})).end, 4);
  EXPECT_TRUE(RowBand{}.joined({}).empty());
}

}  // namespace
}  // namespace ritmora::desktop
