// Loss compaction, removal of wiped-out troops, the return of aborted aircraft and experience.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/casualties.h"
#include "world/world.h"

namespace {

using namespace vk;

class Casualties : public ::testing::Test {
 protected:
  void SetUp() override {
    world_tables_clear();
    std::memset(&opt_block, 0, sizeof(opt_block));
    promoted_troop = 0;
    opt_block.player_side = 1;
    map_hdr.sides[0].nation = 1;
    map_hdr.sides[1].nation = 2;
  }
  // A flying troop of `side` at (x, y) with the given strengths.
  troop_rec& troop(int index, int side, std::vector<int> hp, int x = 10, int y = 10) {
    troop_rec& t = troop_table[index];
    t.side = static_cast<int8_t>(side);
    t.planes = static_cast<uint8_t>(hp.size());
    t.planes_max = static_cast<uint8_t>(hp.size());
    for (size_t i = 0; i < hp.size(); ++i) t.hp[i] = static_cast<uint8_t>(hp[i]);
    t.alt = ALT_MID;
    t.x = static_cast<int8_t>(x);
    t.y = static_cast<int8_t>(y);
    t.airport = -1;
    hex_flags[y * MAP_W + x] |= HEX_TROOP;
    return t;
  }
};

// Troop 3 of side 2 with strengths {0, 30, 0, 20}: the two zero entries are dropped, the survivors
// 30 and 20 move to the front in order, and the tail is zeroed. Both the troop's own losses and
// map_hdr.sides[1] count the 2 lost, so side s books its losses at sides[s-1].
TEST_F(Casualties, LossCountCompactsInOrderAndBooksTheLosses) {
  troop_rec& t = troop(3, 2, {0, 30, 0, 20});
  EXPECT_EQ(troop_loss_count(3), 2);
  EXPECT_EQ(t.planes, 2);
  EXPECT_EQ(t.hp[0], 30);
  EXPECT_EQ(t.hp[1], 20);
  EXPECT_EQ(t.hp[2], 0);
  EXPECT_EQ(t.hp[3], 0);
  EXPECT_EQ(+t.losses, 2);
  EXPECT_EQ(+map_hdr.sides[1].lost, 2);
  EXPECT_EQ(t.x, 10);  // still on the map
}

TEST_F(Casualties, WipedOutTroopLeavesTheMapAndEveryReference) {
  // The player's troop loses its airport slot; a computer troop keeps its own.
  town_table[5].code = 30;
  town_table[6].code = 38;
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    // SetUp runs again for each side, so each pass starts from cleared tables.
    SetUp();
    int port = side == 1 ? 5 : 6;
    troop_rec& t = troop(7, side, {0, 0});
    t.airport = static_cast<int16_t>(port);
    town_table[port].slots[2] = 8;
    // The hunter belongs to the other side (3 - side) and both aims at and heads for troop 7. Once
    // 7 is wiped out, its target and destination are cleared and its phase falls back to
    // PHASE_MOVE.
    troop_rec& hunter = troop(20, 3 - side, {40}, 11, 10);
    hunter.target_kind = KIND_TROOP;
    hunter.target_a = 255;
    hunter.target_b = 7;
    hunter.dest_kind = KIND_TROOP;
    hunter.dest_a = 255;
    hunter.dest_b = 7;
    hunter.phase = PHASE_TARGET;
    // The missile aimed at troop 7 is emptied, and its hex loses HEX_MISSILE.
    missile_rec& m = missile_table[4];
    m.count = 2;
    m.alt = ALT_MID;
    m.x = 12;
    m.y = 10;
    m.target_kind = KIND_TROOP;
    m.target = 7;
    hex_flags[10 * MAP_W + 12] |= HEX_MISSILE;

    EXPECT_EQ(troop_loss_count(7), 2);
    EXPECT_EQ(t.planes, 0);
    EXPECT_EQ(t.x, -1);
    EXPECT_EQ(t.alt, ALT_NONE);
    EXPECT_EQ(hex_flags[10 * MAP_W + 10] & HEX_TROOP, 0);
    EXPECT_EQ(hunter.target_kind, KIND_NONE);
    EXPECT_EQ(hunter.dest_kind, KIND_NONE);
    EXPECT_EQ(hunter.phase, PHASE_MOVE);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(hex_flags[10 * MAP_W + 12] & HEX_MISSILE, 0);
    // Only the player's side frees the airport slot and resets the airport to -1; the computer
    // side keeps both.
    if (side == 1) {
      EXPECT_EQ(town_table[port].slots[2], 0);
      EXPECT_EQ(+t.airport, -1);
    } else {
      EXPECT_EQ(town_table[port].slots[2], 8);
      EXPECT_EQ(+t.airport, port);
    }
  }
}

