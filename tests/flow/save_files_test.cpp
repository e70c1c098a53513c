// The file forms: names, a save-load-save round trip of every form giving the same bytes, and
// damaged, short and long files refused with the world left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "flow/game_files.h"
#include "flow/map_init.h"
#include "flow/save_files.h"
#include "world/world_invariants.h"
#include "world_fixture.h"

namespace {

using flowtest::file_bytes;
using flowtest::file_write;
using flowtest::run_step;
using flowtest::sample_world_make;
using flowtest::world_bytes;
using flowtest::WorldTest;

std::string name_of(int number, int kind) {
  char name[vk::FILE_NAME_LEN];
  vk::file_name_make(3, number, kind, name);
  return name;
}

int16_t load(int number, int kind) {
  EXPECT_GE(vk::file_numbers_find(kind), 0);
  int position = -1;
  for (int i = 0; i < vk::file_numbers_count; ++i)
    if (vk::file_numbers[i] == number) position = i;
  uint32_t stamp = 0;
  return run_step([&] { return vk::game_data_load(0, position, kind, &stamp); });
}

vk::camp_roster sample_roster(uint8_t side) {
  vk::camp_roster r;
  std::memset(&r, 0, sizeof(r));
  std::strcpy(r.title, "Campaign");
  r.side = side;
  r.camp = 2;
  r.map_no = 1;
  r.nation = 4;
  r.fuel = 120000;
  r.stock[0] = vk::roster_stock_rec{1, 2, 30, 0};
  std::strcpy(r.units[0].name, "unit");
  r.units[0].type = 1;
  r.units[0].planes = 12;
  r.units[0].troop_no = 1;
  r.units[0].sorties = 7;
  return r;
}

class SaveFilesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Blank aircraft files serve the aircraft summary when the kit has none.
    for (const char* f : {"DATA2/UNIT1.VKD", "DATA2/UNIT2.VKD"})
      if (!std::filesystem::exists(path(f))) flowtest::unit_file_write(path(f), "Test");
  }
};

TEST(FileNames, EveryKindAndTwoDigits) {
  EXPECT_EQ(name_of(7, vk::FILE_MAP), "D:MAP/MAP_07.VKM");
  EXPECT_EQ(name_of(10, vk::FILE_GAME), "D:NEXT/GAME10.VKM");
  EXPECT_EQ(name_of(1, vk::FILE_CAMP), "D:NEXT/CAMP01.VKM");
  EXPECT_EQ(name_of(9, vk::FILE_SCRIPT), "D:MAP/CAMP09.VKT");
  EXPECT_EQ(name_of(99, vk::FILE_MAP), "D:MAP/MAP_99.VKM");
}

TEST_F(SaveFilesTest, SavedGameRoundTripIsByteIdentical) {
  sample_world_make();
  EXPECT_TRUE(vk::world_invariants_check().empty());
  ASSERT_EQ(vk::game_save_write(0, 3), 0);
  std::vector<uint8_t> first = file_bytes(path("NEXT/GAME03.VKM"));
  ASSERT_EQ(first.size(), 63264u);
  EXPECT_EQ(std::string(first.begin(), first.begin() + 8), "VLK_GAME");
  std::vector<uint8_t> world = world_bytes();

  vk::world_tables_clear();
  vk::opt_block.player_side = 0;
  ASSERT_EQ(load(3, vk::FILE_GAME), 0);
  EXPECT_EQ(world_bytes(), world) << "all eight tables come back byte for byte";
  EXPECT_EQ(vk::opt_block.player_side, 1);
  ASSERT_EQ(vk::game_save_write(0, 3), 0);
  EXPECT_EQ(file_bytes(path("NEXT/GAME03.VKM")), first);
}

