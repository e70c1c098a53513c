// The map set-up: the town scan, the side checks, the clock, the bases of every side, the
// aircraft summary of the era, and every map of the data kit set up on the headless backend.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/plane_list.h"
#include "flow/save_files.h"
#include "platform/sjis.h"
#include "world_fixture.h"

namespace {

using flowtest::file_bytes;
using flowtest::run_step;
using flowtest::WorldTest;

// Map indices are y * 64 + x, so these are hexes (10, 10) and (50, 50), the spots of the two
// deploy records below.
constexpr int AIRPORT_1 = 10 * 64 + 10;
constexpr int AIRPORT_2 = 50 * 64 + 50;

// A scenario as a loader leaves it: two sides with stock, an airport each with one troop to
// deploy, on plain terrain.
void scenario_make() {
  vk::world_tables_clear();
  std::memset(vk::deploy_table, 0, sizeof(vk::deploy_table));
  std::memset(vk::base_spot_table, 0, sizeof(vk::base_spot_table));
  vk::map_header& h = vk::map_hdr;
  h.tag[0] = 'V';
  h.start_year = 41;
  h.start_month = 3;
  h.start_day = 5;
  h.period = 30;
  h.hour = 17;
  h.day_count = 9;
  for (int s = 0; s < 2; ++s) {
    vk::side_rec& side = vk::side_table[s];
    side.nation = static_cast<uint8_t>(s + 1);
    side.troop_first = static_cast<uint8_t>(s * 20);
    side.troop_max = 20;
    side.materials = 100000;
    side.stock[0] = vk::stock_rec{static_cast<uint8_t>(1 + 40 * s), 10, 0};
    side.town_count[vk::TOWN_AIRPORT] = 1;
  }
  std::memset(vk::terrain_map, 1, sizeof(vk::terrain_map));
  // A town code is 24 + 8 * owner + kind, as the scan test reads it back, so the two airports have
  // owners 1 and 2.
  vk::terrain_map[AIRPORT_1] = 24 + 8 + vk::TOWN_AIRPORT;
  vk::terrain_map[AIRPORT_2] = 24 + 16 + vk::TOWN_AIRPORT;
  vk::deploy_table[0] = vk::deploy_rec{1, 1, 3, 0, 10, 10};
  vk::deploy_table[1] = vk::deploy_rec{41, 2, 3, 0, 50, 50};
  flowtest::base_types_make();
}

// The set-up went past the side checks (the automatic deployment may still refuse the sides).
bool sides_accepted() {
  // A null message is success; the one other message accepted is the one set by the deployment
  // step, which runs after the side checks.
  return vk::map_init_message == nullptr ||
         std::string(vk::map_init_message) == "配備データにエラーがありました";
}

int16_t init() {
  return run_step([] { return vk::map_data_init(); });
}

class MapInitTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (const char* f : {"DATA2/UNIT1.VKD", "DATA2/UNIT2.VKD"})
      if (!std::filesystem::exists(path(f))) flowtest::unit_file_write(path(f), f + 6);
    // Forgets the era read so far, so each test's first build reads a file and plane_list_reads
    // counts from this point.
    vk::plane_list_clear();
  }
};

