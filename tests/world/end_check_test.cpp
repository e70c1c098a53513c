// The end check: each defeat condition, the ally cascade, the verdicts and the period end.
#include <gtest/gtest.h>

#include "small_world.h"
#include "world/end_check.h"

namespace {

using namespace smallworld;

// The fixture rebuilds the same four-side world before every test. Several tests also call SetUp
// again inside a loop, because every case changes the shared tables in place.
class EndCheck : public ::testing::Test {
 protected:
  // Four sides, each with an airport, a refinery, a factory and a usable troop.
  void SetUp() override {
    world_reset();
    for (int s = 1; s <= 4; ++s) {
      // Side 1 is set up differently from the other three. The verdict tests treat it as the
      // player's side: its fall gives END_LOST.
      side(s, s == 1 ? 1 : 2);
      // Spaces the sides 12 columns apart: side 1 at x 10, side 2 at 22, side 3 at 34, side 4 at
      // 46.
      const int x = 10 + 12 * (s - 1);
      // Building indexes run three per side (airport, refinery, factory), so side 2's factory is
      // index 5. That is the index the raid test targets and reads back.
      building(3 * (s - 1), s, vk::TOWN_AIRPORT, x, 10);
      building(3 * (s - 1) + 1, s, vk::TOWN_REFINERY, x, 12);
      building(3 * (s - 1) + 2, s, vk::TOWN_FACTORY, x, 14);
      // Each side's troop sits 40 slots after the previous one and is based at its own airport.
      // Side 2's troop is therefore troop_table[40].
      troop(40 * (s - 1), s, FIGHTER, 3 * (s - 1));
    }
    // The period-end tests overwrite this with map_hdr.period; the other tests run with this
    // value.
    vk::map_hdr.day_count = 3;
  }
  void TearDown() override { world_reset(); }

