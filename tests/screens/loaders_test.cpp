// Building troops from their aircraft types, the aircraft cache, pictures, rearming, refuelling
// and the clock, over a data-kit installation; and the faults a damaged file must not cause.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "install_fixture.h"
#include "world/hex.h"
#include "world/world.h"

namespace {

using worldtest::Installation;

constexpr int ZERO_A6M2 = 2;  // era 0: 12 per troop, cruise 330 km/h, full 533
constexpr int F4EJ = 3;       // era 1: cruise 920, full 2370, radar AAM on mount 1
constexpr int BLANK = 40;     // blank in both files

class TroopSetup : public Installation {};

TEST_F(TroopSetup, CountIsCappedAtTheTroopSizeAndZeroBuildsAnEmptyTroop) {
  EXPECT_EQ(vk::troop_setup(0, ZERO_A6M2, 40), 12);
  const vk::troop_rec& t = vk::troop_table[0];
  EXPECT_EQ(t.planes, 12);
  EXPECT_EQ(t.planes_max, 12);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(+t.hp[i], i < 12 ? t.hp_max : 0) << i;
  EXPECT_EQ(t.x, -1);
  EXPECT_EQ(t.route[15][1], 255);
  EXPECT_EQ(t.target_kind, vk::KIND_NONE);

  EXPECT_EQ(vk::troop_setup(1, ZERO_A6M2, 0), 0);
  EXPECT_EQ(vk::troop_table[1].planes, 0);
  for (uint8_t hp : vk::troop_table[1].hp) EXPECT_EQ(hp, 0);
  EXPECT_EQ(vk::troop_setup(2, ZERO_A6M2, -5), 0);  // a negative count places nothing
}

TEST_F(TroopSetup, AnOccupiedSlotKeepsItsTroopAndTakesTheNewType) {
  vk::troop_rec& t = vk::troop_table[7];
  t.side = 2;
  std::strcpy(t.name, "Shiden");
  t.airport = 12;
  t.level = 4;
  t.exp = 55;
  t.fatigue = 30;
  t.sorties = 9;
  t.kills = 8;
  t.losses = 7;
  t.replaced = 6;
  t.strikes = 5;
  mission_set(t, vk::mission_kind::patrol);
  t.order = vk::order_make(vk::mission_kind::patrol, vk::ORDER_DAY);
  EXPECT_EQ(vk::troop_setup(7, ZERO_A6M2, 6), 6);
  EXPECT_EQ(t.side, 2);
  EXPECT_STREQ(t.name, "Shiden");
  EXPECT_EQ(+t.airport, 12);
  EXPECT_EQ(t.level, 4);
  EXPECT_EQ(t.exp, 55);
  EXPECT_EQ(t.fatigue, 30);
  EXPECT_EQ(+t.sorties, 9);
  EXPECT_EQ(+t.kills, 8);
  EXPECT_EQ(+t.losses, 7);
  EXPECT_EQ(+t.replaced, 6);
  EXPECT_EQ(+t.strikes, 5);
  EXPECT_EQ(t.type, ZERO_A6M2);
  EXPECT_EQ(t.mission, 0);
  EXPECT_EQ(t.order, 0);
  EXPECT_STREQ(t.label, "A6M2");
}

TEST_F(TroopSetup, SpeedsFollowTheEraEncoding) {
  EXPECT_EQ(vk::troop_setup(0, ZERO_A6M2, 12), 12);
  const vk::troop_rec& p = vk::troop_table[0];
  EXPECT_EQ(p.ticks_cruise, 7200 / 330);
  EXPECT_EQ(p.ticks_full, 7200 / 533);
  EXPECT_EQ(+p.speed_cruise, 33);
  EXPECT_EQ(+p.speed_full, 53);

  vk::opt_block.era = 1;
  EXPECT_EQ(vk::troop_setup(1, F4EJ, 12), 12);
  const vk::troop_rec& j = vk::troop_table[1];
  EXPECT_EQ(j.ticks_cruise, 14400 / 920);
  EXPECT_EQ(j.ticks_full, 14400 / 2370);
  EXPECT_EQ(+j.speed_cruise, 920 / 20);
  EXPECT_EQ(+j.speed_full, 2370 / 20);
}

TEST_F(TroopSetup, MissileMountsCarryTheirClassRangeAndBands) {
  vk::opt_block.era = 1;
  ASSERT_EQ(vk::troop_setup(0, F4EJ, 12), 12);
  const vk::troop_rec& t = vk::troop_table[0];
  EXPECT_EQ(t.wclass[0], 1);  // the gun
  EXPECT_EQ(t.wrange[0], 0);
  EXPECT_EQ(t.wclass[1], vk::WCLASS_MISSILE);
  EXPECT_EQ(t.wrange[1], 5);
  EXPECT_EQ(t.walt[1], 0x0E);  // low, mid, high
  EXPECT_EQ(t.walt[3], 0x01);  // bombs: ground
  EXPECT_EQ(t.max_range, 5);
  EXPECT_EQ(+t.ammo_total, 14);
  EXPECT_EQ(t.alt_mask, 0x0F);  // gun (ground too) and missiles of the default load
  EXPECT_EQ(+t.range, +t.fuel / t.fuel_cruise);
}

TEST_F(TroopSetup, NoTypeNoFileOrABlankRecordBuildNothing) {
  EXPECT_EQ(vk::troop_setup(0, 0, 5), -1);
  EXPECT_EQ(vk::troop_setup(0, BLANK, 5), -1);
  EXPECT_EQ(vk::troop_setup(0, 241, 5), -1);
  EXPECT_EQ(vk::troop_setup(160, 1, 5), -1);
  std::strcpy(vk::data_dir, "/nonexistent/");
  EXPECT_EQ(vk::troop_setup(0, 1, 5), -1);
  EXPECT_EQ(vk::troop_table[0].type, 0);
  ASSERT_FALSE(backend->boxes().empty());  // the missing file is reported
}

TEST_F(TroopSetup, DamagedRecordsAreRefused) {
  struct Patch {
    long field;
    uint8_t value;
  } patches[] = {
      {offsetof(vk::plane_rec, planes), 49},             // more aircraft than a troop holds
      {offsetof(vk::plane_rec, weapons[2].weapon), 33},  // weapon outside the table
      {offsetof(vk::plane_rec, speed_cruise), 2},        // divides to 0 in era 0
      {offsetof(vk::plane_rec, speed_cruise) + 1, 0},
  };
  for (size_t i = 0; i + 1 < sizeof(patches) / sizeof(patches[0]); ++i) {
    restore_files();
    long at = (ZERO_A6M2 - 1) * 176L + patches[i].field;
    patch_file("DATA2/UNIT1.VKD", at, &patches[i].value, 1);
    if (i == 2) patch_file("DATA2/UNIT1.VKD", at + 1, &patches[3].value, 1);
    EXPECT_EQ(vk::troop_setup(0, ZERO_A6M2, 12), -1) << i;
    vk::plane_cache_clear();
    EXPECT_EQ(vk::plane_load(0, ZERO_A6M2), -1) << i;
    EXPECT_EQ(vk::plane_slot_id[0], 0) << i;
  }
}

class PlaneCache : public Installation {
 protected:
  // The first `want` type ids of the file with aircraft; how many there were.
  static int first_types(int* out, int want) {
    int n = 0;
    for (int id = 1; id <= vk::PLANE_TYPES && n < want; ++id) {
      vk::plane_rec p;
      if (vk::plane_rec_read(id, p) == 0 && p.planes != 0) out[n++] = id;
    }
    return n;
  }
};

TEST_F(PlaneCache, AHitReadsNothingAndTheTwentyFirstTypeEvictsTheOldest) {
  int types[21];
  ASSERT_EQ(first_types(types, 21), 21);
  for (int i = 0; i < 21; ++i) ASSERT_EQ(vk::plane_load(i % 3, types[i]), 0);
  for (int i = 1; i < 21; ++i) EXPECT_EQ(vk::plane_cache_id[i - 1], types[i]);
  // Without the file only cached types can still be had, from the next half day on.
  std::strcpy(vk::data_dir, "/nonexistent/");
  ++vk::map_hdr.day_count;
  EXPECT_EQ(vk::plane_load(0, types[20]), 0);  // already in slot 2? no: a cache hit for slot 0
  EXPECT_EQ(vk::plane_slot_id[0], types[20]);
  EXPECT_EQ(vk::plane_load(1, types[1]), 0);
  EXPECT_EQ(vk::plane_load(2, types[0]), -1);  // evicted: the file is needed again
  EXPECT_EQ(vk::plane_slot_id[2], types[20]);  // the slot keeps what it had
}

// The file is read whole at the first miss of a half day: within it, a type the cache let go
// comes back without the file, and a missing file is reported once, not at every miss.
TEST_F(PlaneCache, AHalfDayReadsTheFileOnce) {
  int types[22];
  ASSERT_EQ(first_types(types, 22), 22);
  for (int i = 0; i < 21; ++i) ASSERT_EQ(vk::plane_load(0, types[i]), 0);
  std::strcpy(vk::data_dir, "/nonexistent/");
  EXPECT_EQ(vk::plane_load(1, types[0]), 0);  // evicted, served from the half day's read
  EXPECT_EQ(vk::plane_slot_id[1], types[0]);
  EXPECT_EQ(vk::plane_slot[1].planes, vk::plane_cache[vk::PLANE_CACHE - 1].planes);
  const size_t boxes = backend->boxes().size();
  ++vk::map_hdr.day_count;
  EXPECT_EQ(vk::plane_load(1, types[21]), -1);
  EXPECT_EQ(vk::plane_load(1, types[1]), -1);
  EXPECT_EQ(backend->boxes().size(), boxes + 1);  // one report of the missing file
}

TEST_F(PlaneCache, AFailedReadStillDropsTheOldestEntry) {
  int types[21];
  ASSERT_EQ(first_types(types, 21), 21);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(vk::plane_load(0, types[i]), 0);
  EXPECT_EQ(vk::plane_cache_id[0], types[0]);
  // The cache makes room before the file is opened; without the file nothing takes the room.
  // (The file is read at the first miss of a half day; the next half day finds it gone.)
  std::strcpy(vk::data_dir, "/nonexistent/");
  ++vk::map_hdr.day_count;
  EXPECT_EQ(vk::plane_load(1, types[20]), -1);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(vk::plane_cache_id[i], types[i + 1]) << i;
  EXPECT_EQ(vk::plane_cache_id[19], types[19]);
  EXPECT_EQ(vk::plane_load(1, types[0]), -1);  // gone with the failed read, which drops types[1]
  EXPECT_EQ(vk::plane_cache_id[0], types[2]);
  EXPECT_EQ(vk::plane_load(1, types[5]), 0);  // still cached
  EXPECT_EQ(vk::plane_slot_id[1], types[5]);
}

TEST_F(PlaneCache, ABlankRecordIsReportedOnceAndNeverServedAsAType) {
  EXPECT_EQ(vk::plane_load(0, BLANK), -1);
  EXPECT_EQ(vk::plane_load_errors, 1);
  EXPECT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(vk::plane_load(1, BLANK), -1);  // from the cache: no second report
  EXPECT_EQ(vk::plane_load(0, BLANK), -1);
  EXPECT_EQ(vk::plane_load_errors, 1);
  EXPECT_EQ(vk::plane_load(0, 0), 0);  // type 0 does nothing
  EXPECT_EQ(vk::plane_load(0, 241), -1);
}

TEST_F(PlaneCache, AnotherEraEmptiesTheCache) {
  ASSERT_EQ(vk::plane_load(0, 1), 0);
  char era0[16];
  std::memcpy(era0, vk::plane_slot[0].name, 16);
  vk::opt_block.era = 1;
  ASSERT_EQ(vk::plane_load(0, 1), 0);
  EXPECT_NE(std::memcmp(era0, vk::plane_slot[0].name, 16), 0);
}

class Supply : public Installation {};

TEST_F(Supply, RearmPicksTheLoadoutOfTheMissionAndRefuelsFromTheSide) {
  vk::side_table[0].fuel = 100000;
  ASSERT_EQ(vk::troop_setup(0, ZERO_A6M2, 12), 12);
  vk::cur_troop_load(0);
  vk::cur_troop.side = 1;
  mission_set(vk::cur_troop, vk::mission_kind::low_bomb);  // loadout 2: 8, 3, 2 bombs
  vk::cur_troop.fuel = 0;
  vk::troop_rearm();
  EXPECT_EQ(vk::cur_troop.ammo[2], 2);
  EXPECT_EQ(+vk::cur_troop.ammo_total, 13);
  EXPECT_EQ(vk::cur_troop.alt_mask & 0x01, 0x01);
  EXPECT_EQ(+vk::cur_troop.fuel, +vk::cur_troop.fuel_max);
  EXPECT_LT(+vk::side_table[0].fuel, 100000);
  mission_set(vk::cur_troop, vk::mission_kind::escort);  // loadout 1 with drop tanks
  vk::troop_rearm();
  EXPECT_EQ(+vk::cur_troop.tank_fuel, 157);  // the escort loadout's drop tank
  EXPECT_EQ(+vk::cur_troop.range, (+vk::cur_troop.fuel + 157) / vk::cur_troop.fuel_cruise);
}

TEST_F(Supply, AStockOfOneFillsTheTroopAndIsUsedUp) {
  ASSERT_EQ(vk::troop_setup(0, ZERO_A6M2, 12), 12);
  vk::cur_troop_load(0);
  vk::cur_troop.side = 2;
  vk::cur_troop.fuel = 0;
  vk::cur_troop.tank_max = 330;
  vk::side_table[1].fuel = 1;
  vk::troop_refuel();
  EXPECT_EQ(+vk::cur_troop.fuel, +vk::cur_troop.fuel_max);
  EXPECT_EQ(+vk::cur_troop.tank_fuel, 0);  // nothing left for the tanks
  EXPECT_EQ(+vk::side_table[1].fuel, 0);
  vk::side_table[1].fuel = 499990;
  vk::cur_troop.tank_max = 0;
  vk::cur_troop.fuel_max = 0;  // the fuel that comes back is not taken again
  vk::troop_refuel();
  EXPECT_EQ(+vk::side_table[1].fuel, 500000);
}

TEST(Clock, AddsAnyNumberOfMinutesWithinTheDay) {
  struct {
    int h, m, n, want_h, want_m;
  } cases[] = {
      {23, 50, 90, 1, 20},
      {6, 0, 0, 6, 0},
      {10, 30, 30, 11, 0},
      {0, 0, 1440 * 3 + 61, 1, 1},
      {5, 10, -20, 4, 50},
      {0, 5, -10, 23, 55},
      {12, 0, 100000, 12 + 100000 / 60 % 24 - 24 * ((12 + 100000 / 60 % 24) / 24), 100000 % 60}};
  for (const auto& c : cases) {
    uint8_t h = static_cast<uint8_t>(c.h), m = static_cast<uint8_t>(c.m);
    vk::clock_add_minutes(&h, &m, c.n);
    EXPECT_EQ(h, c.want_h) << c.h << ":" << c.m << " + " << c.n;
    EXPECT_EQ(m, c.want_m) << c.h << ":" << c.m << " + " << c.n;
  }
}

class Pictures : public Installation {};

TEST_F(Pictures, PicturesLoadInTheirPlacementSizesAndTheCacheDropsTheOldest) {
  int w = 0, h = 0;
  EXPECT_EQ(vk::plane_pic_load(1, 0, &w, &h), -1);
  int at1 = vk::plane_pic_load(1, 1, &w, &h);
  EXPECT_EQ(at1, 0);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 31);
  EXPECT_EQ(vk::plane_pic_load(1, 201, &w, &h), 1024);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(vk::plane_pic_load(1, 1, &w, &h), 0);  // from the cache
  // 60 entries at most: loading 60 more pictures drops picture 1.
  int loaded = 0;
  for (int n = 2; n <= 190 && loaded < 60; ++n)
    if (vk::plane_pic_load(1, n, &w, &h) >= 0) ++loaded;
  ASSERT_EQ(loaded, 60);
  for (const vk::pict_dir_rec& d : vk::pict_dir) EXPECT_NE(d.key, 301);
  int used = 0;
  for (const vk::pict_dir_rec& d : vk::pict_dir) used += d.size;
  EXPECT_LE(used, vk::PICT_CACHE_SIZE);
}