TEST_F(MapInitTest, TownScanStopsAtCodeZeroAndHoldsAtMost255Buildings) {
  scenario_make();
  // Hex 0 holds code 0, so the scan ends at once and the city at hex 100 is never listed, yet the
  // scan still succeeds.
  vk::terrain_map[0] = 0;
  vk::terrain_map[100] = 24 + 8 + vk::TOWN_CITY;
  ASSERT_TRUE(vk::town_scan());
  EXPECT_EQ(vk::town_table[0].code, 0) << "a first hex of code 0 leaves the list empty";

  // Bits 6-7 are linear features; buildings count by the low six bits. With the two airports
  // of the scenario, 255 buildings.
  scenario_make();
  // Every 16th hex up to 4032 carries a building with bit 6 set; neither airport hex (650, 3250)
  // is a multiple of 16, so 253 + 2 = 255 buildings.
  for (int i = 0; i < 253; ++i) vk::terrain_map[i * 16] = 0x40 | (24 + 8 * (i % 5) + i % 8);
  ASSERT_TRUE(vk::town_scan());
  // Records follow map order, so record 254 is hex 252 * 16 = 4032, past both airports: code 24 +
  // 16 + 4 = 44 with bit 6 dropped, owner 2, x 0, y 63.
  const vk::town_rec& last = vk::town_table[254];
  EXPECT_EQ(last.code, 24 + 8 * (252 % 5) + 252 % 8);
  EXPECT_EQ(last.owner, 252 % 5);
  EXPECT_EQ(last.x, (252 * 16) % 64);
  EXPECT_EQ(last.y, (252 * 16) / 64);
  EXPECT_EQ(last.strength, vk::town_strength_max[252 % 8]);
  EXPECT_EQ(vk::town_table[255].code, 0) << "the 256th record ends the list";
  init();
  EXPECT_TRUE(sides_accepted()) << vk::map_init_message;

  // Code 24 at the last hex is a 256th building: the scan fails, keeps record 255 as the
  // terminator, and the whole set-up refuses the map.
  vk::terrain_map[4095] = 24;
  EXPECT_FALSE(vk::town_scan());
  EXPECT_EQ(vk::town_table[255].code, 0);
  EXPECT_EQ(init(), -1);
  EXPECT_STREQ(vk::map_init_message, "建物データオーバー！");
}

TEST_F(MapInitTest, SideChecks) {
  struct Case {
    const char* what;
    void (*change)();
    const char* message;  // null: the set-up succeeds
  };
  // Only the first side in play is checked for stock, and fewer than two sides in play is refused;
  // in the third case side 1 becomes the first side in play and has no stock.
  const Case cases[] = {
      {"first side without stock", [] { vk::side_table[0].stock[0].type = 0; },
       "使用機種データエラー"},
      {"a later side without stock is not refused", [] { vk::side_table[1].stock[0].type = 0; },
       nullptr},
      {"first side not in play, the next without stock",
       [] {
         vk::side_table[0].nation = 0;
         vk::side_table[2].nation = 3;
         vk::side_table[2].stock[0].type = 0;
         vk::side_table[1].stock[0].type = 0;
       },
       "使用機種データエラー"},
      {"one side in play", [] { vk::side_table[1].nation = 0; }, "陣営数が少ない"},
      {"two sides in play of four", [] { vk::side_table[3].nation = 6; }, nullptr},
  };
  for (const Case& c : cases) {
    scenario_make();
    c.change();
    int16_t r = init();
    if (c.message) {
      EXPECT_EQ(r, -1) << c.what;
      EXPECT_STREQ(vk::map_init_message, c.message) << c.what;
    } else {
      EXPECT_TRUE(sides_accepted()) << c.what << ": " << vk::map_init_message;
    }
  }
}

