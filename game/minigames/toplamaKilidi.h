// The collect button of a concert's result can be used once per finished game: the start
// button's wiring opens the guard (`ac`), the collect button's shuts it (`kapat`), and the
// button is pressable exactly while it is open. The state is the run's.
#pragma once

#include <vector>

#include "runtime/scene/controller.h"

namespace ritmora {

class toplamaKilidi : public rt::Controller {
 public:
  // `acik` is the run's flag of the game this guard keeps.
  explicit toplamaKilidi(bool& (*acik)(rt::Context&));
  void start() override { yenile(); }
  void update() override { yenile(); }
  void ac();
  void kapat();

  std::vector<rt::Object*> toplaButonlari;  // bound by the scene

 private:
  void yenile();
  bool& (*acik_)(rt::Context&);
};

bool& djToplanabilir(rt::Context& app);
bool& pianoToplanabilir(rt::Context& app);

}  // namespace ritmora
