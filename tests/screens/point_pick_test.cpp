// Picking on a hex: what the list holds and in which order, what the mask and the player's
// sight leave out, and the chooser that opens for several objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screens/object_windows.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

// The hex every test puts its objects on; HX + 5 in the point_menu test is a hex with nothing on
// it.
constexpr int HX = 10, HY = 10;

class PointPick : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    vk::side_table[0].nation = 1;
    vk::side_table[1].nation = 2;
    // The player's sight bits: a troop whose seen byte has 0x01 counts as seen and one with only
    // 0x10 as a radar contact, so troop 11's 0x02 matches neither.
    vk::player_mask_seen = 0x01;
    vk::player_mask_radar = 0x10;
    // The hex flags announce troops, a base and a missile here, while town_at puts a town into
    // terrain_map at the same hex.
    vk::hex_flags[vk::map_index(HX, HY)] = vk::HEX_TROOP | vk::HEX_BASE | vk::HEX_MISSILE;
  }
  // Puts troop i of `side` on the test hex at ALT_MID with 5 aircraft; `seen` is matched against
  // the masks set in SetUp.
  static void troop_at(int i, int side, uint8_t seen) {
    vk::troop_rec& t = vk::troop_table[i];
    t.side = static_cast<int8_t>(side);
    t.planes = 5;
    t.alt = vk::ALT_MID;
    t.x = HX;
    t.y = HY;
    t.seen = seen;
  }
  static void town_at(int i, int owner, int kind) {
    vk::town_rec& b = vk::town_table[i];
    // Owner 2 gives code 40 + kind; the same code goes into terrain_map at the hex.
    b.code = static_cast<uint8_t>(24 + 8 * owner + kind);
    b.owner = static_cast<uint8_t>(owner);
    b.x = HX;
    b.y = HY;
    vk::terrain_map[vk::map_index(HX, HY)] = b.code;
  }
  // Starts at -99, apart from the -1 and kind values the tests expect, so a routine that never
  // assigned it shows up.
  int16_t result = -99;
};

TEST_F(PointPick, ListsWhatThePlayerSeesInTheFixedOrder) {
  troop_at(3, 2, 0x01);
  troop_at(7, 2, 0x03);
  troop_at(9, 2, 0x10);   // radar contact only
  troop_at(11, 2, 0x02);  // seen by another side only
  vk::base_table[4] = vk::base_rec{};
  vk::base_table[4].side = 2;
  vk::base_table[4].count = 3;
  vk::base_table[4].x = HX;
  vk::base_table[4].y = HY;
  vk::base_table[4].seen = 0x01;
  vk::missile_table[2].side = 2;
  vk::missile_table[2].x = HX;
  vk::missile_table[2].y = HY;
  town_at(0, 2, vk::TOWN_FACTORY);

  // With mask 0x1f the seven entries come as seen troops 3 and 7 (kind 1), radar contact 9 (kind
  // 5), base 4 (kind 2), missile 2 (kind 3), town 0 (kind 4) and the hex itself (kind 0); troop 11
  // is left out.
  ASSERT_EQ(vk::pick_list_build(HX, HY, 0x1f), 7);
  const int kinds[7] = {1, 1, 5, 2, 3, 4, 0};
  const int indices[7] = {3, 7, 9, 4, 2, 0, 0};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(vk::pick_kinds[i], kinds[i]) << i;
    EXPECT_EQ(vk::pick_indices[i], indices[i]) << i;
  }

  // The mask keeps only what it names; with the search off every troop is identified.
  EXPECT_EQ(vk::pick_list_build(HX, HY, vk::PICK_BASES | vk::PICK_POINT), 2);
  EXPECT_EQ(vk::pick_kinds[0], vk::KIND_BASE);
  // With the search off the count of 4 takes in all four troops, and troop 9, listed before as a
  // radar contact, now sits at entry 2 as KIND_TROOP.
  vk::opt_block.map_options = vk::MAP_SEARCH_OFF;
  EXPECT_EQ(vk::pick_list_build(HX, HY, vk::PICK_TROOPS), 4);
  EXPECT_EQ(vk::pick_kinds[2], vk::KIND_TROOP);

  // Outside the play area nothing is listed.
  EXPECT_EQ(vk::pick_list_build(1, HY, 0x3f), 0);
  // Like x 1, y 62 lies outside the play area, and each gives an empty list even with mask 0x3f.
  EXPECT_EQ(vk::pick_list_build(HX, 62, 0x3f), 0);
}

