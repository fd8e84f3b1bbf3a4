#include "scenes/art/sprites.h"

#include <string>

#include "scenes/art/concert_art.h"
#include "scenes/art/icons.h"
#include "scenes/art/partners.h"
#include "scenes/art/portraits.h"
#include "scenes/art/side_games_art.h"
#include "scenes/art/sponsors.h"

namespace ritmora {

void register_game_sprites(rt::SpriteLibrary& library) {
  for (int n = 1; n <= art::kPortraitCount; ++n) {
    library.add_painter("portrait" + std::to_string(n),
                        [n](rt::Canvas& c, rt::PixelRect box) { art::paint_portrait(c, box, n); });
  }
  for (const art::NamedArt& a : art::icon_art()) library.add_painter(a.name, a.paint);
  for (const art::NamedArt& a : art::building_art()) library.add_painter(a.name, a.paint);
  for (const art::SponsorArt& s : art::sponsors()) library.add_painter(s.sprite, s.paint);
  for (int i = 0; i < art::kPartnerCount; ++i) {
    library.add_painter(art::partner_sprite(i), [i](rt::Canvas& c, rt::PixelRect box) { art::paint_partner(c, box, i); });
  }
  for (const art::NamedArt& a : art::concert_art()) library.add_painter(a.name, a.paint);
  for (const art::ShapedArt& a : art::side_game_art()) library.add_painter(a.name, a.paint);
  for (int i = 0; i < art::kTeamCount; ++i) {
    library.add_painter(art::team_sprite(i),
                        [i](rt::Canvas& c, rt::PixelRect box) { art::paint_team_member(c, box, i); });
  }
}

}  // namespace ritmora

namespace ritmora::art {

std::vector<std::string> game_sprite_names() {
  std::vector<std::string> names;
  for (int n = 1; n <= kPortraitCount; ++n) names.push_back("portrait" + std::to_string(n));
  for (const NamedArt& a : icon_art()) names.emplace_back(a.name);
  for (const NamedArt& a : building_art()) names.emplace_back(a.name);
  for (const SponsorArt& s : sponsors()) names.emplace_back(s.sprite);
  for (int i = 0; i < kPartnerCount; ++i) names.push_back(partner_sprite(i));
  for (const NamedArt& a : concert_art()) names.emplace_back(a.name);
  for (const ShapedArt& a : side_game_art()) names.emplace_back(a.name);
  for (int i = 0; i < kTeamCount; ++i) names.push_back(team_sprite(i));
  return names;
}

// A linear search that stops at the first match: if two tables held the same name, the one walked
// earlier would be painted. On false the canvas is untouched.
bool paint_game_sprite(std::string_view name, rt::Canvas& canvas, rt::PixelRect box) {
  constexpr std::string_view kPortrait = "portrait";
  if (name.substr(0, kPortrait.size()) == kPortrait) {
    const std::string_view digits = name.substr(kPortrait.size());
    for (int n = 1; n <= kPortraitCount; ++n) {
      // Compared as text, not parsed, so "portrait0", "portrait01" and a bare "portrait" match
      // nothing.
      if (digits == std::to_string(n)) {
        paint_portrait(canvas, box, n);
        return true;
      }
    }
    // The prefix decides: a table entry whose name began with "portrait" would never be reached
    // below.
    return false;
  }
  for (const NamedArt& a : icon_art()) {
    // The comma operator paints first, then yields true as the return value.
    if (name == a.name) return a.paint(canvas, box), true;
  }
  for (const NamedArt& a : building_art()) {
    if (name == a.name) return a.paint(canvas, box), true;
  }
  for (const SponsorArt& s : sponsors()) {
    if (name == s.sprite) return s.paint(canvas, box), true;
  }
  for (int i = 0; i < kPartnerCount; ++i) {
    if (name == partner_sprite(i)) return paint_partner(canvas, box, i), true;
  }
  for (const NamedArt& a : concert_art()) {
    if (name == a.name) return a.paint(canvas, box), true;
  }
  for (const ShapedArt& a : side_game_art()) {
    if (name == a.name) return a.paint(canvas, box), true;
  }
  for (int i = 0; i < kTeamCount; ++i) {
    if (name == team_sprite(i)) return paint_team_member(canvas, box, i), true;
  }
  return false;
}

std::vector<SheetSlot> contact_sheet_slots() {
  std::vector<SheetSlot> slots;
  slots.push_back({"logo", {95, 6, 350, 140}});
  // The relationship candidates, small, in a row under the wordmark.
  for (int i = 0; i < kPartnerCount; ++i)
    slots.push_back({partner_sprite(i), {18.0f + static_cast<float>(i) * 36, 154, 32, 32}});
  for (int n = 1; n <= kPortraitCount; ++n) {
    const int i = n - 1;
    slots.push_back({"portrait" + std::to_string(n),
                     {15.0f + static_cast<float>(i % 6) * 86, 196.0f + static_cast<float>(i / 6) * 86, 80, 80}});
  }
  int k = 0;
  for (const NamedArt& a : icon_art()) {
    // The wordmark and the ad switch's pair have places of their own.
    if (std::string_view(a.name) == "logo" || std::string_view(a.name).starts_with("icon_ads")) continue;
    slots.push_back({a.name, {12.0f + static_cast<float>(k % 7) * 74, 544.0f + static_cast<float>(k / 7) * 76, 68, 68}});
    ++k;
  }
  k = 0;
  for (const SponsorArt& s : sponsors()) {
    slots.push_back({s.sprite, {8.0f + static_cast<float>(k) * 88, 700, 84, 84}});
    ++k;
  }
  k = 0;
  for (const NamedArt& a : building_art()) {
    slots.push_back({a.name, {6.0f + static_cast<float>(k) * 132, 800, 128, 128}});
    ++k;
  }
  add_side_game_slots(slots);
  // The ad switch's two icons beside the wordmark on the right.
  slots.push_back({"icon_ads_on", {470, 18, 56, 56}});
  slots.push_back({"icon_ads_off", {470, 82, 56, 56}});
  // The company's staff, small, in a block beside the wordmark.
  for (int i = 0; i < kTeamCount; ++i)
    slots.push_back(
        {team_sprite(i), {8.0f + static_cast<float>(i % 3) * 28, 24.0f + static_cast<float>(i / 3) * 28, 26, 26}});
  return slots;
}

void paint_contact_sheet(rt::Canvas& canvas) {
  canvas.fill_rect({0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())},
                   rt::Paint::vertical({34, 22, 60, 255}, {12, 10, 22, 255}, 0, static_cast<float>(canvas.height())));
  // The boxes are fixed pixels and do not scale with the canvas. The result is ignored, so an
  // unknown name just leaves background.
  for (const SheetSlot& s : contact_sheet_slots()) paint_game_sprite(s.name, canvas, s.box);
}

}  // namespace ritmora::art
