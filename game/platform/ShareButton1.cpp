#include "game/platform/ShareButton1.h"

#include <filesystem>

#include "game/core/anahtarlar.h"
#include "game/platform/paylasim_metinleri.h"
#include "runtime/app/context.h"
#include "runtime/render/png.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"

namespace ritmora {

ShareButton1::ShareButton1() : Controller("ShareButton1") {
  op("ClickShareButton", [this] { ClickShareButton(); });
  expose("shareMessage", shareMessage);
}

void ShareButton1::ClickShareButton() {
  shareMessage = paylasim::resim_mesaji(app().store().get(anahtar::dil));
  start_routine(TakeScreenshotAndShare());
}

std::string ShareButton1::resim_yolu() const {
  return (std::filesystem::path(app().device().cache_dir()) / std::string(paylasim::kResimDosyasi)).string();
}

rt::Routine ShareButton1::TakeScreenshotAndShare() {
  // The picture must be of this frame as drawn, so wait until it has been.
  co_await rt::end_of_frame();

  const std::string path = resim_yolu();
  std::string error;
  // RGB of exactly the drawn frame's size: the share targets take no alpha.
  if (!rt::write_png(app().framebuffer(), path, /*with_alpha=*/false, &error)) app().log().warning(error);

  rt::ShareRequest request;
  request.with_file = true;
  request.file_path = path;
  request.subject = std::string(paylasim::kKonu);
  request.text = shareMessage;
  // The sheet may close after this screen has gone, so the callback holds only the log.
  rt::Log& log = app().log();
  app().device().share(request, [&log](const rt::ShareResult& r) {
    log.info("Share result: " + r.result + ", selected app: " + r.target);
  });
}

}  // namespace ritmora
