#include "game/platform/sharebutton.h"

#include <string>
#include <utility>

#include "game/core/anahtarlar.h"
#include "game/platform/paylasim_metinleri.h"
#include "runtime/app/context.h"
#include "runtime/services/device.h"

namespace ritmora {

sharebutton::sharebutton() : Controller("sharebutton") {
  field("shareButton", shareButton, /*optional=*/true);
  op("ShareText", [this] { ShareText(); });
  expose("isFocus", isFocus);
  expose("isProcessing", isProcessing);
}

void sharebutton::start() {
  if (!shareButton) shareButton = &object();
  if (!shareButton->button) return;
  auto& actions = shareButton->button->actions;
  // The scene may have wired the press already; a second call would be ignored anyway, but
  // one is enough.
  for (const rt::Action& a : actions) {
    if (a.kind == rt::Action::Kind::call && a.controller == this && a.op == "ShareText") return;
  }
  rt::Action press = rt::Action::call(this, "ShareText");
  // Resolved here: the scene resolved its own actions before this one existed.
  press.run = [this] { ShareText(); };
  actions.push_back(std::move(press));
}

void sharebutton::on_shown() {
  // A focus change while this screen was hidden did not reach it.
  isFocus = app().has_focus();
}

void sharebutton::on_focus(bool has_focus) { isFocus = has_focus; }

void sharebutton::ShareText() {
  if (isProcessing) return;
  start_routine(ShareTextInAnroid());
}

rt::Routine sharebutton::ShareTextInAnroid() {
  isProcessing = true;
  rt::ShareRequest request;
  request.with_file = false;
  const int32_t dil = app().store().get(anahtar::dil);
  request.title = std::string(paylasim::kMetinBasligi(dil));
  request.subject = std::string(paylasim::kMetinKonusu(dil));
  request.text = paylasim::oneri_metni(dil);
  app().device().share(request, [](const rt::ShareResult&) {});
  co_await rt::until([this] { return isFocus; });
  isProcessing = false;
}

}  // namespace ritmora