TEST_F(Casualties, AbortedAircraftReturnToTheFirstStockEntryOfTheType) {
  // Stock entries 1 and 2 both hold type 12. Only entry 1, the first of that type, takes back the
  // two aborted planes: 5 + 2 = 7, while entry 2 stays at 1.
  map_hdr.sides[0].stock[0] = stock_rec{9, 3, 0};
  map_hdr.sides[0].stock[1] = stock_rec{12, 5, 0};
  map_hdr.sides[0].stock[2] = stock_rec{12, 1, 0};
  troop_rec& t = troop(0, 1, {25, 0, 25, 0});
  t.type = 12;
  // troop_abort_return acts on cur_troop, loaded here from troop 0, so the checks read cur_troop
  // and not troop_table.
  cur_troop_load(0);
  troop_abort_return();
  EXPECT_EQ(cur_troop.planes, 2);
  EXPECT_EQ(cur_troop.hp[0], 25);
  EXPECT_EQ(cur_troop.hp[1], 25);
  EXPECT_EQ(+map_hdr.sides[0].stock[1].count, 7);
  EXPECT_EQ(+map_hdr.sides[0].stock[2].count, 1);
}

TEST_F(Casualties, ExperienceAndLevels) {
  struct Case {
    int level, exp, points, want_level, want_exp;
    bool promoted;
  };
  // Level 8 with 95 + 10 goes to level 9 with exp 5. At level 9, exp stops at 100 and there is no
  // promotion. 95 + 250 rises one level only, to 4 with exp 45. promoted_troop is 5 for troop 4.
  const Case cases[] = {
      {8, 95, 10, 9, 5, true},  {9, 95, 10, 9, 100, false}, {3, 95, 250, 4, 45, true},
      {2, 10, 5, 2, 15, false}, {9, 100, 1, 9, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.exp << "+" << c.points);
    SetUp();
    troop_rec& t = troop(4, 1, {30});
    t.level = static_cast<int8_t>(c.level);
    t.exp = static_cast<uint8_t>(c.exp);
    troop_exp_add(4, c.points);
    EXPECT_EQ(t.level, c.want_level);
    EXPECT_EQ(t.exp, c.want_exp);
    EXPECT_EQ(promoted_troop, c.promoted ? 5 : 0);
  }
}

// The maximum range takes every slot, including slot 2's 4 with no ammo. The altitude mask takes
// only slots with ammo, so slot 2's 0x10 is left out.
TEST_F(Casualties, WeaponSumTakesEveryRangeButOnlyLoadedAltitudes) {
  troop_rec& t = troop(1, 2, {30});
  t.wrange[0] = 0;
  t.wrange[2] = 4;
  t.walt[0] = 0x0e;
  t.walt[2] = 0x10;
  t.ammo[0] = 2;
  t.ammo[2] = 0;
  troop_weapon_sum(1);
  EXPECT_EQ(t.max_range, 4);
  EXPECT_EQ(t.alt_mask, 0x0e);
}

}  // namespace