TEST_F(PointPick, BuildingTakesTheLastRowOfAFullHexAndADestroyedOneIsLeftOut) {
  for (int i = 0; i < 24; ++i) troop_at(i, 2, 0x01);
  town_at(0, 2, vk::TOWN_CITY);
  // 24 seen troops and a town overfill the list: troops 0 to 18 fill slots 0 to 18, and the town
  // takes the last slot, 19, where troop 19 would stand.
  ASSERT_EQ(vk::pick_list_build(HX, HY, vk::PICK_TROOPS | vk::PICK_TOWN), vk::PICK_LIST_MAX);
  EXPECT_EQ(vk::pick_kinds[18], vk::KIND_TROOP);
  EXPECT_EQ(vk::pick_indices[18], 18);
  EXPECT_EQ(vk::pick_kinds[19], vk::KIND_TOWN);

  // TOWN_OUT in the owner byte marks the town destroyed, so it drops out and a troop fills slot 19
  // again.
  vk::town_table[0].owner |= vk::TOWN_OUT;
  ASSERT_EQ(vk::pick_list_build(HX, HY, vk::PICK_TROOPS | vk::PICK_TOWN), vk::PICK_LIST_MAX);
  EXPECT_EQ(vk::pick_kinds[19], vk::KIND_TROOP);
}

TEST_F(PointPick, StationedTroopsOfAnOwnAirportOnly) {
  town_at(0, 1, vk::TOWN_AIRPORT);
  // Slots hold the troop index plus one, so 6 is troop 5 and 9 is troop 8.
  vk::town_table[0].slots[0] = 6;  // troop 5, on the ground
  vk::town_table[0].slots[2] = 9;  // troop 8, flying
  vk::troop_table[5].side = 1;
  vk::troop_table[5].planes = 4;
  vk::troop_table[8].side = 1;
  vk::troop_table[8].planes = 4;
  vk::troop_table[8].alt = vk::ALT_LOW;
  // Troop 8 has a slot too, but at ALT_LOW it is flying and left out, so troop 5 is the only
  // entry.
  ASSERT_EQ(vk::pick_list_build(HX, HY, vk::PICK_STATIONED), 1);
  EXPECT_EQ(vk::pick_kinds[0], vk::KIND_TROOP);
  EXPECT_EQ(vk::pick_indices[0], 5);

  // The fixture makes side 1 the player's, so with side 2 the side-1 airport is a foreign one and
  // its troops are not offered.
  vk::opt_block.player_side = 2;
  EXPECT_EQ(vk::pick_list_build(HX, HY, vk::PICK_STATIONED), 0) << "another side's airport";
}

TEST_F(PointPick, OneObjectIsReturnedAtOnceWithoutAWindow) {
  town_at(0, 2, vk::TOWN_CITY);
  town_at(1, 2, vk::TOWN_PORT);
  vk::town_table[1].x = 12;
  // Town 1 was moved to x 12, so only town 0 is listed. A single entry comes back at once as kind
  // | index << 8, here index 0, and no window level is pushed.
  auto pick = [this] { result = vk::point_menu(HX, HY, vk::PICK_TOWN); };
  EXPECT_TRUE(frame(pick));
  EXPECT_EQ(result, vk::KIND_TOWN);
  EXPECT_EQ(vk::window_base, 0);

  // Mask 0x2f lists nothing on the empty hex and gives -1; the 0x10 bit that 0x3f adds brings in
  // the hex itself, KIND_POINT.
  auto nothing = [this] { result = vk::point_menu(HX + 5, HY, 0x2f); };
  EXPECT_TRUE(frame(nothing));
  EXPECT_EQ(result, -1) << "an empty hex";
  auto point = [this] { result = vk::point_menu(HX + 5, HY, 0x3f); };
  EXPECT_TRUE(frame(point));
  EXPECT_EQ(result, vk::KIND_POINT) << "the hex itself";
}