TEST_F(Pictures, ADamagedIndexIsNeverFollowed) {
  const uint16_t past_end[2] = {60000, 4};  // blocks far behind the end of the archive
  patch_file("DATA2/SHILET.VKD", 64 + 4 * 4, past_end, sizeof(past_end));
  const uint16_t too_big[2] = {6, 97};  // 24,832 bytes: more than the cache holds
  patch_file("DATA2/SHILET.VKD", 64 + 4 * 5, too_big, sizeof(too_big));
  int w = 0, h = 0;
  EXPECT_EQ(vk::plane_pic_load(1, 5, &w, &h), -1);
  EXPECT_EQ(vk::plane_pic_load(1, 6, &w, &h), -1);
  EXPECT_GE(vk::plane_pic_load(1, 7, &w, &h), 0);
}

// A damaged picture archive is named in the data-file message whenever a picture of it is asked
// for; an entry of zeros is a type without a picture and says nothing.
TEST_F(Pictures, ADamagedArchiveIsNamed) {
  enum class Damage { PAST_END, TOO_BIG, HEADER, CUT_IN_INDEX, EMPTY, FOLDER, MISSING, NO_PICTURE };
  struct Case {
    const char* what;
    Damage damage;
    const char* said;  // the box, or nullptr for none
  };
  const Case cases[] = {
      {"entry past the end", Damage::PAST_END, "ファイルDATA2/SHILET.VKDが壊れています"},
      {"entry larger than the cache", Damage::TOO_BIG, "ファイルDATA2/SHILET.VKDが壊れています"},
      {"picture larger than its blocks", Damage::HEADER, "ファイルDATA2/SHILET.VKDが壊れています"},
      {"cut inside the index", Damage::CUT_IN_INDEX, "ファイルDATA2/SHILET.VKDが壊れています"},
      {"empty", Damage::EMPTY, "ファイルDATA2/SHILET.VKDが壊れています"},
      {"a folder", Damage::FOLDER, "ファイルDATA2/SHILET.VKDが壊れています"},
      {"missing", Damage::MISSING, "ファイルDATA2/SHILET.VKDがありません"},
      {"entry of zeros", Damage::NO_PICTURE, nullptr},
  };
  const std::string file = dir + "DATA2/SHILET.VKD";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = 5;
    const long entry_at = 64 + 4 * (n - 1);
    switch (c.damage) {
      case Damage::PAST_END: {
        const uint16_t e[2] = {60000, 4};
        patch_file("DATA2/SHILET.VKD", entry_at, e, sizeof(e));
        break;
      }
      case Damage::TOO_BIG: {
        const uint16_t e[2] = {6, 97};
        patch_file("DATA2/SHILET.VKD", entry_at, e, sizeof(e));
        break;
      }
      case Damage::HEADER: {
        uint16_t e[2];
        std::memcpy(e, read_file("DATA2/SHILET.VKD").data() + entry_at, sizeof(e));
        const uint16_t huge[2] = {200, 200};  // width and height
        patch_file("DATA2/SHILET.VKD", (e[0] - 1L) * 256 + 16, huge, sizeof(huge));
        break;
      }
      case Damage::CUT_IN_INDEX: std::filesystem::resize_file(file, entry_at + 2); break;
      case Damage::EMPTY: std::filesystem::resize_file(file, 0); break;
      case Damage::FOLDER:
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        break;
      case Damage::MISSING: std::filesystem::remove(file); break;
      case Damage::NO_PICTURE: {
        const uint16_t e[2] = {0, 0};
        patch_file("DATA2/SHILET.VKD", entry_at, e, sizeof(e));
        break;
      }
    }
    vk::pict_cache_clear();
    backend->clear_boxes();
    int w = 0, h = 0;
    EXPECT_EQ(vk::plane_pic_load(1, n, &w, &h), -1);
    if (c.said) {
      ASSERT_EQ(backend->boxes().size(), 1u);
      EXPECT_EQ(backend->boxes()[0].text, c.said);
    } else {
      EXPECT_TRUE(backend->boxes().empty());
    }
    std::filesystem::remove_all(file);
    restore_files();
    vk::pict_cache_clear();
    EXPECT_GE(vk::plane_pic_load(1, n, &w, &h), 0) << "mended, the picture loads";
  }
}

