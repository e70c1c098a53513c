// The data kit's aircraft, weapons, base types, pictures and ring lists load through the game's
// own loaders without a single refusal, and every aircraft type meets the content rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/engine_seam.h"
#include "install_fixture.h"
#include "units.h"
#include "world/hex.h"
#include "world/world.h"

namespace {

using worldtest::Installation;

class KitContent : public Installation {};

// For both eras, every one of the PLANE_TYPES records is read first, then each non-blank one is
// checked against the content rules, loaded into a slot, set up as a troop and given its picture.
TEST_F(KitContent, EveryAircraftTypeLoadsAndMeetsTheRules) {
  datakit::Kit kit;
  kit.source = VK_DATA_SOURCE_DIR;
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  datakit::MountProfiles mounts;
  // Weapons built from the kit's source must match the installed weapon table byte for byte.
  ASSERT_TRUE(datakit::weapons_build(kit, weapons, mounts)) << kit.error;
  EXPECT_EQ(std::memcmp(weapons, vk::weapon_table, sizeof(weapons)), 0);
  int pic_era[256];
  // -1 marks a picture that no type has used yet; otherwise the entry holds the era that used it.
  std::fill(pic_era, pic_era + 256, -1);
  for (int era = 0; era < 2; ++era) {
    vk::opt_block.era = static_cast<uint8_t>(era);
    static vk::plane_rec types[vk::PLANE_TYPES];
    int count = 0;
    bool fighter[7] = {}, bomber[7] = {};
    for (int id = 1; id <= vk::PLANE_TYPES; ++id) {
      ASSERT_EQ(vk::plane_rec_read(id, types[id - 1]), 0) << "era " << era << " type " << id;
    }
    for (int id = 1; id <= vk::PLANE_TYPES; ++id) {
      const vk::plane_rec& p = types[id - 1];
      // A zero aircraft count marks an unused type id, whose whole record must then be zero bytes.
      if (p.planes == 0) {
        vk::plane_rec zero{};
        EXPECT_EQ(std::memcmp(&p, &zero, sizeof(p)), 0) << "blank records are all zero: " << id;
        continue;
      }
      ++count;
      EXPECT_EQ(datakit::aircraft_rules_check(p, era, mounts), "") << era << " " << id;
      // id % 3 rotates the load through slots 0, 1 and 2.
      ASSERT_EQ(vk::plane_load(id % 3, id), 0) << era << " " << id;
      vk::troop_setup(0, static_cast<int16_t>(id), 48);
      EXPECT_GE(vk::troop_table[0].ticks_cruise, 1);
      EXPECT_GE(vk::troop_table[0].range, 30) << era << " " << id;
      int w = 0, h = 0;
      EXPECT_GE(vk::plane_pic_load(1, p.pic, &w, &h), 0) << era << " " << id;
      // This fails for a picture used in the other era. In era 1, a picture first used in era 0
      // holds 0, which equals 1 - era.
      EXPECT_NE(pic_era[p.pic], 1 - era) << "picture " << int{p.pic} << " used in both eras";
      pic_era[p.pic] = era;
      // Flags are indexed by nation; only nations 1 to 6 must each have an intercepting type and a
      // bombing type in every era.
      fighter[p.nation] |= (p.roles & vk::ROLE_INTERCEPT) != 0;
      bomber[p.nation] |= (p.roles & (vk::ROLE_BOMB | vk::ROLE_HIGH_BOMB | vk::ROLE_LOW_BOMB)) != 0;
    }
    EXPECT_GE(count, 40) << era;
    for (int n = 1; n <= 6; ++n) {
      EXPECT_TRUE(fighter[n]) << "era " << era << " nation " << n;
      EXPECT_TRUE(bomber[n]) << "era " << era << " nation " << n;
    }
  }
  // No loader may have counted an error or shown a message box over the whole run.
  EXPECT_EQ(vk::plane_load_errors, 0);
  EXPECT_TRUE(backend->boxes().empty());
}

// A kit type changed as each case says breaks the rule named: ranges stay within their class's
// band and the roles fit the category.
TEST_F(KitContent, TheRulesRefuseRangesOutsideTheirBandAndRolesThatDoNotFit) {
  datakit::Kit kit;
  kit.source = VK_DATA_SOURCE_DIR;
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  datakit::MountProfiles mounts;
  ASSERT_TRUE(datakit::weapons_build(kit, weapons, mounts)) << kit.error;
  static vk::plane_rec types[vk::PLANE_TYPES];
  ASSERT_TRUE(datakit::aircraft_build(kit, 0, mounts, types)) << kit.error;
  const struct {
    int type;  // era 0: 41 Bf109E, 2 A6M2 (drop tank), 49 He111H, 16 Ki-46
    void (*change)(vk::plane_rec&);
    const char* says;
  } cases[] = {
      {41, [](vk::plane_rec& p) { p.fuel = static_cast<uint16_t>(p.fuel_cruise * 29); },
       "fighters' 30-100"},
      {2, [](vk::plane_rec& p) { p.loadouts[1].tank = static_cast<uint16_t>(p.fuel_cruise * 70); },
       "fighters' 30-100"},
      {49, [](vk::plane_rec& p) { p.fuel = static_cast<uint16_t>(p.fuel_cruise * 151); },
       "bombers' 60-150"},
      {49, [](vk::plane_rec& p) { p.fuel = static_cast<uint16_t>(p.fuel_cruise * 59); },
       "bombers' 60-150"},
      {41, [](vk::plane_rec& p) { p.roles = vk::ROLE_ESCORT; }, "neither intercepts"},
      {49, [](vk::plane_rec& p) { p.roles = vk::ROLE_PATROL; }, "without a bombing role"},
      {16, [](vk::plane_rec& p) { p.roles |= vk::ROLE_BOMB; }, "reconnaissance"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    vk::plane_rec saved = types[c.type - 1];
    // The unchanged record must pass first, so any message afterwards comes from the case's
    // change.
    ASSERT_EQ(datakit::aircraft_rules_check(saved, 0, mounts), "");
    c.change(types[c.type - 1]);
    // Each loadout's missions are widened to include the changed roles, so a role change is not
    // reported as a loadout mismatch.
    for (vk::loadout_rec& l : types[c.type - 1].loadouts) l.missions |= types[c.type - 1].roles;
    // The message must name the case's rule. For example, type 41's fuel set to 29 cruise burns
    // falls below the fighters' band of 30 to 100.
    EXPECT_NE(datakit::aircraft_rules_check(types[c.type - 1], 0, mounts).find(c.says),
              std::string::npos);
    // Restoring the record means each case starts from the kit's own type.
    types[c.type - 1] = saved;
  }
}

TEST_F(KitContent, PicturesMatchThePlacementTableAndItsCopiesNeverOverlap) {
  const auto& rows = datakit::plane_places();
  int aircraft = 0;
  std::vector<std::array<int, 4>> sheet;  // rectangles of the current sheet
  for (const auto& r : rows) {
    // A row with a non-positive first column starts a new sheet and empties its list of
    // rectangles.
    if (r[0] <= 0) {
      sheet.clear();
      continue;
    }
    aircraft += r[0] < 201;
    // Columns and widths count 8-pixel units, while rows and heights count pixels.
    int x = r[1] * 8, y = r[2], w = r[3] * 8, h = r[4];
    // b is the copy turned half a turn on the 640 by 400 screen. For example, x 0 and width 32
    // give 608.
    std::array<int, 4> a{x, y, w, h}, b{640 - x - w, 400 - y - h, w, h};
    for (const auto& rect : {a, b}) {
      ASSERT_GE(rect[0], 0);
      ASSERT_GE(rect[1], 0);
      ASSERT_LE(rect[0] + rect[2], 640);
      ASSERT_LE(rect[1] + rect[3], 400);
      // Two rectangles overlap when their spans cross on both axes; edges that only touch are
      // allowed.
      for (const auto& o : sheet)
        ASSERT_FALSE(rect[0] < o[0] + o[2] && o[0] < rect[0] + rect[2] && rect[1] < o[1] + o[3] &&
                     o[1] < rect[1] + rect[3])
            << "picture " << r[0];
      sheet.push_back(rect);
    }
    int pw = 0, ph = 0;
    // The loaded picture's width, in 8-pixel units, and its height must equal the table's row.
    ASSERT_GE(vk::plane_pic_load(1, r[0], &pw, &ph), 0) << r[0];
    EXPECT_EQ(pw, r[3]) << r[0];
    EXPECT_EQ(ph, r[4]) << r[0];
  }
  EXPECT_EQ(aircraft, 170);
  EXPECT_EQ(rows.size(), 170u + 8 + 5 + 1);
  EXPECT_EQ(rows.front()[1], 0);
  EXPECT_EQ(rows.front()[3], 4);
  EXPECT_EQ(rows.front()[4], 31);
}

TEST_F(KitContent, BaseTypesOfEveryNationForGunsAndPostsInBothEras) {
  std::string bytes = read_file("DATA2/BASE.VKD");
  ASSERT_EQ(bytes.size(), sizeof(vk::base_type_table));
  std::memcpy(vk::base_type_table, bytes.data(), bytes.size());
  // For each nation, base class 1 and 2, and years 39 and 65, some used type must already be
  // available, with a non-zero year for that nation that is at most the given year.
  for (int n = 0; n < 6; ++n)
    for (int bclass = 1; bclass <= 2; ++bclass)
      for (int year : {39, 65}) {
        bool found = false;
        for (const vk::base_type_rec& t : vk::base_type_table)
          found =
              found || (t.count > 0 && t.bclass == bclass && t.year[n] != 0 && t.year[n] <= year);
        EXPECT_TRUE(found) << "nation " << n + 1 << " class " << bclass << " year " << year;
      }
  for (const vk::base_type_rec& t : vk::base_type_table) {
    // Entries with no count are unused and are skipped.
    if (t.count <= 0) continue;
    EXPECT_EQ(t.alt, 1);
    EXPECT_GE(t.bclass, 1);
    EXPECT_LE(t.bclass, 4);
    for (const auto& m : t.mounts) EXPECT_LE(m.wkind, 9);
    EXPECT_TRUE(t.icon < 40 || t.icon > 43);
  }
}

TEST_F(KitContent, TheRingListsAndStartUpFilesAreThere) {
  EXPECT_EQ(vk::hr_dat_load(), 1);
  EXPECT_EQ(read_file("vlk_exData/hr_dat.bin").size(), 3304u);
  EXPECT_FALSE(read_file("DATA2/UNITMARK.VKD").empty());
  EXPECT_FALSE(read_file("DATA2/HEXDATA1.VKD").empty());
  // Each unit file holds 240 records of 176 bytes.
  EXPECT_EQ(read_file("DATA2/UNIT1.VKD").size(), 240u * 176);
  EXPECT_EQ(read_file("DATA2/UNIT2.VKD").size(), 240u * 176);
  EXPECT_EQ(read_file("DATA2/WEAPON.VKD").size(), 768u);
  for (const vk::weapon_rec& w : vk::weapon_table) {
    EXPECT_NE(w.name[0], 0);
    EXPECT_LE(w.wclass, 4);
  }
}

}  // namespace