TEST_F(MapInitTest, ClockWeatherValuesAndClearedTables) {
  scenario_make();
  vk::terrain_map[200] = 24 + 8 + vk::TOWN_BIG_CITY;
  vk::side_table[0].town_count[vk::TOWN_BIG_CITY] = 2;
  vk::side_table[0].town_count[vk::TOWN_AIRPORT] = 3;
  vk::side_table[2].town_count[vk::TOWN_CITY] = 4;  // not in play
  vk::troop_table[3].side = 1;
  vk::missile_table[0].side = 2;
  vk::war_history[5][1].lost = 7;
  vk::hex_flags[10] = vk::HEX_CLOUD;
  ASSERT_EQ(init(), 0);
  const vk::map_header& h = vk::map_hdr;
  EXPECT_EQ(h.year, 41);
  EXPECT_EQ(h.month, 3);
  EXPECT_EQ(h.day, 5);
  // The clock starts from the start date at 6:00 on day count 0, whatever hour and day count the
  // loaded header held (17 and 9 here).
  EXPECT_EQ(h.hour, 6);
  EXPECT_EQ(h.minute, 0);
  EXPECT_EQ(h.day_count, 0);
  EXPECT_LT(h.weather, 4);
  EXPECT_EQ(h.weather, h.weather_next);
  // The start value is weighted from the side's town counts, not from the map: 2 big cities at 50
  // and 3 airports at 5 give 115.
  EXPECT_EQ(vk::side_table[0].town_value_start, 2 * 50 + 3 * 5);
  EXPECT_EQ(vk::side_table[0].town_value, 2 * 50 + 3 * 5);
  EXPECT_EQ(vk::side_table[2].town_value_start, 0);
  EXPECT_EQ(vk::troop_table[3].side, 0);
  EXPECT_EQ(vk::missile_table[0].side, 0);
  EXPECT_EQ(vk::war_history[5][1].lost, 0);
  EXPECT_EQ(vk::hex_flags[10], 0);
  EXPECT_EQ(vk::town_table[0].code, 24 + 8);

  vk::side_table[0].fuel = 400000;
  vk::side_table[0].stock[0].count = 10;
  vk::side_table[0].stock[1] = vk::stock_rec{2, 5, 0};
  vk::side_table[0].stock[5] = vk::stock_rec{3, 7, 0};  // every entry counts
  vk::side_stats_init();
  // The war-history row instead values the side's towns scanned on the map, and sums reserves over
  // every stock entry: 10 + 5 + 7 = 22.
  EXPECT_EQ(vk::war_history[0][0].town_value, 250 + 200) << "the big city and the airport";
  EXPECT_EQ(vk::war_history[0][0].reserve, 22);
  EXPECT_EQ(vk::war_history[0][0].fuel, 32767) << "the 16-bit row holds at most 32767";
}

TEST_F(MapInitTest, BasesFromPlacesThenUnplacedWithNamesAndLabels) {
  scenario_make();
  // Side 1 gets three class-1 bases and one class-2 base, side 2 eight class-1 bases; the spots
  // are {side, class, x, y}.
  vk::side_table[0].base_count[0] = 3;
  vk::side_table[0].base_count[1] = 1;
  vk::side_table[1].base_count[0] = 8;
  vk::base_spot_table[0] = vk::base_spot_rec{1, 1, 10, 11};
  vk::base_spot_table[1] = vk::base_spot_rec{2, 1, 40, 41};
  vk::base_spot_table[2] = vk::base_spot_rec{1, 2, 12, 13};
  vk::base_spot_table[3] = vk::base_spot_rec{1, 1, 14, 15};
  vk::bases_setup();
  const vk::base_rec* b = vk::base_table;
  // Bases are made side by side and class by class, each taking its side's spots of that class in
  // table order: side 1 class 1 gets (10, 11) and (14, 15).
  EXPECT_EQ(b[0].x, 10);
  EXPECT_EQ(b[1].x, 14);
  EXPECT_EQ(b[2].x, -1) << "more bases than places: the rest unplaced";
  EXPECT_EQ(b[2].y, -1);
  EXPECT_EQ(b[3].bclass, 2);
  EXPECT_EQ(b[3].x, 12);
  // Side 2's eight bases follow at indices 4 to 11, the first on its only spot (40, 41); index 12
  // stays empty.
  EXPECT_EQ(b[4].side, 2);
  EXPECT_EQ(b[4].x, 40);
  EXPECT_EQ(b[11].side, 2);
  EXPECT_EQ(b[12].side, 0);
  EXPECT_NE(vk::hex_flags[vk::map_index(10, 11)] & vk::HEX_BASE, 0);
  EXPECT_EQ(vk::hex_flags[vk::map_index(40, 40)] & vk::HEX_BASE, 0);
  EXPECT_EQ(b[0].seen, 1);
  EXPECT_EQ(b[4].seen, 2);
  EXPECT_EQ(b[0].hp, 4 * 20);
  EXPECT_EQ(b[0].aa_range, 1) << "the mount cannot hit the ground";
  EXPECT_EQ(b[0].mounts[0].ammo, 50);
  EXPECT_EQ(b[0].ammo_full[0], 50);
  EXPECT_EQ(b[0].order_a, 255);
  EXPECT_EQ(b[0].order_b, 255);
  // Names number bases by table index plus one, not per side: b[9] is side 2's sixth base yet is
  // named 10, with label "10TY".
  EXPECT_EQ(std::string(b[2].name), std::string("第") + "3Type1");
  EXPECT_EQ(std::string(b[2].label, 4), "03TY");
  EXPECT_EQ(std::string(b[9].name), std::string("第") + "10Type1");
  EXPECT_EQ(std::string(b[9].label, 4), "10TY");

  // A table of 100 is the end: no base is made beyond it.
  scenario_make();
  // 90 + 90 bases ask for 180 entries; side 1 takes indices 0 to 89 and side 2 the last ten, up to
  // index 99.
  vk::side_table[0].base_count[0] = 90;
  vk::side_table[1].base_count[0] = 90;
  vk::bases_setup();
  EXPECT_EQ(vk::base_table[99].side, 2);
}

