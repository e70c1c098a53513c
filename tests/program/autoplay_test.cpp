// The soak run over every map of the data kit: the whole simulation runs half days with every
// side in the computer's hands, its invariants hold after every tick, the same run gives the same
// world twice, and the troops really fly, fight and bomb.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autoplay.h"
#include "datakit.h"
#include "flow/map_init.h"
#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/save_files.h"
#include "harness/harness.h"
#include "harness/kit_install.h"
#include "map_source.h"
#include "world/end_check.h"
#include "world/world.h"

namespace {

class AutoplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = harness::temp_dir("autoplay");
    datakit::Kit kit;
    kit.dir = dir_;
    ok_ = harness::kit_install(kit) && campaign_maps_unlock();
    error_ = kit.error;
  }
  // The campaigns' own maps made single maps, as the end of a campaign makes them, so that the
  // map list offers them to the autoplay.
  static bool campaign_maps_unlock() {
    const std::string table = dir_ + "MAP/CAMP09.VKT";
    std::ifstream in(table, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 256 + CAMPAIGN_MAP_LAST) return false;
    for (int map = CAMPAIGN_MAP_FIRST; map <= CAMPAIGN_MAP_LAST; ++map)
      bytes[255 + map] = static_cast<char>(map);
    in.close();
    std::ofstream(table, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    return true;
  }

 public:
  // The maps of the Pacific and of the American campaign.
  static constexpr int CAMPAIGN_MAP_FIRST = 11;
  static constexpr int CAMPAIGN_MAP_LAST = 18;

 protected:
  static void TearDownTestSuite() {
    autoplay::session_end();
    harness::remove_tree(dir_);
  }
  static std::string dir_;
  static bool ok_;
  static std::string error_;
};
std::string AutoplayTest::dir_;
bool AutoplayTest::ok_ = false;
std::string AutoplayTest::error_;

autoplay::Result play(const std::string& dir, int map, int days) {
  autoplay::Options opt;
  opt.install = dir;
  opt.map = map;
  opt.days = days;
  return autoplay::run(opt);
}

// A map played twice over for the given days: every tick of both runs keeps the invariants and
// both end in the same world; a is the first run.
void played_twice(const std::string& dir, int map, int days, autoplay::Result& a) {
  a = play(dir, map, days);
  ASSERT_EQ(a.code, autoplay::RUN_OK) << a.message;
  autoplay::Result b = play(dir, map, days);
  ASSERT_EQ(b.code, autoplay::RUN_OK) << b.message;
  EXPECT_EQ(a.hash, b.hash) << "the same run gave another world";
  EXPECT_EQ(a.totals.ticks, b.totals.ticks);
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_GT(a.totals.ticks, 0);
}

class AutoplayMapTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

// The first days of a map, twice, under the sanitizers: a run that reads memory it should not
// stops here, or ends in another world.
TEST_P(AutoplayMapTest, FiveDaysTwiceAlike) {
  ASSERT_TRUE(ok_) << error_;
  autoplay::Result a;
  played_twice(dir_, GetParam(), 5, a);
}

// A month of a map (or up to its end), twice: every tick keeps the invariants, both runs end in
// the same world, and every side that starts the map takes part in the whole war: it flies,
// fights, bombs, builds aircraft, develops those its map has in development and, in the jet era,
// launches missiles. A side that only fought for the first days (its targets out of reach, its
// airports full) fails here. The campaigns' own maps are held to the same.
// The sanitizers make a month take minutes a map, so the optimised build plays it (the test
// command runs it there).
#if !VK_SANITIZED
TEST_P(AutoplayMapTest, AMonthTwiceAlikeWithEverySideAtWar) {
  ASSERT_TRUE(ok_) << error_;
  datakit::MapSource source;
  std::string error;
  char name[32];
  std::snprintf(name, sizeof(name), "/maps/map_%02d.txt", GetParam());
  ASSERT_TRUE(datakit::map_source_load(VK_DATA_SOURCE_DIR + std::string(name), source, error))
      << error;
  autoplay::Result a;
  ASSERT_NO_FATAL_FAILURE(played_twice(dir_, GetParam(), 30, a));
  RecordProperty("world_hash", std::to_string(a.hash));
  for (int s = 0; s < 4; ++s) {
    const autoplay::Totals::Side& d = a.totals.side[s];
    if (!d.in_play) continue;
    SCOPED_TRACE("side " + std::to_string(s + 1));
    EXPECT_GT(d.take_offs, 0);
    EXPECT_GT(d.kills, 0) << "shot nothing down";
    EXPECT_GT(d.losses, 0);
    EXPECT_GT(d.strikes, 0) << "never bombed or attacked";
    EXPECT_GT(d.aircraft_made, 0) << "its factories delivered nothing";
    // A side develops only a type that enters service within its map.
    bool develops = false;
    for (const datakit::MapStock& st : source.sides[s].stock) develops = develops || st.dev > 0;
    if (develops) {
      EXPECT_GT(d.dev_steps, 0) << "developed nothing";
    }
    if (a.era == 1) {
      EXPECT_GT(d.salvos, 0) << "launched no missile";
    }
  }
  // A map still going on at the end of the month is still at war in its last ten days, and
  // every side still in it still flies (a side whose targets are all wrecked or out of reach
  // sits idle).
  if (a.outcome == 0) {
    EXPECT_GT(a.totals.last_loss, a.totals.half_days - 20);
    for (int s = 0; s < 4; ++s) {
      const autoplay::Totals::Side& d = a.totals.side[s];
      if (d.in_play_at_end) {
        EXPECT_GT(d.last_take_off, a.totals.half_days - 20) << "side " << s + 1 << " sits idle";
      }
    }
  }
}

