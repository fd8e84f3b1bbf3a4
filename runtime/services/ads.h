// The two advertising services the game talks to, as the game sees them: the operations it calls
// and the events it handles. The first offers banners, interstitials and one shared rewarded
// video whose every listener hears every event; the second offers rewarded placements with
// listeners. Every event reaches the game on the frame thread, from Ads::frame.
//
// SimulatedAds is the implementation here: it plays fully offline and exactly, so tests can say
// what happens. A load completes after a delay (1 s by default) and fails when the device has no
// network; a full-screen ad puts a plainly marked sample ad over the screen with a countdown, a
// close button and, on skippable ads, a skip button; a banner is a strip at its position. A real
// service can plug in behind the same interfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class App;
class Object;

// ---- The first service ----

// What a load asks for. Components that need nothing particular send an empty one.
struct AdRequest {
  std::vector<std::string> test_devices;
  std::vector<std::string> keywords;
  std::string gender;  // "male", "female" or empty
  int birth_year = 0, birth_month = 0, birth_day = 0;
  bool child_directed = false;
  std::vector<std::pair<std::string, std::string>> extras;
};

enum class BannerPosition : uint8_t { top, bottom, top_left, top_right, bottom_left, bottom_right, center };

// The five events of a banner or an interstitial.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed_to_load;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> left_application;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void destroy() = 0;
  AdEvents events;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  AdEvents events;
};

struct RewardedVideoListener {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed_to_load;
  std::function<void()> opened;
  std::function<void()> started;
  std::function<void(const std::string& type, double amount)> rewarded;
  std::function<void()> closed;
  std::function<void()> left_application;
};

// The one rewarded-video object of the first service.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual void load(const AdRequest& request, const std::string& unit_id) = 0;
  virtual bool is_loaded() const = 0;
  virtual void show() = 0;
  // Every listener hears every event; the token removes it again.
  virtual int add_listener(RewardedVideoListener listener) = 0;
  virtual void remove_listener(int token) = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void initialize(const std::string& app_id) = 0;
  // An adaptive full-width banner for the unit at the position.
  virtual std::unique_ptr<BannerAd> create_banner(const std::string& unit_id, BannerPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) = 0;
  virtual RewardedVideo& rewarded_video() = 0;
};

// ---- The second service ----

enum class PlacementResult : uint8_t { failed = 0, skipped = 1, finished = 2 };

struct PlacementListener {
  std::function<void(const std::string& placement)> ready;
  std::function<void(const std::string& placement, PlacementResult result)> finished;
  std::function<void(const std::string& message)> error;
  std::function<void(const std::string& placement)> started;
};

class PlacementService {
 public:
  virtual ~PlacementService() = default;
  virtual int add_listener(PlacementListener listener) = 0;
  virtual void remove_listener(int token) = 0;
  virtual void initialize(const std::string& game_id, bool test_mode) = 0;
  virtual void show(const std::string& placement) = 0;
};

// Both services, and the frame hook through which their events reach the game.
class Ads {
 public:
  virtual ~Ads() = default;
  virtual AdService& first() = 0;
  virtual PlacementService& second() = 0;
  // Called by the App once a frame, before the delayed calls and routines.
  virtual void frame(App& app, float dt) = 0;
};

// ---- The simulation ----

class SimulatedAds : public Ads {
 public:
  struct Options {
    float load_seconds = 1.0f;          // a load completes this long after it was asked for
    float video_seconds = 5.0f;         // a rewarded video plays this long
    float interstitial_seconds = 3.0f;  // an interstitial can be skipped at once, closed after this
    std::vector<std::string> placements = {"rewardedVideo"};  // the second service's placements
  };
  enum class Showing : uint8_t { none, interstitial, rewarded, placement };

  SimulatedAds();
  explicit SimulatedAds(Options options);
  ~SimulatedAds() override;

  AdService& first() override;
  PlacementService& second() override;
  void frame(App& app, float dt) override;

  // What is on the screen now, and the ways it ends: watched to the end, skipped or closed early,
  // or failed. Their events reach the game on the next frame. False when nothing is showing.
  Showing showing() const;
  bool finish();
  bool skip();
  bool fail();
  // Banners on screen now.
  int banners_shown() const;
  // Seconds the ad on screen still plays (0 when it may be closed).
  float seconds_left() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace rt
