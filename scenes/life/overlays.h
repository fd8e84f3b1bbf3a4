// The hub's overlays that belong to the career's social life: the opening story and the gossip
// panel. The hub makes the two panels (full screen, hidden); these fill them.
#pragma once

#include "runtime/scene/object.h"

namespace ritmora {

class mainScene;

// The opening story, shown over a new career's hub until it is finished.
void build_story_panel(rt::Object& hikaye, mainScene& ms, int dil);

// The gossip panel: the week's gossip of the scene (labels "baslik" and "metin") and the latest line
// about the player ("magazintext", written by the studios and the concerts that open it).
void build_gossip_panel(rt::Object& magazin, int dil);

}  // namespace ritmora