#endif

std::string map_test_name(const ::testing::TestParamInfo<int>& i) {
  return (i.param < 10 ? "MAP_0" : "MAP_") + std::to_string(i.param);
}

INSTANTIATE_TEST_SUITE_P(KitMaps, AutoplayMapTest, ::testing::Range(1, 9), map_test_name);
INSTANTIATE_TEST_SUITE_P(CampaignMaps, AutoplayMapTest,
                         ::testing::Range(AutoplayTest::CAMPAIGN_MAP_FIRST,
                                          AutoplayTest::CAMPAIGN_MAP_LAST + 1),
                         map_test_name);

// Over the first day of every map the war really happens: aircraft are shot down and
// buildings damaged.
TEST_F(AutoplayTest, TheFirstDayOfEveryMapSeesFightingAndBombing) {
  ASSERT_TRUE(ok_) << error_;
  autoplay::Totals all;
  for (int map = 1; map <= 8; ++map) {
    autoplay::Result r = play(dir_, map, 1);
    ASSERT_EQ(r.code, autoplay::RUN_OK) << "MAP_0" << map << ": " << r.message;
    all.take_offs += r.totals.take_offs;
    all.kills += r.totals.kills;
    all.losses += r.totals.losses;
    all.buildings_damaged += r.totals.buildings_damaged;
  }
  EXPECT_GT(all.take_offs, 0);
  EXPECT_GT(all.kills, 0) << "no aircraft was shot down";
  EXPECT_GT(all.losses, 0);
  EXPECT_GT(all.buildings_damaged, 0) << "no building was damaged";
}

// Over two days of the kit maps the rest of the war's machinery runs too: missile salvos are
// launched, the factories deliver aircraft at the morning upkeep, and a type in development
// counts its days down. The invariants are the other tests' job; these runs skip them to stay
// short, and stop once everything has been seen.
TEST_F(AutoplayTest, TheKitMapsLaunchMissilesBuildAircraftAndDevelopTypes) {
  ASSERT_TRUE(ok_) << error_;
  autoplay::Totals all;
  for (int map = 1; map <= 8; ++map) {
    autoplay::Options opt;
    opt.install = dir_;
    opt.map = map;
    opt.days = 2;
    opt.check = false;
    autoplay::Result r = autoplay::run(opt);
    ASSERT_EQ(r.code, autoplay::RUN_OK) << "MAP_0" << map << ": " << r.message;
    all.salvos += r.totals.salvos;
    all.aircraft_made += r.totals.aircraft_made;
    all.dev_steps += r.totals.dev_steps;
    if (all.salvos > 0 && all.aircraft_made > 0 && all.dev_steps > 0) break;
  }
  EXPECT_GT(all.salvos, 0) << "no missile salvo was launched";
  EXPECT_GT(all.aircraft_made, 0) << "no factory delivered an aircraft";
  EXPECT_GT(all.dev_steps, 0) << "no type in development advanced";
}

