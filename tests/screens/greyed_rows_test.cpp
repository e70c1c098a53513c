// Rows listed but not to be chosen, and switches that are off, are drawn grey on the blue boxes:
// legible there and, lit, on the yellow, and still told apart from the white rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "engine/draw.h"
#include "engine/step.h"
#include "flow/flow_seam.h"
#include "flow/game_files.h"
#include "flow/setup_menus.h"
#include "mapview/mapview_seam.h"
#include "screens/lists.h"
#include "screens/object_windows.h"
#include "screens/option_screens.h"
#include "screens/orders.h"
#include "screens_fixture.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/town.h"
#include "world/troop.h"
#include "world/world.h"

namespace {

// The contrast ratio of two of the 16 colours, as the web's accessibility rules measure it.
double contrast(int a, int b) {
  auto luminance = [](int c) {
    const uint32_t v = vk::BASE_COLOR_VALUES[c & 15];
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int k = 0; k < 3; ++k) {
      const double s = ((v >> (16 - 8 * k)) & 0xFF) / 255.0;
      sum += weights[k] * (s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class GreyedRows : public screentest::ScreenTest {
 protected:
  // The colour the text holding `part` was drawn in, after `routine` drew its first frame.
  int colour_of(const std::function<void()>& routine, const std::string& part) {
    vk::step_reset();
    log_start();
    EXPECT_FALSE(frame(routine));
    const screentest::drawn_text* t = find(part);
    EXPECT_NE(t, nullptr) << part;
    return t ? t->colour & 15 : 15;
  }
};

TEST_F(GreyedRows, ReadOnTheBlueBoxLitOrNot) {
  constexpr int BOX = 1;
  vk::opt_block.report_mask = 0;  // every kind of report off
  vk::cur_troop = vk::troop_rec{};
  struct row {
    const char* what;
    int colour;
  };
  // An own airport with a troop out flying: its row cannot be picked.
  vk::town_rec& a = vk::town_table[0];
  a.code = 24 + 8 + vk::TOWN_AIRPORT;
  a.owner = 1;
  a.x = a.y = 20;
  ASSERT_GT(vk::troop_setup(8, static_cast<int16_t>(kit_type(0)), 6), 0);
  vk::troop_rec& flying = vk::troop_table[8];
  flying.side = 1;
  flying.alt = vk::ALT_LOW;
  flying.x = flying.y = 22;
  a.slots[0] = 9;
  const std::string type_name(flying.type_name, strnlen(flying.type_name, 4));
  const row rows[] = {
      {"OPTION2, a report kind switched off",
       colour_of([] { vk::game_option_menu(34, 16); }, "発")},
      {"OPTION1, a line-map feature switched off",
       [&] {
         vk::opt_block.line_map_features = 0;
         return colour_of([] { vk::option_menu(34, 16); }, "森");
       }()},
      {"mission choice, a mission the type cannot fly",
       colour_of([] { vk::unit_command_menu(17, 150, vk::ROLE_ESCORT); }, "爆撃")},
      {"airport window, a troop out flying", colour_of([] { vk::town_window(0); }, type_name)},
      {"NEW and CONVERT type list, a type with no aircraft at hand",
       [&] {
         const vk::camp_roster kept = *vk::roster_ptr;
         std::memset(vk::roster_ptr->stock, 0, sizeof(vk::roster_ptr->stock));
         vk::roster_ptr->stock[0].type = 1;
         vk::roster_ptr->stock[0].factories = 1;  // listed for its factory, no aircraft
         vk::plane_list[0] = vk::plane_list_rec{};
         vk::plane_list[0].planes = 8;
         std::snprintf(vk::plane_list[0].name, 16, "NoneAtHand");
         const int colour = colour_of(
             [] {
               int k = 0;
               vk::unit_spare_menu(0, &k);
             },
             "NoneAtHand");
         *vk::roster_ptr = kept;
         return colour;
       }()},
      {"UNIT menu, 自動補充 while automatic replenishment is on",
       [&] {
         vk::opt_block.order_flags |= vk::REFILL_AUTO;
         const int colour = colour_of([] { vk::fillup_menu(42, 16); }, "自動補充");
         vk::opt_block.order_flags &= static_cast<uint8_t>(~vk::REFILL_AUTO);
         return colour;
       }()},
      {"list menu without a side",
       [] {
         vk::opt_block.player_side = 0;
         return vk::list_menu_entry_colour(1);
       }()},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_NE(r.colour, 15);
    EXPECT_GE(contrast(r.colour, BOX), 4.5) << "colour " << r.colour;
    EXPECT_GE(contrast(r.colour ^ 15, BOX ^ 15), 4.5) << "lit";
    EXPECT_GE(contrast(r.colour, 15), 2.0) << "told apart from a white row";
  }
}

}  // namespace
