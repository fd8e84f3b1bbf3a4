// The screenshot share: once the frame is drawn, the screen goes to "shared img.png" in the
// cache folder and, with a message, to the phone's share sheet.
#pragma once

#include <string>

#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class ShareButton1 : public rt::Controller {
 public:
  ShareButton1();

  void ClickShareButton();

  // Where the screenshot goes: the cache folder and the share image's name.
  std::string resim_yolu() const;

  std::string shareMessage;

 private:
  rt::Routine TakeScreenshotAndShare();
};

}  // namespace ritmora