TEST_F(MapInitTest, BaseTypeIsTheLatestAvailable) {
  flowtest::base_types_make();
  vk::base_type_table[5] = vk::base_type_table[0];
  vk::base_type_table[5].year[1] = 40;  // germany from 1940
  vk::base_type_table[6] = vk::base_type_table[5];
  vk::base_type_table[7] = vk::base_type_table[5];
  vk::base_type_table[7].count = 0;  // not usable
  vk::base_type_table[8] = vk::base_type_table[0];
  vk::base_type_table[8].year[1] = 45;
  // The pick keeps the usable type with the latest year not after the given one: at 44, types 5
  // and 6 (1940) tie and 6 wins, and 7 is skipped; at 45, type 8.
  EXPECT_EQ(vk::base_type_pick(2, 44, 1), 6) << "a later index wins a tie";
  EXPECT_EQ(vk::base_type_pick(2, 45, 1), 8);
  EXPECT_EQ(vk::base_type_pick(2, 39, 1), 0);
  EXPECT_EQ(vk::base_type_pick(2, 29, 1), -1);
  EXPECT_EQ(vk::base_type_pick(0, 50, 1), -1);
  EXPECT_EQ(vk::base_type_pick(7, 50, 1), -1);
  EXPECT_EQ(vk::base_type_pick(2, 50, 5), -1);
}

TEST_F(MapInitTest, EraOfTheStartYearAndNoRereadForTheSameEra) {
  scenario_make();
  vk::map_hdr.start_year = 59;
  ASSERT_EQ(vk::plane_list_build(), 0);
  EXPECT_EQ(vk::opt_block.era, 0);
  EXPECT_EQ(vk::plane_list_reads, 1);
  std::string era0(vk::plane_list[0].name, 16);
  ASSERT_EQ(vk::plane_list_build(), 0);
  EXPECT_EQ(vk::plane_list_reads, 1) << "the same era is not read again";

  vk::map_hdr.start_year = 60;
  ASSERT_EQ(vk::plane_list_build(), 0);
  EXPECT_EQ(vk::opt_block.era, 1);
  EXPECT_EQ(vk::plane_list_reads, 2);
  std::string era1(vk::plane_list[0].name, 16);
  EXPECT_NE(era0, era1) << "UNIT1.VKD before 1960, UNIT2.VKD from 1960";
  // Names begin with the file name only when SetUp wrote the files; an installed data kit keeps
  // its own names.
  if (era0.rfind("UNIT", 0) == 0) {  // the files written by this test
    EXPECT_EQ(era0.substr(0, 9), "UNIT1.VKD");
    EXPECT_EQ(era1.substr(0, 9), "UNIT2.VKD");
    EXPECT_EQ(vk::plane_list[0].planes, 12);
    EXPECT_EQ(vk::plane_list[0].nation, 1);
    EXPECT_EQ(vk::plane_list[0].cost, 40);
    EXPECT_EQ(vk::plane_list[1].planes, 0);
  }

  // A missing file fails, and the next build tries again.
  std::filesystem::rename(path("DATA2/UNIT1.VKD"), path("DATA2/UNIT1.bak"));
  vk::map_hdr.start_year = 41;
  // With UNIT1.VKD gone, both the build and the set-up fail; the failed read does not count, and
  // era 0 differs from the era 1 built last, so restoring the file gives the third read.
  EXPECT_EQ(vk::plane_list_build(), -1);
  EXPECT_EQ(init(), -1);
  std::filesystem::rename(path("DATA2/UNIT1.bak"), path("DATA2/UNIT1.VKD"));
  EXPECT_EQ(vk::plane_list_build(), 0);
  EXPECT_EQ(vk::plane_list_reads, 3);
}

