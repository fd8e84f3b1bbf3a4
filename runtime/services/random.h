// Random numbers with our own generator and our own mapping to ranges, so that a seed replays
// the same game on every compiler and platform (the standard distributions differ between
// library implementations). Both bounds of every range are inclusive.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

class Random {
 public:
  virtual ~Random() = default;
  // Uniform integer in [lo, hi]. `what` names the draw for messages ("dj pad", ...).
  virtual int32_t uniform_int(int32_t lo, int32_t hi, std::string_view what = {}) = 0;
  // Uniform float in [lo, hi], both bounds reachable.
  virtual float uniform_float(float lo, float hi, std::string_view what = {}) = 0;
};

// PCG32 (O'Neill), seeded through SplitMix64. Integers by rejection sampling, floats from
// 24 random bits spread over [0, 1] inclusive.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed = 1);
  void reseed(uint64_t seed);
  uint32_t next_u32();
  int32_t uniform_int(int32_t lo, int32_t hi, std::string_view what = {}) override;
  float uniform_float(float lo, float hi, std::string_view what = {}) override;

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

// Raised when a scripted value does not fit the draw it is consumed by.
class ScriptedValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A seeded generator with two queues of scripted results in front of it: queued integers serve
// the integer draws and queued floats the float draws, in order; when a queue is empty the
// seeded generator serves.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(uint64_t seed = 1) : seeded_(seed) {}
  void queue_int(int32_t v) { ints_.push_back(v); }
  void queue_float(float v) { floats_.push_back(v); }
  std::size_t queued_ints() const { return ints_.size(); }
  std::size_t queued_floats() const { return floats_.size(); }
  int32_t uniform_int(int32_t lo, int32_t hi, std::string_view what = {}) override;
  float uniform_float(float lo, float hi, std::string_view what = {}) override;
  SeededRandom& seeded() { return seeded_; }

 private:
  SeededRandom seeded_;
  std::deque<int32_t> ints_;
  std::deque<float> floats_;
};

}  // namespace rt