class HrDat : public Installation {};

TEST_F(HrDat, TheKitsFileLoadsAndADamagedOneIsReplacedByTheBuiltTable) {
  EXPECT_EQ(vk::hr_dat_load(), 1);
  EXPECT_EQ(vk::hr_pairs_within(16), 816);
  const uint8_t bad[2] = {0xF0, 0x7F};  // the odd-row list far outside the file
  patch_file("vlk_exData/hr_dat.bin", 4, bad, 2);
  EXPECT_EQ(vk::hr_dat_load(), 0);
  EXPECT_EQ(vk::hr_pairs_within(16), 816);
  EXPECT_EQ(vk::hr_pairs_within(40), 816);  // radius capped at 16
  EXPECT_STRNE(vk::hr_dat_refusal, "");
  std::strcpy(vk::data_dir, "/nonexistent/");
  EXPECT_EQ(vk::hr_dat_load(), 0);
  EXPECT_EQ(vk::hr_pairs_within(1), 6);
}

// A file in the right layout whose rings are not the hex geometry's is refused with its reason:
// one hex swapped in a ring, and a ring list cut short with its index to match.
TEST_F(HrDat, AWellFormedFileWithOtherRingsIsRefused) {
  uint8_t built[vk::HR_DAT_SIZE];
  vk::hr_dat_build(built);
  const uint8_t swapped[2] = {built[40 + 3], built[40 + 2]};
  patch_file("vlk_exData/hr_dat.bin", 40 + 2, swapped, 2);
  EXPECT_EQ(vk::hr_dat_check(built, vk::HR_DAT_SIZE), nullptr);
  EXPECT_EQ(vk::hr_dat_load(), 0);
  EXPECT_STREQ(vk::hr_dat_refusal, "rings other than the hex geometry gives");
  EXPECT_EQ(std::memcmp(vk::hr_dat, built, vk::HR_DAT_SIZE), 0);  // the built table serves
  restore_files();
  EXPECT_EQ(vk::hr_dat_load(), 1);
  EXPECT_STREQ(vk::hr_dat_refusal, "");
}

TEST_F(HrDat, BaseTypesComeFromTheStartUpTableOrTheFileReportedOnce) {
  vk::base_type_load(1);
  EXPECT_EQ(vk::base_type_cur_id, 1);
  EXPECT_EQ(vk::base_type_cur.bclass, vk::BASE_GUN);
  vk::base_type_load(32);  // outside the file: nothing
  EXPECT_EQ(vk::base_type_cur_id, 1);
  std::strcpy(vk::data_dir, "/nonexistent/");
  vk::base_type_load(2);
  vk::base_type_load(3);
  EXPECT_EQ(vk::base_type_cur_id, 1);
  EXPECT_LE(backend->boxes().size(), 1u) << "the retries tell of the missing file once a run";
  // Once the title menus have read the whole table, no file is needed at all.
  vk::base_type_table[2].bclass = vk::BASE_GUN;
  vk::base_type_table[2].count = 7;
  vk::base_type_table_loaded = true;
  vk::base_type_load(2);
  vk::base_type_table_loaded = false;
  EXPECT_EQ(vk::base_type_cur_id, 2);
  EXPECT_EQ(vk::base_type_cur.count, 7);
}

}  // namespace