// A damaged aircraft-type file is named when a map of its era is set up: the set-up fails with
// the data-file message, for either era, and the next set-up reads the file again.
TEST_F(MapInitTest, DamagedAircraftFileOfTheMapsEraIsNamed) {
  const size_t whole = sizeof(vk::plane_rec) * vk::PLANE_TYPES;
  enum class Damage { EMPTY, HALF, ZEROS, RANDOM, FOLDER };
  struct Case {
    const char* what;
    const char* file;
    int year;
    Damage damage;
  };
  // The years pick the era whose file is damaged: 60 and 75 for UNIT2.VKD, 41 and 59 for
  // UNIT1.VKD.
  const Case cases[] = {
      {"empty", "UNIT2.VKD", 60, Damage::EMPTY},     {"half", "UNIT2.VKD", 75, Damage::HALF},
      {"zeros", "UNIT2.VKD", 60, Damage::ZEROS},     {"random", "UNIT2.VKD", 60, Damage::RANDOM},
      {"a folder", "UNIT2.VKD", 60, Damage::FOLDER}, {"half", "UNIT1.VKD", 41, Damage::HALF},
      {"random", "UNIT1.VKD", 59, Damage::RANDOM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.what);
    const std::string file = path(std::string("DATA2/") + c.file);
    const std::vector<uint8_t> good = file_bytes(file);
    // A well-formed file is exactly PLANE_TYPES records, so each damage is measured against a
    // known-good copy.
    ASSERT_EQ(good.size(), whole);
    std::filesystem::remove(file);
    std::vector<uint8_t> bytes = good;
    uint32_t r = 12345;
    switch (c.damage) {
      case Damage::EMPTY: bytes.clear(); break;
      case Damage::HALF: bytes.resize(whole / 2); break;
      case Damage::ZEROS: std::fill(bytes.begin(), bytes.end(), 0); break;
      case Damage::RANDOM:
        // A fixed-seed linear congruential sequence gives the same bytes on every run; each byte
        // takes bits 16 to 23 of the new state.
        for (uint8_t& b : bytes) b = static_cast<uint8_t>((r = r * 1103515245 + 12345) >> 16);
        break;
      case Damage::FOLDER: break;
    }
    if (c.damage == Damage::FOLDER)
      std::filesystem::create_directory(file);
    else
      flowtest::file_write(file, bytes);
    scenario_make();
    vk::map_hdr.start_year = static_cast<uint8_t>(c.year);
    vk::plane_list_clear();  // as in a new run: the era's file is read at the first map
    game().backend().clear_boxes();
    testing::internal::CaptureStdout();
    EXPECT_EQ(init(), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string said = std::string("DATA2/") + c.file + " ファイルが壊れています";
    // The message is kept in Shift JIS; stdout gets its UTF-8 conversion while the box gets the
    // raw text.
    EXPECT_NE(out.find(vk::platform::sjis_to_utf8(said.c_str())), std::string::npos) << out;
    const auto& boxes = game().backend().boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, said);
    // Mended, the same map sets up.
    std::filesystem::remove_all(file);
    flowtest::file_write(file, good);
    scenario_make();
    vk::map_hdr.start_year = static_cast<uint8_t>(c.year);
    EXPECT_EQ(init(), 0);
  }
}

