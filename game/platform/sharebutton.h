// The text share: recommends the game through the phone's plain-text share chooser. While one
// share is under way, further presses do nothing; the share counts as over once the game has
// the focus again.
#pragma once

#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class sharebutton : public rt::Controller {
 public:
  sharebutton();

  void start() override;
  void on_shown() override;
  void on_focus(bool has_focus) override;

  void ShareText();

  // The button whose presses start the share; its own object when the scene names none.
  rt::Object* shareButton = nullptr;
  bool isFocus = true;
  bool isProcessing = false;

 private:
  rt::Routine ShareTextInAnroid();
};

}  // namespace ritmora