TEST_F(SaveFilesTest, FullCampaignSaveRoundTripAndCarryOver) {
  sample_world_make();
  vk::camp_roster roster = sample_roster(1);
  ASSERT_EQ(vk::camp_save_write(0, 2, roster), 0);
  std::vector<uint8_t> first = file_bytes(path("NEXT/CAMP02.VKM"));
  ASSERT_EQ(first.size(), 66336u);
  std::vector<uint8_t> world = world_bytes();

  vk::world_tables_clear();
  std::filesystem::remove(path("NEXT/TEMP.VKM"));
  ASSERT_EQ(load(2, vk::FILE_CAMP), 0);
  EXPECT_EQ(world_bytes(), world);
  EXPECT_EQ(std::memcmp(&vk::roster_temp, &roster, sizeof(roster)), 0);
  // The roster is carried over in the short TEMP.VKM.
  std::vector<uint8_t> temp = file_bytes(path("NEXT/TEMP.VKM"));
  ASSERT_EQ(temp.size(), 3072u);
  EXPECT_EQ(std::memcmp(temp.data(), &roster, sizeof(roster)), 0);
  ASSERT_EQ(vk::camp_save_write(0, 2, vk::roster_temp), 0);
  EXPECT_EQ(file_bytes(path("NEXT/CAMP02.VKM")), first);
}

TEST_F(SaveFilesTest, BetweenMapsFormIsNeverLoadedAsAGame) {
  sample_world_make();
  vk::camp_roster roster = sample_roster(0);
  for (int i = 0; i < 3; ++i) vk::deploy_table[i] = vk::deploy_rec{1, 1, 3, 0, 10, 10};
  ASSERT_EQ(vk::camp_next_write(0, 4, roster, vk::map_hdr, vk::terrain_map, vk::deploy_table), 0);
  std::vector<uint8_t> first = file_bytes(path("NEXT/CAMP04.VKM"));
  ASSERT_EQ(first.size(), 9152u);

  static vk::camp_full_image full;
  static vk::camp_next_image next;
  ASSERT_EQ(vk::camp_file_read(4, full, next, nullptr), vk::CAMP_FORM_NEXT);
  ASSERT_EQ(vk::camp_next_write(0, 4, next.roster, next.hdr, next.terrain, next.deploy), 0);
  EXPECT_EQ(file_bytes(path("NEXT/CAMP04.VKM")), first);

  std::vector<uint8_t> world = world_bytes();
  EXPECT_EQ(load(4, vk::FILE_CAMP), 1);
  EXPECT_EQ(world_bytes(), world) << "the between-maps form changes no world table";
  EXPECT_EQ(vk::roster_temp.side, 0);
}

TEST_F(SaveFilesTest, CarryOverFileInBothLengths) {
  sample_world_make();
  static vk::camp_next_image next;
  vk::camp_roster roster = sample_roster(1);
  ASSERT_EQ(vk::roster_file_write(roster), 0);
  std::vector<uint8_t> first = file_bytes(path("NEXT/TEMP.VKM"));
  ASSERT_EQ(vk::temp_file_read(next), vk::CAMP_FORM_ROSTER);
  ASSERT_EQ(vk::roster_file_write(next.roster), 0);
  EXPECT_EQ(file_bytes(path("NEXT/TEMP.VKM")), first);

  roster.side = 0;
  ASSERT_EQ(vk::camp_next_write(0, 0, roster, vk::map_hdr, vk::terrain_map, vk::deploy_table), 0);
  first = file_bytes(path("NEXT/TEMP.VKM"));
  ASSERT_EQ(first.size(), 9152u);
  ASSERT_EQ(vk::temp_file_read(next), vk::CAMP_FORM_NEXT);
  ASSERT_EQ(vk::camp_next_write(0, 0, next.roster, next.hdr, next.terrain, next.deploy), 0);
  EXPECT_EQ(file_bytes(path("NEXT/TEMP.VKM")), first);

  // Any other length, or a between-maps form whose roster names a side, is refused.
  for (size_t size : {size_t{3071}, size_t{3073}, size_t{9151}, size_t{9153}}) {
    std::vector<uint8_t> bad = first;
    bad.resize(size, 1);
    file_write(path("NEXT/TEMP.VKM"), bad);
    EXPECT_EQ(vk::temp_file_read(next), vk::FILE_DAMAGED) << size;
  }
  std::vector<uint8_t> bad = first;
  bad[offsetof(vk::camp_roster, side)] = 2;
  file_write(path("NEXT/TEMP.VKM"), bad);
  EXPECT_EQ(vk::temp_file_read(next), vk::FILE_DAMAGED);
  std::filesystem::remove(path("NEXT/TEMP.VKM"));
  EXPECT_EQ(vk::temp_file_read(next), vk::FILE_NOT_FOUND);
}

// Damage at a byte offset of a saved game, and what it breaks.
struct Damage {
  const char* what;
  size_t offset;
  uint8_t value;
};

