// The marker shown on a hex: which troop, salvo or base the player sees there.
#include <gtest/gtest.h>

#include <vector>

#include "map_fixture.h"
#include "mapview/map_view.h"
#include "world/slot_ends.h"
#include "world/world.h"

namespace {

using uitest::MapTest;

class Marker : public MapTest {};

// Player side 1 (no ally): identified by bit 0x01, radar contact by bit 0x10.
TEST_F(Marker, TroopsOfOneHexInTableOrder) {
  troop_at(0, 1, 7, 10, 10, 0x01);
  troop_at(1, 3, 12, 10, 10, 0x01);
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), 5 * 256 + 12);  // two sides: the larger icon

  vk::world_tables_clear();
  troop_at(0, 2, 9, 10, 10, 0x01);
  troop_at(1, 2, 30, 10, 10, 0x01);  // a second troop of the same side changes nothing
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), 2 * 256 + 9);
  troop_at(2, 3, 4, 10, 10, 0x10);  // a radar contact after them replaces the identified troop
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), 0);
  troop_at(3, 3, 4, 10, 10, 0x01);  // an identified troop after the contact takes its place
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), 3 * 256 + 4);
}

// The walk of the table looks at each troop's position first: troops anywhere in the table, on
// neighbouring hexes (the same x or the same y), and an empty record left at the hex.
TEST_F(Marker, EveryTroopOfTheTableIsFoundOnItsHexOnly) {
  struct placed {
    int index, side, x, y;
  };
  struct marker_case {
    const char* name;
    std::vector<placed> troops;
    int16_t mark;  // of hex (10, 20)
  };
  const marker_case cases[] = {
      {"the first", {{0, 2, 10, 20}}, 2 * 256 + 7},
      {"the last", {{vk::TROOP_COUNT - 1, 3, 10, 20}}, 3 * 256 + 7},
      {"the last but one", {{vk::TROOP_COUNT - 2, 3, 10, 20}}, 3 * 256 + 7},
      {"across a step of the walk", {{3, 1, 10, 20}, {4, 2, 10, 20}}, 5 * 256 + 7},
      {"the same x and the same y only", {{5, 1, 10, 21}, {6, 1, 11, 20}, {7, 1, 20, 10}}, -1},
      {"an empty record", {{8, 0, 10, 20}}, -1},
      {"after the empty one", {{8, 0, 10, 20}, {150, 4, 10, 20}}, 4 * 256 + 7},
  };
  for (const marker_case& c : cases) {
    vk::world_tables_clear();
    for (const placed& t : c.troops) troop_at(t.index, t.side, 7, t.x, t.y, 0x01);
    vk::hex_flags[vk::map_index(10, 20)] |= vk::HEX_TROOP;
    EXPECT_EQ(vk::hex_object_mark(10, 20, 7), c.mark) << c.name;
  }
}

TEST_F(Marker, FogOfWarByThePlayerMasksAndTheSearchOption) {
  troop_at(0, 2, 9, 10, 10, 0x02);  // seen by side 2 only
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), -1);
  // Side 2 becomes side 1's ally: its cover counts.
  vk::side_table[0].ally = 2;
  vk::player_masks_update();
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), 2 * 256 + 9);
  vk::side_table[0].ally = 0;
  vk::player_masks_update();
  vk::opt_block.map_options = vk::MAP_SEARCH_OFF;
  EXPECT_EQ(vk::hex_object_mark(10, 10, 7), 2 * 256 + 9);
  // The layers argument limits what is looked at; a flag without an object shows nothing.
  EXPECT_EQ(vk::hex_object_mark(10, 10, vk::HEX_BASE), -1);
  vk::hex_flags[vk::map_index(11, 10)] = vk::HEX_TROOP;
  EXPECT_EQ(vk::hex_object_mark(11, 10, 7), -1);
  EXPECT_EQ(vk::hex_object_mark(-1, 10, 7), -1);
  EXPECT_EQ(vk::hex_object_mark(64, 10, 7), -1);
}

TEST_F(Marker, SalvosNeedAnyPlayerBitBasesTheIdentifiedBit) {
  missile_at(0, 2, 41, 20, 20, 0x10);  // radar contact is enough for a salvo
  base_at(0, 2, 5, 20, 20, 0x10);      // but not for a base
  EXPECT_EQ(vk::hex_object_mark(20, 20, 7), 2 * 256 + 41);
  EXPECT_EQ(vk::hex_object_mark(20, 20, vk::HEX_BASE), -1);
  vk::base_table[0].seen = 0x01;
  EXPECT_EQ(vk::hex_object_mark(20, 20, vk::HEX_BASE), 2 * 256 + 5);
  // Troops come first, salvos before bases.
  troop_at(0, 1, 3, 20, 20, 0x01);
  EXPECT_EQ(vk::hex_object_mark(20, 20, 7), 1 * 256 + 3);
  EXPECT_EQ(vk::hex_object_mark(20, 20, vk::HEX_MISSILE | vk::HEX_BASE), 2 * 256 + 41);
}

// Inside the tick the walks stop at the tables' used ends: an object in the last used slot of
// each table, or behind others on its hex, is found as it is outside the tick.
TEST_F(Marker, WithinTheTickTheUsedEndsFindWhatTheWholeTablesFind) {
  struct ends_case {
    const char* name;
    int troop, missile, base;  // slot on hex (30, 30), -1 none
    int layers;
    int16_t mark;
  };
  const ends_case cases[] = {
      {"troop in the last slot", vk::TROOP_COUNT - 1, -1, -1, 7, 2 * 256 + 9},
      {"troop in a middle slot", 37, -1, -1, 7, 2 * 256 + 9},
      {"troop in the first slot", 0, -1, -1, 7, 2 * 256 + 9},
      {"salvo in the last slot", -1, vk::MISSILE_COUNT - 1, -1, 7, 3 * 256 + 42},
      {"salvo in a middle slot", -1, 9, -1, 7, 3 * 256 + 42},
      {"base in the last slot", -1, -1, vk::BASE_COUNT - 1, 7, 4 * 256 + 7},
      {"base in a middle slot", -1, -1, 41, vk::HEX_BASE, 4 * 256 + 7},
      {"nothing on the hex", -1, -1, -1, 7, -1},
  };
  for (const ends_case& c : cases) {
    vk::world_tables_clear();
    // Others elsewhere, so that the ends lie past the object's slot or at it.
    troop_at(2, 1, 4, 31, 30, 0x01);
    missile_at(1, 1, 40, 31, 30, 0x01);
    base_at(3, 1, 6, 31, 30, 0x01);
    if (c.troop >= 0) troop_at(c.troop, 2, 9, 30, 30, 0x01);
    if (c.missile >= 0) missile_at(c.missile, 3, 42, 30, 30, 0x01);
    if (c.base >= 0) base_at(c.base, 4, 7, 30, 30, 0x01);
    vk::hex_flags[vk::map_index(30, 30)] |= vk::HEX_TROOP | vk::HEX_MISSILE | vk::HEX_BASE;
    const int16_t whole = vk::hex_object_mark(30, 30, c.layers);
    vk::slot_ends_measure();
    int16_t within;
    {
      vk::slot_ends_scope tick;
      within = vk::hex_object_mark(30, 30, c.layers);
    }
    EXPECT_EQ(whole, c.mark) << c.name;
    EXPECT_EQ(within, c.mark) << c.name;
  }
}

}  // namespace
