// The desktop shell's pieces that need no window: its folders, the letterbox and the pointer's
// way back through it, and the device's reachability answer.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <map>
#include <string>

#include "shells/desktop/desktop_device.h"
#include "shells/desktop/folders.h"
#include "shells/desktop/letterbox.h"

namespace ritmora::desktop {
namespace {

// Checks the desktop shell's pieces against plain values: the choice of folders, the letterbox and
// the pointer mapping that undoes it, the reachability rule, and how the device treats addresses
// and shares. What these would ask of the system comes in from outside: the environment is a
// function over a map, the interface list is built by hand, and the clock and the probe are
// lambdas over local variables. A new case is therefore a new row in a table, labelled by its name
// or size when it fails, and not a machine in a certain state.
struct FolderCase {
  const char* name;
  std::string option;
  std::map<std::string, std::string> env;
  std::string data, cache;
};

TEST(Folders, ResolveFromOptionThenXdgThenHome) {
  const FolderCase cases[] = {
      {"option wins over everything",
       "/games/r",
       {{"XDG_DATA_HOME", "/xd"}, {"HOME", "/h"}},
       "/games/r",
       "/games/r/cache"},
      {"xdg folders",
       "",
       {{"XDG_DATA_HOME", "/xd"}, {"XDG_CACHE_HOME", "/xc"}, {"HOME", "/h"}},
       "/xd/ritmora",
       "/xc/ritmora"},
      {"home fallbacks", "", {{"HOME", "/h"}}, "/h/.local/share/ritmora", "/h/.cache/ritmora"},
      {"relative xdg is ignored",
       "",
       {{"XDG_DATA_HOME", "rel"}, {"XDG_CACHE_HOME", "c"}, {"HOME", "/h"}},
       "/h/.local/share/ritmora",
       "/h/.cache/ritmora"},
      {"empty xdg is ignored",
       "",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
       "/h/.local/share/ritmora",
       "/h/.cache/ritmora"},
      {"one xdg set, the other from home",
       "",
       {{"XDG_CACHE_HOME", "/xc"}, {"HOME", "/h"}},
       "/h/.local/share/ritmora",
       "/xc/ritmora"},
  };
  for (const auto& c : cases) {
    auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    const Folders f = resolve_folders(c.option, env);
    EXPECT_EQ(f.data, c.data) << c.name;
    EXPECT_EQ(f.cache, c.cache) << c.name;
  }
}

struct BoxCase {
  int out_w, out_h;
  Letterbox want;
};

// The design is 540 by 960 and the smaller of the two ratios sets the scale. For 720x1100 these
// are 1.333 and 1.146, so the height rules: 540 * 1100 / 960 is 618.75, kept as 619, and the 101
// pixels left over put x at 50. At 1100x1940 the ratio 2.02 drops to 2, which leaves 10 pixels on
// each side.
TEST(Letterbox, KeepsAspectCentresAndPicksSampling) {
  const BoxCase cases[] = {
      {540, 960, {0, 0, 540, 960, 1.0f, true}},
      {1080, 1920, {0, 0, 1080, 1920, 2.0f, true}},
      // Wider than tall for its height: bars left and right, a scale that is no whole number.
      {720, 1100, {50, 0, 619, 1100, 1100.0f / 960, false}},
      // A landscape monitor in full screen.
      {1920, 1080, {656, 0, 608, 1080, 1.125f, false}},
      // Just over twice the design: snapped to 2 with thin bars, so every pixel stays square.
      {1100, 1940, {10, 10, 1080, 1920, 2.0f, true}},
      // Smaller than the design: shrunk smoothly.
      {270, 600, {0, 60, 270, 480, 0.5f, false}},
  };
  for (const auto& c : cases) {
    const Letterbox b = fit_letterbox(c.out_w, c.out_h);
    SCOPED_TRACE(std::to_string(c.out_w) + "x" + std::to_string(c.out_h));
    EXPECT_EQ(b.x, c.want.x);
    EXPECT_EQ(b.y, c.want.y);
    EXPECT_EQ(b.w, c.want.w);
    EXPECT_EQ(b.h, c.want.h);
    EXPECT_NEAR(b.scale, c.want.scale, 1e-4);
    EXPECT_EQ(b.nearest, c.want.nearest);
    // A size rounded up, as 607.5 to 608, must not push the box past the output's edge.
    EXPECT_LE(b.x + b.w, c.out_w);
    EXPECT_LE(b.y + b.h, c.out_h);
  }
}

TEST(Letterbox, PointerLandsOnTheSameDesignPixelAndBarsAreOutside) {
  // 720x1000 and 1920x1080 have bars at the sides, 540x960 has none and 1100x1940 has them all
  // round, so both bar checks below get run.
  for (auto [w, h] : {std::pair{720, 1000}, {1920, 1080}, {540, 960}, {1100, 1940}}) {
    const Letterbox b = fit_letterbox(w, h);
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    for (rt::Vec2 d : {rt::Vec2{0, 0}, {270, 155}, {539, 959}, {170, 120}}) {
      // Going out and back in floats leaves a small rounding error, hence the tolerance.
      const rt::Vec2 o = design_to_output(b, d.x, d.y);
      const rt::Vec2 back = output_to_design(b, o.x, o.y);
      EXPECT_NEAR(back.x, d.x, 1e-3);
      EXPECT_NEAR(back.y, d.y, 1e-3);
      EXPECT_TRUE(inside_design(back));
    }
    if (b.x > 0) {
      EXPECT_FALSE(inside_design(output_to_design(b, b.x - 1.0f, h / 2.0f)));
      // The box is half open: b.x + b.w is the first column of the right bar. At 1920x1080 that is
      // 656 + 608 = 1264.
      EXPECT_FALSE(inside_design(output_to_design(b, static_cast<float>(b.x + b.w), h / 2.0f)));
    }
    if (b.y > 0) {
      EXPECT_FALSE(inside_design(output_to_design(b, w / 2.0f, b.y - 1.0f)));
    }
  }
}

TEST(Letterbox, TwiceTheSizeOnHiDpiScreensOrWhenAsked) {
  struct Case {
    int ww, wh, dw, dh, forced, want;
  } cases[] = {
      {540, 960, 540, 960, 0, 1},   {540, 960, 1080, 1920, 0, 2}, {540, 960, 1620, 2880, 0, 2},
      {540, 960, 810, 1440, 0, 1},  {540, 960, 1080, 1000, 0, 1}, {540, 960, 540, 960, 2, 2},
      {540, 960, 1080, 1920, 1, 1}, {0, 0, 1080, 1920, 0, 1},     {540, 960, 540, 960, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ww) + "x" + std::to_string(c.wh) + " in " + std::to_string(c.dw) + "x" +
                 std::to_string(c.dh) + " forced " + std::to_string(c.forced));
    EXPECT_EQ(frame_scale_for(c.ww, c.wh, c.dw, c.dh, c.forced), c.want);
  }
  // A 2x frame in a window of the design size (forced under a plain screen): shrunk smoothly,
  // and the pointer still lands on the design pixel under it.
  const Letterbox b = fit_letterbox(540, 960, rt::kDesignWidth, rt::kDesignHeight, 2);
  EXPECT_EQ(b.w, 540);
  EXPECT_EQ(b.h, 960);
  EXPECT_FLOAT_EQ(b.scale, 0.5f);
  EXPECT_FALSE(b.nearest);
  for (rt::Vec2 d : {rt::Vec2{0, 0}, {270, 155}, {539, 959}}) {
    const rt::Vec2 back = output_to_design(b, d.x, d.y);
    EXPECT_NEAR(back.x, d.x, 1e-3);
    EXPECT_NEAR(back.y, d.y, 1e-3);
  }
  const rt::Vec2 o = design_to_output(b, 270, 155);
  EXPECT_NEAR(o.x, 270, 1e-3);
  EXPECT_NEAR(o.y, 155, 1e-3);
}

// A hand-made interface list, as getifaddrs would give it.
struct FakeInterface {
  const char* name;
  unsigned flags;
  int family;  // AF_INET, AF_INET6, or AF_PACKET for a link-layer entry
};

// Owns the linked list and the socket addresses it points to. The cases build each list in place,
// since a copy would still point into the vectors of the list it came from.
struct FakeList {
  explicit FakeList(std::initializer_list<FakeInterface> list) {
    // Room is set aside before the first push, because a reallocation would leave the ifa_addr
    // pointers already stored dangling. One family may fill the whole list, so each vector
    // reserves the full length.
    entries.reserve(list.size());
    v4.reserve(list.size());
    v6.reserve(list.size());
    other.reserve(list.size());
    for (const auto& f : list) {
      // Zeroed, so ifa_addr stays null for a family below zero and ifa_next stays null on the last
      // entry.
      ifaddrs e{};
      e.ifa_name = const_cast<char*>(f.name);
      e.ifa_flags = f.flags;
      if (f.family == AF_INET) {
        v4.push_back({});
        // The address itself stays zero, so the cases turn on flags and family alone.
        v4.back().sin_family = AF_INET;
        e.ifa_addr = reinterpret_cast<sockaddr*>(&v4.back());
      } else if (f.family == AF_INET6) {
        v6.push_back({});
        v6.back().sin6_family = AF_INET6;
        e.ifa_addr = reinterpret_cast<sockaddr*>(&v6.back());
      } else if (f.family >= 0) {
        other.push_back({});
        other.back().sa_family = static_cast<sa_family_t>(f.family);
        e.ifa_addr = &other.back();
      }
      entries.push_back(e);
    }
    // Linked once entries has stopped growing. Writing the bound as i + 1 < size also covers the
    // empty list, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) entries[i].ifa_next = &entries[i + 1];
  }
  const ifaddrs* head() const { return entries.empty() ? nullptr : &entries[0]; }
  std::vector<ifaddrs> entries;
  std::vector<sockaddr_in> v4;
  std::vector<sockaddr_in6> v6;
  std::vector<sockaddr> other;
};

TEST(Reachability, NeedsAnInterfaceThatIsUpRunningAndNotLoopback) {
  // The cases take away each flag in turn: the pulled cable keeps IFF_UP alone, the switched off
  // interface IFF_RUNNING alone.
  constexpr unsigned up = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* name;
    FakeList list;
    bool reachable;
  };
  const Case cases[] = {
      {"nothing", FakeList{}, false},
      {"loopback only", FakeList{{"lo", up | IFF_LOOPBACK, AF_INET}, {"lo", up | IFF_LOOPBACK, AF_INET6}}, false},
      {"wired with an address", FakeList{{"lo", up | IFF_LOOPBACK, AF_INET}, {"eth0", up, AF_INET}}, true},
      {"wifi with only ipv6", FakeList{{"wlan0", up, AF_INET6}}, true},
      {"cable pulled (up, not running)", FakeList{{"eth0", IFF_UP, AF_INET}}, false},
      {"switched off", FakeList{{"eth0", IFF_RUNNING, AF_INET}}, false},
      {"link without an address", FakeList{{"eth0", up, AF_PACKET}, {"eth0", up, -1}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(outside_interface_up(c.list.head()), c.reachable) << c.name;
}

TEST(Reachability, AsksTheSystemAtMostOnceInItsTimeToLive) {
  using namespace std::chrono;
  steady_clock::time_point now{};
  int probes = 0;
  bool answer = true;
  DesktopDevice device(
      "/tmp",
      [&] {
        ++probes;
        return answer;
      },
      [&] { return now; });

  EXPECT_TRUE(device.network_reachable());
  answer = false;
  now += milliseconds(2900);
  EXPECT_TRUE(device.network_reachable());  // the kept answer
  EXPECT_EQ(probes, 1);
  now += milliseconds(200);
  EXPECT_FALSE(device.network_reachable());  // past three seconds: asked again
  EXPECT_EQ(probes, 2);
}

TEST(DesktopDevice, RefusesAddressesThatAreNotWebPages) {
  DesktopDevice device("/tmp/c", [] { return true; });
  for (const char* a : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http://x y", "ftp://a.b", ""})
    EXPECT_FALSE(device.open_address(a)) << a;
  EXPECT_EQ(device.cache_dir(), "/tmp/c");
}

TEST(DesktopDevice, OpenerGetsTheAddressAsOneArgumentAndNothingElse) {
  // Shell characters stay inside the one argument: no shell ever reads them.
  const std::string tricky = "https://example.org/a?b=1&c=$(reboot);d=`id`|e";
  EXPECT_EQ(opener_arguments(tricky), (std::vector<std::string>{"xdg-open", tricky}));
  EXPECT_EQ(opener_arguments("HTTP://Example.org"), (std::vector<std::string>{"xdg-open", "HTTP://Example.org"}));
  for (const char* a :
       {"file:///etc/passwd", "-h", "--help https://a.b", "https://a.b\nrm", "mailto:a@b.c", "https://a.b c"})
    EXPECT_TRUE(opener_arguments(a).empty()) << a;
  EXPECT_TRUE(opener_arguments(std::string_view("https://a.b\0x", 12)).empty());
}

TEST(DesktopDevice, QueuesSharesInOrderForTheShell) {
  DesktopDevice device("/tmp");
  std::vector<std::string> answers;
  // Each callback puts its own number before the result, so an answer that went to the wrong
  // request would show.
  device.share({false, {}, "t1", "s1", "one"}, [&](const rt::ShareResult& r) { answers.push_back("1" + r.result); });
  device.share({true, "/p.png", "", "s2", "two"}, [&](const rt::ShareResult& r) { answers.push_back("2" + r.result); });
  auto first = device.take_share();
  auto second = device.take_share();
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(device.take_share());
  EXPECT_EQ(first->request.text, "one");
  EXPECT_EQ(second->request.file_path, "/p.png");
  // Answered in reverse order: a share that was taken carries its own callback and no longer
  // depends on the queue.
  second->done({"Shared", "Clipboard"});
  first->done({"Dismissed", ""});
  EXPECT_EQ(answers, (std::vector<std::string>{"2Shared", "1Dismissed"}));
}

}  // namespace
}  // namespace ritmora::desktop