TEST_F(SaveFilesTest, DamagedShortAndLongSavesAreRefusedAndTheWorldStays) {
  sample_world_make();
  ASSERT_EQ(vk::game_save_write(0, 5), 0);
  const std::vector<uint8_t> good = file_bytes(path("NEXT/GAME05.VKM"));
  const size_t troops = offsetof(vk::game_file_image, troops);
  const size_t towns = offsetof(vk::game_file_image, towns);
  const size_t side2 = offsetof(vk::map_header, sides) + sizeof(vk::side_rec);
  const Damage cases[] = {
      {"troop side", troops + offsetof(vk::troop_rec, side), 9},
      {"troop type", troops + offsetof(vk::troop_rec, type), 241},
      {"troop target index", troops + offsetof(vk::troop_rec, target_b), 200},
      {"troop waypoint", troops + offsetof(vk::troop_rec, route), 70},
      {"airport slot", towns + offsetof(vk::town_rec, slots), 161},
      {"day count", offsetof(vk::map_header, day_count), 179},
      {"weather", offsetof(vk::map_header, weather), 8},
      {"nation", side2 + offsetof(vk::side_rec, nation), 7},
      {"troop slots", side2 + offsetof(vk::side_rec, troop_first), 150},
      {"stock type", side2 + offsetof(vk::side_rec, stock), 250},
      {"period", offsetof(vk::map_header, period), 179},
      // Values in range that contradict another table: a slot naming a troop that is stationed
      // elsewhere, and a hex that shows a troop where none is.
      {"slot of another airport's troop", towns + offsetof(vk::town_rec, slots), 25},
      {"troop bit on an empty hex", offsetof(vk::game_file_image, flags) + 64 * 10 + 10,
       vk::HEX_TROOP},
  };
  // A different world is loaded when a save is refused: nothing of it may change.
  vk::troop_table[5].side = 1;
  vk::troop_table[5].planes = 3;
  const std::vector<uint8_t> world = world_bytes();
  for (const Damage& d : cases) {
    std::vector<uint8_t> bad = good;
    bad[d.offset] = d.value;
    file_write(path("NEXT/GAME05.VKM"), bad);
    EXPECT_EQ(load(5, vk::FILE_GAME), -1) << d.what;
    EXPECT_EQ(world_bytes(), world) << d.what;
  }
  for (size_t size : {good.size() - 1, good.size() + 1, size_t{1024}, size_t{0}}) {
    std::vector<uint8_t> bad = good;
    bad.resize(size, 0);
    file_write(path("NEXT/GAME05.VKM"), bad);
    EXPECT_EQ(load(5, vk::FILE_GAME), -1) << size;
    EXPECT_EQ(world_bytes(), world) << size;
  }
  // Campaign saves: a short full form, and a long between-maps form.
  sample_world_make();
  ASSERT_EQ(vk::camp_save_write(0, 6, sample_roster(1)), 0);
  std::vector<uint8_t> camp = file_bytes(path("NEXT/CAMP06.VKM"));
  camp.resize(camp.size() - 100);
  file_write(path("NEXT/CAMP06.VKM"), camp);
  std::filesystem::remove(path("NEXT/TEMP.VKM"));
  vk::world_tables_clear();
  const std::vector<uint8_t> empty = world_bytes();
  EXPECT_EQ(load(6, vk::FILE_CAMP), -1);
  EXPECT_EQ(world_bytes(), empty);
  EXPECT_FALSE(std::filesystem::exists(path("NEXT/TEMP.VKM")))
      << "a refused campaign save writes no carry-over";
  camp = file_bytes(path("NEXT/CAMP06.VKM"));
  camp.resize(9152 + 1);
  camp[32] = 0;
  file_write(path("NEXT/CAMP06.VKM"), camp);
  EXPECT_EQ(load(6, vk::FILE_CAMP), -1);
}

