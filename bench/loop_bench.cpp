// The frame loop's own cost: 40 controllers that each read 10 store keys every frame, as the
// hub and its panels do.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/app/app.h"
#include "runtime/math/wrap.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"

namespace {

// Keeps a pointer to the caller's key list and does not own it, so the vector must outlive the app
// that runs the controllers.
class Reader : public rt::Controller {
 public:
  explicit Reader(const std::vector<std::string>* keys) : Controller("reader"), keys_(keys) {}
  // Adds up the values so that each read has a use, and hands the sum to DoNotOptimize so the
  // compiler cannot drop the loop.
  void update() override {
    int32_t sum = 0;
    for (const auto& k : *keys_) sum = rt::wrap_add(sum, app().store().get_int(k));
    benchmark::DoNotOptimize(sum);
  }

 private:
  const std::vector<std::string>* keys_;
};

void BM_FrameWith40Controllers(benchmark::State& state) {
  std::vector<std::string> keys = {"para",   "söhret",     "hafta",    "diamond",  "mutluluk",
                                   "energy", "pasifgelir", "aylikDin", "siralama", "haftalikgelir"};
  rt::RecordingLog log;
  rt::ScriptedRandom random;
  rt::RecordingAudio audio;
  rt::RecordingDevice device("/tmp");
  auto store = rt::PrefStore::in_memory();
  for (std::size_t i = 0; i < keys.size(); ++i) store->set_int(keys[i], static_cast<int32_t>(i * 100));
  store->commit();
  rt::App app(*store, rt::Services{&random, &audio, &device, &log});
  app.register_scene("bench", [&](rt::Scene& s) {
    rt::Object& canvas = s.root().add("Canvas");
    for (int i = 0; i < 40; ++i) {
      rt::Object& panel = canvas.add("panel" + std::to_string(i));
      panel.add("etiket").add_label("0");
      panel.add_controller<Reader>(&keys);
    }
  });
  app.load_scene_now("bench");
  for (auto _ : state) app.frame(1.0f / 60.0f);
  state.counters["controllers"] = 40;
}
BENCHMARK(BM_FrameWith40Controllers);

}  // namespace