TEST_F(PointPick, SeveralObjectsOpenTheChooser) {
  troop_at(3, 2, 0x01);
  troop_at(9, 2, 0x10);
  town_at(0, 2, vk::TOWN_FACTORY);
  auto pick = [this] { result = vk::point_menu(HX, HY, 0x1f); };
  log_start();
  // Four rows: troop 3, radar contact 9, the factory and the hex. The chooser stays open, so the
  // frame does not end.
  EXPECT_FALSE(frame(pick));
  // Four rows: the box stands at y 200 - 40; row i is 19 px further down.
  ASSERT_NE(find("未確認機"), nullptr);
  EXPECT_EQ(find("未確認機")->col, 36);
  // Row 1 is the radar contact: 160 + 9 + 19 * 1 = 188.
  EXPECT_EQ(find("未確認機")->y, 160 + 9 + 19);
  // The hex row shows its coordinates less one, 9 and 9 for hex 10 and 10.
  ASSERT_NE(find(filled("X00,Y00", HX - 1, HY - 1)), nullptr);
  EXPECT_EQ(find(filled("X00,Y00", HX - 1, HY - 1))->y, 160 + 9 + 19 * 3);
  EXPECT_EQ(find("中")->col, 30) << "the band letter of a troop at mid altitude";

  // The left button at y 195, inside row 1, returns KIND_UFO with troop 9 in the high byte and
  // drops the level back to 0.
  EXPECT_TRUE(click(pick, 300, 160 + 8 + 19 * 1 + 8, 1));
  EXPECT_EQ(result, vk::KIND_UFO | 9 << 8);
  EXPECT_EQ(vk::window_base, 0);

  EXPECT_FALSE(frame(pick));
  // The right button on row 0 cancels with -1 instead of picking.
  EXPECT_TRUE(click(pick, 300, 160 + 8 + 8, 2));
  EXPECT_EQ(result, -1) << "the right button cancels";
}

TEST_F(PointPick, TroopRowsOfOneTypeShowTheirNamesAsFarAsTheRowHasRoom) {
  // The rows end at column 55; a troop's name follows its type name after a blank column and is
  // cut there, never within a character.
  struct row {
    const char* type_name;
    const char* name;
    int col;
    const char* shown;
  };
  const row rows[] = {
      {"ブレニム", "第１中隊", 45, "第１中隊"},
      {"ブレニム", "第１０１飛行隊", 45, "第１０１飛"},
      {"ブレニム", "A-2", 45, "A-2"},
      {"ABCDEFGHIJKLMNOP", "ＸＹ", 53, "Ｘ"},
  };
  // Four grounded side-1 troops in the player's airport, listed through PICK_STATIONED with one
  // row each.
  town_at(0, 1, vk::TOWN_AIRPORT);
  for (int i = 0; i < 4; ++i) {
    vk::troop_rec& t = vk::troop_table[i];
    t.side = 1;
    t.planes = 4;
    t.alt = 0;
    // A field of 16 bytes, full to the last without a NUL.
    std::memset(t.type_name, 0, sizeof t.type_name);
    std::memcpy(t.type_name, rows[i].type_name,
                std::min(sizeof t.type_name, std::strlen(rows[i].type_name)));
    std::snprintf(t.name, sizeof t.name, "%s", rows[i].name);
    // Slot i holds i + 1, troop i, so row i is troop i.
    vk::town_table[0].slots[i] = static_cast<uint8_t>(i + 1);
  }
  auto pick = [this] { result = vk::point_menu(HX, HY, vk::PICK_STATIONED); };
  log_start();
  EXPECT_FALSE(frame(pick));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].name);
    // Worked case: from column 45 to 55 there is room for five full-width characters, so a
    // seven-character name shows its first five; in row 3 the 16-column type name pushes the name
    // to 53, leaving room for one.
    EXPECT_EQ(at(rows[i].col, 160 + 9 + 19 * i), rows[i].shown);
  }
  // The name is part of the row: lit, the row draws it again.
  log_start();
  // Hovering over row 1 with no button lights it; the redraw must repeat the cut name at column
  // 45.
  mouse(300, 160 + 8 + 19 * 1 + 8, 0);
  EXPECT_FALSE(frame(pick));
  EXPECT_EQ(at(45, 160 + 9 + 19), "第１０１飛");
  // The right button closes the chooser so the test leaves no level open.
  EXPECT_TRUE(click(pick, 300, 160 + 8 + 8, 2));
}

TEST_F(PointPick, PointSelectionRegistersTheMapScreenAndCancelsWithTheRightButton) {
  int a = 7, b = 7;
  auto sel = [this, &a, &b] { result = vk::point_sel(&a, &b, 0x1f); };
  // point_sel does not end on its first frame; it waits for a pick or a cancel.
  EXPECT_FALSE(frame(sel));
  EXPECT_EQ(vk::window_base, 1) << "a level of its own above the screen's";
  EXPECT_EQ(vk::window_rect_find(300, 200), 0) << "the main map";
  EXPECT_EQ(vk::window_rect_find(135, 25), 2) << "the scale button";
  // The right button ends the selection with -1, leaves a and b at 7 and pops the level.
  EXPECT_TRUE(click(sel, 300, 200, 2));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(a, 7) << "nothing picked, nothing written";
  EXPECT_EQ(vk::window_base, 0);
}

}  // namespace