  static int16_t check() {
    // Each fallen side's message window waits up to 500 frames for a click.
    return run_step([] { return vk::end_check(); }, 20000);
  }
  // Sets the owner to 0 on every building of that kind held by the side, not just the first one.
  static void remove_kind(int s, int kind) {
    for (vk::town_rec& b : vk::town_table)
      if (b.owner == s && vk::town_kind(b.code) == kind) b.owner = 0;
  }
  // Sides are numbered from 1 here, while side_table is indexed from 0.
  static bool fallen(int s) { return vk::side_table[s - 1].defeated != 0; }
};

// end_reason is asked directly for side 2, so no fall is carried out. A result of -1 means the
// side stands.
TEST_F(EndCheck, EachConditionGivesItsReasonInOrder) {
  struct Case {
    const char* what;
    void (*make)();
    int reason;
  };
  const Case cases[] = {
      {"healthy", [] {}, -1},
      {"no airport, refinery or fuel",
       [] {
         remove_kind(2, vk::TOWN_AIRPORT);
         remove_kind(2, vk::TOWN_REFINERY);
         vk::side_table[1].fuel = 0;
       },
       vk::FALL_NO_AIRPORT},
      {"no refinery and no fuel",
       [] {
         remove_kind(2, vk::TOWN_REFINERY);
         vk::side_table[1].fuel = 0;
       },
       vk::FALL_NO_FUEL},
      {"no refinery but fuel", [] { remove_kind(2, vk::TOWN_REFINERY); }, -1},
      {"buildings down to the limit",
       [] {
         // A start value of 100 and a current value of 70 means 30 lost, exactly the limit, and
         // the side falls. At 71 only 29 is lost, so the next case stands.
         vk::side_table[1].town_damage_limit = 30;
         vk::side_table[1].town_value_start = 100;
         vk::side_table[1].town_value = 70;
       },
       vk::FALL_TOWN_DAMAGE},
      {"buildings above the limit",
       [] {
         vk::side_table[1].town_damage_limit = 30;
         vk::side_table[1].town_value_start = 100;
         vk::side_table[1].town_value = 71;
       },
       -1},
      {"no building of the kinds that matter",
       [] { vk::side_table[1].town_kind_mask = 1 << vk::TOWN_BIG_CITY | 1 << vk::TOWN_PORT; },
       vk::FALL_TOWN_KINDS},
      {"no factory, troop or reserve",
       [] {
         remove_kind(2, vk::TOWN_FACTORY);
         vk::troop_table[40].planes = 0;
       },
       vk::FALL_NO_FORCES},
      {"no factory or troop but a reserve",
       [] {
         remove_kind(2, vk::TOWN_FACTORY);
         vk::troop_table[40].planes = 0;
         vk::side_table[1].stock[5] = {0, 1, 0};  // every entry counts, typed or not
       },
       -1},
      {"troops lost past the limit",
       [] {
         // Both cases add the same unusable troop, so side 2 has one usable and one unusable
         // troop. A limit of 40 makes it fall; a limit of 60 does not.
         vk::side_table[1].troop_damage_limit = 40;
         troop(41, 2, FIGHTER, -1);  // no airport: not usable
       },
       vk::FALL_TROOP_DAMAGE},
      {"troops lost within the limit",
       [] {
         vk::side_table[1].troop_damage_limit = 60;
         troop(41, 2, FIGHTER, -1);
       },
       -1},
      {"the chosen base classes are gone",
       [] {
         vk::side_table[1].defeat_flags = 0x10 | 0x40;
         vk::side_table[1].base_count[2] = 3;
       },
       vk::FALL_BASE_CLASSES},
      {"a base of a chosen class is left",
       [] {
         vk::side_table[1].defeat_flags = 0x10 | 0x40;
         vk::side_table[1].base_count[2] = 3;
         // A single base added to side 2 is enough to keep it standing under the same flags and
         // count.
         base(0, 2, 1, 30, 30);
       },
       -1},
  };
  // Each case starts from a fresh SetUp, because the previous case's changes would otherwise carry
  // over.
  for (const Case& c : cases) {
    SetUp();
    c.make();
    EXPECT_EQ(vk::end_reason(2), c.reason) << c.what;
  }
}

TEST_F(EndCheck, AFallenSideLeavesTheMap) {
  vk::troop_rec& t = vk::troop_table[40];
  t.alt = vk::ALT_MID;
  t.x = 20;
  t.y = 20;
  vk::hex_flags[vk::map_index(20, 20)] |= vk::HEX_TROOP;
  base(1, 2, 2, 25, 25);
  vk::hex_flags[vk::map_index(25, 25)] |= vk::HEX_BASE;
  // A raid of side 3 on side 2's factory is called off with the fall.
  vk::troop_rec& raid = troop(80, 3, BOMBER, 6);
  mission_set(raid, vk::mission_kind::bomb);
  raid.target_kind = vk::KIND_TOWN;
  raid.target_b = 5;
  remove_kind(2, vk::TOWN_AIRPORT);

  EXPECT_EQ(check(), vk::END_SIDES_FELL);
  // The defeated field is nonzero for a fallen side; the test expects 4 for a fall caused by the
  // missing airport.
  EXPECT_EQ(vk::side_table[1].defeated, 4);
  const vk::town_rec& f = vk::town_table[5];
  // The building keeps its side number in the owner field, with TOWN_OUT added on top.
  EXPECT_EQ(f.owner, 2 | vk::TOWN_OUT);
  EXPECT_EQ(vk::terrain_map[vk::map_index(f.x, f.y)], 24 + vk::TOWN_FACTORY);
  EXPECT_EQ(t.x, -1);
  EXPECT_EQ(t.airport, -1);
  EXPECT_EQ(t.alt, 0);
  EXPECT_EQ(vk::hex_flags[vk::map_index(20, 20)] & vk::HEX_TROOP, 0);
  EXPECT_EQ(vk::base_table[1].x, -1);
  EXPECT_EQ(vk::hex_flags[vk::map_index(25, 25)] & vk::HEX_BASE, 0);
  EXPECT_EQ(raid.mission, 0);
  EXPECT_EQ(raid.target_kind, vk::KIND_NONE);
  EXPECT_EQ(raid.take_off_hour, 255);
  EXPECT_EQ(check(), vk::END_GO_ON);  // a fallen side is not checked again
}

TEST_F(EndCheck, AlliesFallTogetherWhateverTheirOrder) {
  // Both orders are tried, so the ally cascade works whether the fallen side comes before or after
  // its ally in the table.
  for (int first : {3, 4}) {
    SetUp();
    const int other = first == 3 ? 4 : 3;
    // The ally field holds a 1-based side number: side 3 points to 4 and side 4 points to 3.
    vk::side_table[2].ally = 4;
    vk::side_table[3].ally = 3;
    vk::side_table[first - 1].defeat_flags = vk::DEFEAT_ALLY;
    vk::side_table[other - 1].defeat_flags = vk::DEFEAT_ALLY;
    remove_kind(other, vk::TOWN_AIRPORT);  // the later or the earlier side falls first
    EXPECT_EQ(check(), vk::END_SIDES_FELL) << first;
    EXPECT_TRUE(fallen(3) && fallen(4)) << first;
    EXPECT_FALSE(fallen(2));
  }
}

// The alliance is set up as in the test above, but neither side has DEFEAT_ALLY, so side 3
// survives side 4's fall.
TEST_F(EndCheck, AnAllyWithoutTheFlagStands) {
  vk::side_table[2].ally = 4;
  vk::side_table[3].ally = 3;
  remove_kind(4, vk::TOWN_AIRPORT);
  EXPECT_EQ(check(), vk::END_SIDES_FELL);
  EXPECT_FALSE(fallen(3));
}

TEST_F(EndCheck, Verdicts) {
  remove_kind(1, vk::TOWN_AIRPORT);
  EXPECT_EQ(check(), vk::END_LOST);

  SetUp();
  remove_kind(2, vk::TOWN_AIRPORT);
  remove_kind(3, vk::TOWN_AIRPORT);
  remove_kind(4, vk::TOWN_AIRPORT);
  EXPECT_EQ(check(), vk::END_WON);

  SetUp();  // every enemy left is allied to the player
  vk::side_table[0].ally = 2;
  vk::side_table[1].ally = 1;
  // Side 3 is given nation 0 and side 4 is marked defeated, leaving only the allied side 2; the
  // test expects a win.
  vk::side_table[2].nation = 0;
  vk::side_table[3].defeated = 1;
  EXPECT_EQ(check(), vk::END_WON);
}

TEST_F(EndCheck, PeriodEndScoring) {
  struct Case {
    int player_value, value2, value4;
    int16_t result;
  };
  // A tie with a computer side goes to the computer side.
  const Case cases[] = {{80, 70, 60, vk::END_WON},
                        {80, 80, 60, vk::END_LOST},
                        {50, 60, 70, vk::END_LOST},
                        {90, 0, 90, vk::END_LOST}};
  for (const Case& c : cases) {
    SetUp();
    vk::map_hdr.day_count = vk::map_hdr.period;
    vk::side_table[2].nation = 0;
    // Only side 3 has nation 0 here. Its value of 0 never decides a case: in {90, 0, 90} the loss
    // comes from the tie with side 4.
    const int values[4] = {c.player_value, c.value2, 0, c.value4};
    for (int s = 0; s < 4; ++s) {
      vk::side_table[s].town_value_start = 100;
      vk::side_table[s].town_value = static_cast<int16_t>(values[s]);
    }
    EXPECT_EQ(check(), c.result) << c.player_value << " " << c.value2 << " " << c.value4;
    // Side 2 is marked fallen exactly when the period end is lost.
    EXPECT_EQ(fallen(1), c.result == vk::END_LOST);
    // Only the player's own side is marked at a lost period end.
    EXPECT_FALSE(fallen(2));
    EXPECT_FALSE(fallen(4));
  }
}

TEST_F(EndCheck, SidesThatFallAtThePeriodEnd) {
  vk::map_hdr.day_count = vk::map_hdr.period;
  for (int s = 0; s < 4; ++s) vk::side_table[s].town_value_start = 100;
  // The player's 50 would lose to the other sides' values, but all three carry DEFEAT_PERIOD and
  // fall at the period end, so the result is a win.
  vk::side_table[0].town_value = 50;
  vk::side_table[1].defeat_flags = vk::DEFEAT_PERIOD;
  vk::side_table[2].defeat_flags = vk::DEFEAT_PERIOD;
  vk::side_table[3].defeat_flags = vk::DEFEAT_PERIOD;
  EXPECT_EQ(check(), vk::END_WON);  // no enemy is left once they have fallen
  EXPECT_TRUE(fallen(2) && fallen(3) && fallen(4));
}

}  // namespace