// Every engagement is decided before any view shows it, so the battle display the options choose
// (none, the quick result windows with the ground fire's, or the full-screen views) leaves the
// same world: the views only take frames, never the game's random numbers or its tables.
TEST_F(AutoplayTest, EveryBattleDisplayLeavesTheSameWorld) {
  ASSERT_TRUE(ok_) << error_;
  const std::string file = dir_ + "DATA2/OPTION.VKP";
  // The installation's option file with the given battle display; -1 none, so the defaults hold.
  auto options_write = [&](int battle_view) {
    std::remove(file.c_str());
    if (battle_view < 0) return;
    vk::opt_rec block{};
    block.line_map_features = vk::LINE_COAST | vk::LINE_BUILDINGS;
    block.battle_view = static_cast<uint8_t>(battle_view);
    block.mouse_speed = 6;
    block.display_time = 3;
    char image[vk::OPTION_FILE_SIZE] = {};
    std::memcpy(image, vk::option_banner, std::strlen(vk::option_banner));
    std::memcpy(image + vk::OPTION_BANNER_SIZE, &block, sizeof(block));
    std::ofstream(file, std::ios::binary).write(image, sizeof(image));
  };
  struct Display {
    const char* name;
    int battle_view;
  };
  const Display displays[] = {
      {"none", 0},
      {"the defaults of a new installation", -1},
      {"quick windows, ground fire's too", vk::BOMB_VIEW_ON | vk::AA_VIEW_ON | vk::FIGHT_VIEW_ON},
      {"full-screen views", vk::BOMB_VIEW_ON | vk::BOMB_VIEW_REAL | vk::AA_VIEW_ON |
                                vk::FIGHT_VIEW_ON | vk::FIGHT_VIEW_REAL},
  };
  autoplay::Options opt;
  opt.install = dir_;
  opt.map = 7;  // jet era: fights, bombing, flak and missile salvos all within the first day
  opt.days = 1;
  opt.check = false;
  autoplay::Result first;
  for (const Display& d : displays) {
    SCOPED_TRACE(d.name);
    options_write(d.battle_view);
    autoplay::Result r = autoplay::run(opt);
    ASSERT_EQ(r.code, autoplay::RUN_OK) << r.message;
    if (d.battle_view == 0) {
      first = r;
      EXPECT_GT(r.totals.kills, 0);
      EXPECT_GT(r.totals.salvos, 0);
      continue;
    }
    EXPECT_EQ(r.hash, first.hash) << "the display changed the world";
    EXPECT_EQ(r.totals.ticks, first.totals.ticks);
    EXPECT_EQ(r.totals.kills, first.totals.kills);
    EXPECT_EQ(r.totals.losses, first.totals.losses);
    EXPECT_EQ(r.totals.salvos, first.totals.salvos);
    EXPECT_EQ(r.totals.buildings_damaged, first.totals.buildings_damaged);
  }
  std::remove(file.c_str());
}

// The final state goes out as a saved game the game's own loader takes and plays on from, written
// whole at the path asked for; the installation's save slots are not touched.
TEST_F(AutoplayTest, TheFinalStateIsSavedAsAGameThatLoadsAndPlaysOn) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(ok_) << error_;
  const fs::path slots = fs::path(dir_) / "NEXT";
  autoplay::Options opt;
  opt.install = dir_;
  opt.map = 4;
  opt.days = 1;
  opt.save = dir_ + "final.vkm";
  autoplay::Result r = autoplay::run(opt);
  ASSERT_EQ(r.code, autoplay::RUN_OK) << r.message;
  EXPECT_GT(r.totals.missions_planned, 0);
  EXPECT_FALSE(fs::exists(slots / "GAME10.VKM"));
  EXPECT_FALSE(fs::exists(opt.save + ".new"));
  {
    std::ifstream in(opt.save, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.data(), 8), "VLK_GAME");
  }
  const int side = vk::opt_block.player_side;
  std::vector<vk::troop_rec> troops(vk::troop_table, vk::troop_table + vk::TROOP_COUNT);
  std::vector<vk::town_rec> towns(vk::town_table, vk::town_table + vk::TOWN_COUNT);
  std::vector<vk::missile_rec> missiles(vk::missile_table, vk::missile_table + vk::MISSILE_COUNT);

  // The player puts the file into a slot and loads it from the list.
  fs::create_directories(slots);
  fs::copy_file(opt.save, slots / "GAME03.VKM", fs::copy_options::overwrite_existing);
  vk::world_tables_clear();
  int position = -1;
  for (int i = 0; i < vk::file_numbers_find(vk::FILE_GAME); ++i)
    if (vk::file_numbers[i] == 3) position = i;
  ASSERT_GE(position, 0);
  int16_t loaded = -1;
  bool ended = false;
  for (int i = 0; i < 1000 && !ended; ++i)
    ended = harness::step_frame(
        [&] { loaded = vk::game_data_load(0, position, vk::FILE_GAME, nullptr); });
  fs::remove(slots / "GAME03.VKM");
  ASSERT_TRUE(ended);
  ASSERT_EQ(loaded, 0) << "the game's loader refused the save";
  EXPECT_EQ(vk::opt_block.player_side, side);
  EXPECT_EQ(std::memcmp(troops.data(), vk::troop_table, sizeof(vk::troop_rec) * troops.size()), 0);
  EXPECT_EQ(std::memcmp(towns.data(), vk::town_table, sizeof(vk::town_rec) * towns.size()), 0);
  EXPECT_EQ(
      std::memcmp(missiles.data(), vk::missile_table, sizeof(vk::missile_rec) * missiles.size()),
      0);

  opt.save.clear();
  autoplay::Result on = autoplay::play_on(opt);
  ASSERT_EQ(on.code, autoplay::RUN_OK) << on.message;
  EXPECT_GT(on.totals.ticks, 0);

  opt.save = dir_ + "no-such-folder/final.vkm";
  EXPECT_EQ(autoplay::run(opt).code, autoplay::RUN_BAD_INPUT);
  fs::remove(dir_ + "final.vkm");
}

