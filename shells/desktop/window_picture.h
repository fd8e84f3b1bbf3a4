// How the game's picture gets into the window: the renderer chosen for it (renderer_choice.h),
// the streaming texture it is sent to, row band by row band, and the present.
#pragma once

#include <SDL.h>

#include <string>

#include "runtime/render/framebuffer.h"
#include "shells/desktop/frame_rows.h"
#include "shells/desktop/letterbox.h"

namespace ritmora::desktop {

// The renderer as choose_renderer decides; `why` gets its reason, for the log.
SDL_Renderer* make_renderer(SDL_Window* window, std::string& why);
// A streaming texture of the design size times `frame_scale`, copied without blending.
SDL_Texture* make_texture(SDL_Renderer* renderer, int frame_scale = 1);
// Only the rows in `band` go to the texture (GL sends just those to its copy).
void upload(SDL_Texture* texture, const rt::Framebuffer& fb, RowBand band);
// The texture (of the box's frame scale) into the window. With `only_changed` (the window's
// surface still holds the last picture) and a whole-number scale just the changed rows are
// copied, without the bars; else the bars are cleared, where there are any, and the whole
// picture copied.
void present_picture(SDL_Renderer* renderer, SDL_Texture* texture, const Letterbox& box, bool only_changed,
                     RowBand changed);

}  // namespace ritmora::desktop
