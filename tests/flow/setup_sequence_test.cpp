// The four set-up screens in the order a new single map runs them, driven as a player does on a
// kit map: the world afterwards holds exactly the troops, positions and stock set up.
#include <cstring>
#include <string>

#include "engine/step.h"
#include "flow/setup_menus.h"
#include "setup_fixture.h"
#include "world/options.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

using setuptest::SetupTest;

constexpr int BAR_Y = 8;
constexpr int NEXT_X = 150, AUTO_X = 230;
constexpr int NEXT_MENU_X = 230, NEXT_MENU_Y = 37;

enum : int { SEQ_BUY, SEQ_ORGANISE, SEQ_TROOPS, SEQ_BASES, SEQ_DONE };
int seq_state = SEQ_BUY;

// The children of a new single map's set-up, each stopping the sequence with -1.
int16_t setup_sequence() {
  vk::step_begin();
  if (vk::step_enter(vk::ID_step_init)) seq_state = SEQ_BUY;
  int16_t r = 0;
  vk::step_push();
  switch (seq_state) {
    case SEQ_BUY: r = vk::plane_set_menu(0); break;
    case SEQ_ORGANISE:
      r = vk::troop_set_menu(vk::side_table[vk::opt_block.player_side - 1].troop_max);
      break;
    case SEQ_TROOPS: r = vk::unit_sel_menu(vk::DEPLOY_TROOPS); break;
    default: r = vk::unit_sel_menu(vk::DEPLOY_BASES); break;
  }
  if (!vk::step_pop()) return 0;
  if (r != 0 || ++seq_state == SEQ_DONE) {
    vk::step_end();
    return r;
  }
  return 0;
}

class SetupSequence : public SetupTest {};

TEST_F(SetupSequence, BuyOrganiseStationAndPlace) {
  vk::side_rec& side = vk::side_table[side_ - 1];
  side.materials = 60000;
  open(setup_sequence);
  rest(300, 200, 2);
  // Purchase: the first type's pop-up, its right button five times, OK; AUTO; NEXT; go on.
  click(440, 65);
  for (int i = 0; i < 5 * 12; ++i) click(322, 21 + 78, 1, 0);
  click(293, 21 + 78);
  const int bought = vk::buy_list[0].count;
  ASSERT_GT(bought, 0);
  click(AUTO_X, BAR_Y);
  click(NEXT_X, BAR_Y);
  click(320, 200, 1);  // the materials left are fine
  click(NEXT_MENU_X, NEXT_MENU_Y);
  ASSERT_EQ(seq_state, SEQ_ORGANISE);
  EXPECT_EQ(vk::roster_solo.stock[0].count, bought);

  // Organisation: two troops of the bought type.
  rest(300, 200, 2);
  for (int r = 0; r < 2; ++r) {
    click(400, 55 + 21 * r + 10);
    click(300, 109 + 8);
  }
  shot("sequence_troops");
  click(NEXT_X, BAR_Y);
  click(NEXT_MENU_X, NEXT_MENU_Y);
  ASSERT_EQ(seq_state, SEQ_TROOPS);

  // Stationing: AUTO, NEXT (the rest of the troop frame is left free), go on.
  rest(300, 200, 2);
  click(AUTO_X, BAR_Y);
  click(NEXT_X, BAR_Y);
  click(320, 200, 1);
  click(NEXT_MENU_X, NEXT_MENU_Y);
  ASSERT_EQ(seq_state, SEQ_BASES);

  // Positions: AUTO, NEXT.
  rest(300, 200, 2);
  click(AUTO_X, BAR_Y);
  shot("sequence_bases");
  click(NEXT_X, BAR_Y);
  if (vk::bases_unplaced_count() != 0) click(320, 200, 1);
  click(NEXT_MENU_X, NEXT_MENU_Y);
  ASSERT_TRUE(ended());
  EXPECT_EQ(result(), 0);

  // The world holds exactly the two troops, at the side's airports, with the army's names.
  int troops = 0;
  for (int i = 0; i < vk::TROOP_COUNT; ++i) {
    const vk::troop_rec& t = vk::troop_table[i];
    if (t.side != side_) continue;
    ++troops;
    const vk::town_rec& b = vk::town_table[t.airport];
    EXPECT_EQ(b.code & 7, vk::TOWN_AIRPORT);
    bool slot = false;
    for (uint8_t s : b.slots) slot = slot || s == i + 1;
    EXPECT_TRUE(slot);
    bool named = false;
    for (int e = 0; e < 2; ++e)
      named = named || (vk::roster_solo.units[e].troop_no == i + 1 &&
                        std::memcmp(vk::roster_solo.units[e].name, t.name, 16) == 0);
    EXPECT_TRUE(named);
  }
  EXPECT_EQ(troops, 2);
  EXPECT_EQ(side.stock[0].type, vk::buy_list[0].type);
  EXPECT_EQ(static_cast<int>(side.stock[0].count),
            bought - 2 * vk::plane_list[vk::buy_list[0].type - 1].planes);
  int placed = 0;
  for (const vk::base_rec& b : vk::base_table)
    if (b.side == side_ && b.x != -1) {
      ++placed;
      EXPECT_TRUE(vk::hex_flags[vk::map_index(b.x, b.y)] & vk::HEX_BASE);
    }
  EXPECT_GT(placed, 0);
  EXPECT_EQ(side.materials, 60000);
}

}  // namespace