// The outcome names every side that fell in the run, with the reason: on map 4 every side falls
// with its ally, so a side whose buildings count as wrecked when the next planning phase looks
// takes its ally with it, and the verdict follows for side 1.
TEST_F(AutoplayTest, TheOutcomeNamesEverySideThatFell) {
  ASSERT_TRUE(ok_) << error_;
  const std::string wrecked = " fell: its buildings were damaged past its limit";
  const std::string with_ally = " fell: its ally was defeated";
  const struct {
    int side;     // the side whose buildings are wrecked
    int ally;     // its ally on map 4
    int outcome;  // for side 1, the player's eyes
  } cases[] = {
      {4, 1, vk::END_LOST},
      {1, 4, vk::END_LOST},
      {3, 2, vk::END_WON},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    autoplay::Options opt;
    opt.install = dir_;
    opt.map = 4;
    opt.days = 1;
    ASSERT_EQ(autoplay::run(opt).code, autoplay::RUN_OK);
    ASSERT_NE(vk::side_table[c.side - 1].town_value_start, 0);
    vk::side_table[c.side - 1].town_value = 0;
    const autoplay::Result r = autoplay::play_on(opt);
    ASSERT_EQ(r.code, autoplay::RUN_OK) << r.message;
    EXPECT_EQ(r.outcome, c.outcome) << r.message;
    EXPECT_NE(r.message.find("side " + std::to_string(c.side) + wrecked), std::string::npos)
        << r.message;
    EXPECT_NE(r.message.find("side " + std::to_string(c.ally) + with_ally), std::string::npos)
        << r.message;
    size_t named = 0;
    for (size_t at = r.message.find(" fell: "); at != std::string::npos;
         at = r.message.find(" fell: ", at + 1))
      ++named;
    EXPECT_EQ(named, 2u) << r.message;
  }
}

TEST_F(AutoplayTest, BadMapAndInstallationAreRefused) {
  ASSERT_TRUE(ok_) << error_;
  autoplay::Options opt;
  opt.install = dir_;
  opt.map = 42;
  autoplay::Result r = autoplay::run(opt);
  EXPECT_EQ(r.code, autoplay::RUN_BAD_INPUT);
  EXPECT_NE(r.message.find("MAP_42"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("not in the installation"), std::string::npos) << r.message;

  // A campaign map not yet unlocked is there but locked, and the message says how to open it.
  const std::string table = dir_ + "MAP/CAMP09.VKT";
  std::fstream unlock(table, std::ios::binary | std::ios::in | std::ios::out);
  ASSERT_TRUE(unlock);
  unlock.seekp(255 + CAMPAIGN_MAP_FIRST).put(0).flush();
  opt.map = CAMPAIGN_MAP_FIRST;
  r = autoplay::run(opt);
  unlock.seekp(255 + CAMPAIGN_MAP_FIRST).put(static_cast<char>(CAMPAIGN_MAP_FIRST)).flush();
  EXPECT_EQ(r.code, autoplay::RUN_BAD_INPUT);
  EXPECT_NE(r.message.find("MAP_11.VKM is locked"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("byte 266 of MAP/CAMP09.VKT to 11"), std::string::npos) << r.message;

  opt.map = 1;
  opt.install = dir_ + "missing/";
  r = autoplay::run(opt);
  EXPECT_EQ(r.code, autoplay::RUN_BAD_INPUT);

  // A data file the start-up check reads is named when it is missing.
  const std::string unit = dir_ + "DATA2/UNIT1.VKD";
  ASSERT_EQ(std::rename(unit.c_str(), (unit + ".away").c_str()), 0);
  opt.install = dir_;
  r = autoplay::run(opt);
  std::rename((unit + ".away").c_str(), unit.c_str());
  EXPECT_EQ(r.code, autoplay::RUN_BAD_INPUT);
  EXPECT_NE(r.message.find("UNIT1.VKD"), std::string::npos) << r.message;
}

}  // namespace