// Every map of the data kit: offered, previewed, filled in and set up.
TEST_F(WorldTest, EveryMapOfTheDataKitSetsUp) {
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_MAP), 8);
  if (!std::filesystem::exists(path("DATA2/UNIT1.VKD")))
    GTEST_SKIP() << "the installation has no aircraft data yet";
  std::vector<uint8_t> bases = file_bytes(path("DATA2/BASE.VKD"));
  // BASE.VKD replaces the fixture's base types only when its size matches the table exactly.
  if (bases.size() == sizeof(vk::base_type_table))
    std::memcpy(vk::base_type_table, bases.data(), bases.size());
  for (int i = 0; i < vk::file_numbers_count; ++i) {
    SCOPED_TRACE("MAP_" + std::to_string(vk::file_numbers[i]));
    // Row i of the found list is taken as map file_numbers[i], then set up as a loaded scenario.
    ASSERT_EQ(vk::scenario_file_take(0, i), 0);
    ASSERT_EQ(init(), 0) << (vk::map_init_message ? vk::map_init_message : "");
    int towns = 0;
    while (towns < vk::TOWN_COUNT && vk::town_table[towns].code) ++towns;
    EXPECT_GT(towns, 10);
    for (int s = 0; s < vk::SIDE_COUNT; ++s)
      if (vk::side_table[s].nation) {
        EXPECT_GT(vk::side_table[s].town_value_start, 0);
      }
    // Every stock type of a side is a type of the era's file.
    for (int s = 0; s < vk::SIDE_COUNT; ++s)
      for (const vk::stock_rec& st : vk::side_table[s].stock)
        if (st.type) {
          // plane_list is indexed by type minus one; a type whose entry has no planes is not in
          // the era's file.
          EXPECT_NE(vk::plane_list[st.type - 1].planes, 0) << "type " << int(st.type);
        }
  }
}

// The maps the data kit compiled keep their sources' records.
TEST_F(WorldTest, CompiledMapsAndTheSingleMapTable) {
  std::vector<uint8_t> table = file_bytes(path("MAP/CAMP09.VKT"));
  // Bytes 256 onward list the map numbers 1 to 8 in order, and the byte after them is 0, which
  // ends the list.
  ASSERT_GE(table.size(), 356u);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(table[256 + n - 1], n);
    static vk::map_file_image m;
    ASSERT_EQ(vk::map_file_read(n, m, nullptr), 0) << n;
    EXPECT_NE(m.hdr.tag[0], 0);
    EXPECT_EQ(m.hdr.camp, 0);
    EXPECT_GE(m.hdr.period, 1);
    int sides = 0, deploys = 0;
    for (const vk::side_rec& s : m.hdr.sides) sides += s.nation != 0;
    for (const vk::deploy_rec& d : m.deploy) deploys += d.type != 0;
    EXPECT_GE(sides, 2);
    EXPECT_GT(deploys, 0);
    for (uint8_t t : m.terrain) EXPECT_NE(t & 0x3F, 0);
  }
  EXPECT_EQ(table[256 + 8], 0);

  // The scenario load reads the chosen map again; a damaged one leaves the world alone.
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_MAP), 8);
  ASSERT_EQ(vk::scenario_file_take(0, 2), 0);
  EXPECT_EQ(vk::map_hdr.map_no, 3);
  EXPECT_NE(vk::deploy_table[0].type, 0);
  std::vector<uint8_t> map = file_bytes(path("MAP/MAP_02.VKM"));
  // Deploy record 0's x becomes 64, one past the last column of a 64-wide map, so MAP_02, row 1,
  // fails to load.
  map[offsetof(vk::map_file_image, deploy) + offsetof(vk::deploy_rec, x)] = 64;
  flowtest::file_write(path("MAP/MAP_02.VKM"), map);
  testing::internal::CaptureStdout();
  EXPECT_EQ(vk::scenario_file_take(0, 1), -1);
  // The terminal reads UTF-8, one line for each message.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            vk::platform::sjis_to_utf8("マップえらー") + "\n");
  EXPECT_EQ(vk::map_hdr.map_no, 3);
  EXPECT_EQ(vk::scenario_file_take(0, 8), -1) << "a row beyond the list is no map";
}

}  // namespace
