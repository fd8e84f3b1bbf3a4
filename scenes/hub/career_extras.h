// What keeps a career going, built beside the hub's own screens: the goal card on the home page,
// the celebration banner, the year's recap, and the career tab's achievements and retirement
// pages with the Hall of Fame.
#pragma once

#include <string>
#include <string_view>

#include "runtime/scene/object.h"
#include "scenes/hub/tabs.h"
#include "scenes/ui/layout.h"

namespace ritmora {

class mainScene;

namespace hub {

// The goal card's place on the home page, between the week card and the next-week button.
inline constexpr rt::PixelRect kHedefKarti{16, 546, 508, 58};

// The goal card, wired to the tabs and pages where goals are reached; after the tabs are built.
void build_goal_card(rt::Object& hub, mainScene& ms, int dil);
// The banner, the year's recap and the achievements' watcher; on the hub, above its panels.
void build_celebrations(rt::Object& root, rt::Object& hub, int dil);
// A row of a card: its caption on the left, its figure (returned) on the right; cut off the top
// of `in`, `height` tall with `gap` under it.
rt::Object& figure_row(rt::Object& card, ui::Box& in, const std::string& name, std::string_view caption, rt::Tone tone,
                       float height, float gap, float caption_w);
// The year's recap card over the hub, shown at each birthday week.
void build_year_recap(rt::Object& hub, int dil);

}  // namespace hub

// The height of the summary page's foot, where the two buttons below sit.
inline constexpr float kKariyerAyak = 46;
// The career tab's two extra pages, opened from buttons at the foot of the summary page
// (`summary`) in the box `foot`; `pages` is where the tab's pages lie.
void build_career_extras(HubContext& ctx, rt::Object& summary, rt::PixelRect pages, rt::PixelRect foot);
// The achievements page and the retirement page with its dialogs.
rt::Object& build_achievements_page(HubContext& ctx, rt::PixelRect pages);
rt::Object& build_retirement_page(HubContext& ctx, rt::PixelRect pages);

}  // namespace ritmora