// Any one bit of a saved game flipped: the load is refused and the world stays as it was, or the
// game loaded holds every invariant the tick loop relies on.
TEST_F(SaveFilesTest, SingleBitFlipsAreRefusedOrLoadConsistent) {
  sample_world_make();
  ASSERT_EQ(vk::game_save_write(0, 5), 0);
  const std::vector<uint8_t> good = file_bytes(path("NEXT/GAME05.VKM"));
  std::mt19937 rng(11);
  int refused = 0, loaded = 0;
  for (int n = 0; n < 400; ++n) {
    std::vector<uint8_t> bad = good;
    const size_t bit = rng() % (bad.size() * 8);
    bad[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    file_write(path("NEXT/GAME05.VKM"), bad);
    const std::vector<uint8_t> before = world_bytes();
    SCOPED_TRACE(testing::Message() << "byte " << bit / 8 << " bit " << bit % 8);
    if (load(5, vk::FILE_GAME) < 0) {
      ++refused;
      ASSERT_EQ(world_bytes(), before);
    } else {
      ++loaded;
      const std::vector<std::string> broken = vk::world_invariants_check();
      ASSERT_TRUE(broken.empty()) << broken.front();
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
}

TEST_F(SaveFilesTest, AFailedSaveKeepsThePreviousFile) {
  sample_world_make();
  ASSERT_EQ(vk::game_save_write(0, 3), 0);
  const std::vector<uint8_t> before = file_bytes(path("NEXT/GAME03.VKM"));
  // The temporary file cannot be made: the save fails and the slot keeps its game.
  std::filesystem::create_directory(path("NEXT/GAME03.VKM.new"));
  vk::map_hdr.hour = 20;
  EXPECT_EQ(vk::game_save_write(0, 3), -1);
  EXPECT_EQ(file_bytes(path("NEXT/GAME03.VKM")), before);
  std::filesystem::remove(path("NEXT/GAME03.VKM.new"));
  EXPECT_EQ(vk::game_save_write(0, 11), -1) << "ten slots only";
  EXPECT_EQ(vk::game_save_write(0, 0), -1);
}

// A save the game cannot have written, all zeros, or one that is there but cannot be opened: each
// list shows its row, whose reading fails as a damaged file's does, not as a missing one's.
TEST_F(SaveFilesTest, ZeroFilledAndUnreadableSavesAreListedAsDamaged) {
  struct Case {
    const char* what;
    int kind;
    bool unreadable;  // a link to itself, which no one can open; else all zeros
  };
  const Case cases[] = {{"zero-filled game", vk::FILE_GAME, false},
                        {"unreadable game", vk::FILE_GAME, true},
                        {"zero-filled campaign", vk::FILE_CAMP, false},
                        {"unreadable campaign", vk::FILE_CAMP, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sample_world_make();
    std::filesystem::remove_all(path("NEXT"));
    ASSERT_EQ(c.kind == vk::FILE_GAME ? vk::game_save_write(0, 3)
                                      : vk::camp_save_write(0, 3, sample_roster(1)),
              0);
    const std::string file = path("NEXT/") + name_of(3, c.kind).substr(7);
    const size_t size = file_bytes(file).size();
    std::filesystem::remove(file);
    if (c.unreadable)
      std::filesystem::create_symlink(std::filesystem::path(file).filename(), file);
    else
      file_write(file, std::vector<uint8_t>(size, 0));
    EXPECT_TRUE(vk::file_listed(0, 3, c.kind));
    ASSERT_EQ(vk::file_numbers_find(c.kind), 1);
    EXPECT_EQ(vk::file_numbers[0], 3);
    uint32_t stamp = 0;
    EXPECT_EQ(vk::file_preview_read(0, 0, c.kind, &stamp), -1) << "its row says it failed";
    static vk::game_file_image game;
    static vk::camp_full_image full;
    static vk::camp_next_image next;
    EXPECT_EQ(c.kind == vk::FILE_GAME ? vk::game_file_read(3, game, nullptr)
                                      : vk::camp_file_read(3, full, next, nullptr),
              vk::FILE_DAMAGED);
    EXPECT_EQ(load(3, c.kind), -1);
    // A slot with no file at all is still free.
    EXPECT_FALSE(vk::file_listed(0, 4, c.kind));
  }
  // A scenario map beginning with 0 is no map: it stays out of its list.
  std::vector<uint8_t> map = file_bytes(path("MAP/MAP_01.VKM"));
  ASSERT_FALSE(map.empty());
  map[0] = 0;
  file_write(path("MAP/MAP_01.VKM"), map);
  EXPECT_FALSE(vk::file_listed(0, 1, vk::FILE_MAP));
}

// A save cut off by a kill leaves its temporary file: the next save of that slot takes it away,
// however it was left, and the slot then holds the new game.
TEST_F(SaveFilesTest, TheNextSaveOfASlotRemovesItsStaleTemporaryFile) {
  struct Case {
    const char* what;
    std::filesystem::perms perms;
  };
  const Case cases[] = {
      {"half written", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
      {"left read-only", std::filesystem::perms::owner_read}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sample_world_make();
    const std::string stale = path("NEXT/GAME04.VKM.new");
    file_write(stale, std::vector<uint8_t>(5000, 0xAB));
    std::filesystem::permissions(stale, c.perms);
    vk::map_hdr.hour = 17;
    ASSERT_EQ(vk::game_save_write(0, 4), 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    const std::vector<uint8_t> saved = file_bytes(path("NEXT/GAME04.VKM"));
    EXPECT_EQ(saved.size(), 63264u);
    EXPECT_EQ(load(4, vk::FILE_GAME), 0);
    EXPECT_EQ(vk::map_hdr.hour, 17);
  }
}

TEST_F(SaveFilesTest, TheSaveFolderIsCreatedWhenMissing) {
  sample_world_make();
  std::filesystem::remove_all(path("NEXT"));
  ASSERT_EQ(vk::game_save_write(0, 1), 0);
  EXPECT_EQ(file_bytes(path("NEXT/GAME01.VKM")).size(), 63264u);
}

TEST_F(SaveFilesTest, FileListsOfferNumbersOneToNinetyNine) {
  // The kit's maps are offered by the single-map table.
  ASSERT_GE(vk::file_numbers_find(vk::FILE_MAP), 1);
  for (int i = 0; i < vk::file_numbers_count; ++i) {
    EXPECT_GE(vk::file_numbers[i], 1);
    EXPECT_LE(vk::file_numbers[i], 99);
  }
  // A map the table hides is not listed even when its file exists.
  std::vector<uint8_t> table = file_bytes(path("MAP/CAMP09.VKT"));
  ASSERT_GE(table.size(), 356u);
  int before = vk::file_numbers_count;
  table[256 + vk::file_numbers[0] - 1] = 0;
  file_write(path("MAP/CAMP09.VKT"), table);
  EXPECT_EQ(vk::file_numbers_find(vk::FILE_MAP), before - 1);

  // Saved games: a file beginning with 0 is no save the game wrote, and an empty one is none
  // either: both are listed, to be shown as damaged.
  file_write(path("NEXT/GAME02.VKM"), {0, 1, 2});
  file_write(path("NEXT/GAME04.VKM"), {});
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_GAME), 2);
  EXPECT_EQ(vk::file_numbers[0], 2);
  EXPECT_EQ(vk::file_numbers[1], 4);
  EXPECT_EQ(vk::file_number_at(2), 0) << "an empty row is no file";
  uint32_t stamp = 0;
  EXPECT_EQ(run_step([&] { return vk::game_data_load(0, 3, vk::FILE_GAME, &stamp); }), -1);
  for (int position : {0, 1})
    EXPECT_EQ(run_step([&] { return vk::game_data_load(0, position, vk::FILE_GAME, &stamp); }), -1)
        << "a listed file that is no save does not load";

  std::filesystem::remove(path("MAP/CAMP09.VKT"));
  EXPECT_EQ(vk::file_numbers_find(vk::FILE_MAP), -1);
}

TEST_F(SaveFilesTest, DateStampPacksTheLocalTime) {
  sample_world_make();
  ASSERT_EQ(vk::game_save_write(0, 1), 0);
  struct tm when = {};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 17;
  when.tm_hour = 13;
  when.tm_min = 45;
  when.tm_sec = 38;
  when.tm_isdst = -1;
  time_t t = mktime(&when);
  std::filesystem::path p = path("NEXT/GAME01.VKM");
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
  ASSERT_EQ(vk::file_numbers_find(vk::FILE_GAME), 1);
  uint32_t stamp = 0;
  ASSERT_EQ(vk::file_preview_read(0, 0, vk::FILE_GAME, &stamp), 0);
  EXPECT_EQ(stamp & 0x1F, 38u & 0x1F);
  EXPECT_EQ((stamp >> 5) & 0x3F, 45u);
  EXPECT_EQ((stamp >> 11) & 0x1F, 13u);
  EXPECT_EQ((stamp >> 16) & 0x1F, 17u);
  EXPECT_EQ((stamp >> 21) & 0x0F, 3u);
  EXPECT_EQ(stamp >> 25, 44u);
  EXPECT_EQ(std::string(vk::file_hdr.title), "Test map");
}

}  // namespace
