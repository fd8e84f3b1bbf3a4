#include "shells/desktop/window_picture.h"

#include <cstring>

#include "shells/desktop/renderer_choice.h"

namespace ritmora::desktop {

namespace {

SDL_Renderer* make_software_renderer(SDL_Window* window) {
  // SDL's software renderer draws into the window's surface, which SDL would itself put on the
  // screen through a GL texture (loading the whole GL driver, and on Mesa a thread per core);
  // the window system's own way is enough for one picture now and then.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcasecmp(info.name, "software") == 0)
      return SDL_CreateRenderer(window, i, 0);
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* make_any_renderer(SDL_Window* window, Uint32 flags) {
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_PRESENTVSYNC)) return r;
  return SDL_CreateRenderer(window, -1, flags);
}

// What GL says draws for the renderer's context; empty when the renderer is not GL.
std::string gl_renderer_string(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncasecmp(info.name, "opengl", 6) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
  const unsigned char* s = get ? get(kGlRenderer) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

SDL_Renderer* make_renderer(SDL_Window* window, std::string& why) {
  RendererFacts facts;
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.asked = asked;
  facts.graphics_device = has_graphics_device(list_folder);
  RendererDecision d = choose_renderer(facts);
  why = d.why;
  if (d.pick == RendererPick::asked) {
    if (SDL_strcasecmp(facts.asked.c_str(), "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = make_any_renderer(window, 0)) return r;
    why += "; none could be made, so software";
    return make_software_renderer(window);
  }
  if (d.pick == RendererPick::accelerated) {
    SDL_Renderer* r = make_any_renderer(window, SDL_RENDERER_ACCELERATED);
    if (!r) {
      why = std::string("no accelerated renderer could be made: ") + SDL_GetError();
      return make_software_renderer(window);
    }
    facts.gl_renderer = gl_renderer_string(r);
    d = choose_renderer(facts);
    why = d.why;
    if (d.pick == RendererPick::accelerated) return r;
    SDL_DestroyRenderer(r);
  }
  return make_software_renderer(window);
}

SDL_Texture* make_texture(SDL_Renderer* renderer, int frame_scale) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     rt::kDesignWidth * frame_scale, rt::kDesignHeight * frame_scale);
  // The frame is opaque; its alpha byte must not show the black behind it.
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  return t;
}

void upload(SDL_Texture* texture, const rt::Framebuffer& fb, RowBand band) {
  if (band.empty()) return;
  const SDL_Rect rows{0, band.first, fb.width, band.rows()};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return;
  const int row = fb.width * 4;
  auto* dst = static_cast<uint8_t*>(pixels);
  for (int y = band.first; y < band.end; ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y - band.first) * pitch, fb.pixel(0, y), row);
  SDL_UnlockTexture(texture);
}

void present_picture(SDL_Renderer* renderer, SDL_Texture* texture, const Letterbox& box, bool only_changed,
                     RowBand changed) {
  const int scale = static_cast<int>(box.scale);
  if (only_changed && box.nearest && scale >= 1 && !changed.empty()) {
    const SDL_Rect src{0, changed.first, rt::kDesignWidth * box.frame_scale, changed.rows()};
    const SDL_Rect dst{box.x, box.y + changed.first * scale, box.w, changed.rows() * scale};
    SDL_RenderCopy(renderer, texture, &src, &dst);
  } else {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (box.x > 0 || box.y > 0 || box.w < ow || box.h < oh) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace ritmora::desktop
