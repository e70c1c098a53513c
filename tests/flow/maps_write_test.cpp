// The data kit's compile step of the scenario maps: the game's records filled from a source, and
// a source the game could not use stopping the kit with what is wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "datakit.h"
#include "flow/game_files.h"
#include "harness/harness.h"
#include "map_source.h"
#include "plane_liveries.h"
#include "units.h"

namespace {

std::string source_text(const std::string& name) {
  std::ifstream in(std::string(VK_DATA_SOURCE_DIR) + "/maps/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MapsWrite, TheImageHoldsTheSourcesRecords) {
  datakit::MapSource m;
  std::string error;
  ASSERT_TRUE(datakit::map_source_parse(source_text("map_01.txt"), m, error)) << error;
  static vk::map_file_image image;
  datakit::map_image_build(m, image);
  const vk::map_header& h = image.hdr;
  EXPECT_NE(h.tag[0], 0);
  EXPECT_EQ(h.camp, 0);
  EXPECT_EQ(h.start_year + 1900, m.start_year);
  EXPECT_EQ(h.start_month, m.start_month);
  EXPECT_EQ(h.start_day, m.start_day);
  EXPECT_EQ(h.period, m.period);
  EXPECT_EQ(std::string(h.title), m.title);
  EXPECT_EQ(std::string(h.desc[3]), m.desc[3]);
  int deploy = 0;
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s + 1);
    const vk::side_rec& out = h.sides[s];
    const datakit::MapSide& in = m.sides[s];
    EXPECT_EQ(out.nation, in.nation);
    EXPECT_EQ(out.control, in.control);
    EXPECT_EQ(int{out.materials}, in.materials);
    EXPECT_EQ(int{out.fuel}, in.fuel);
    EXPECT_EQ(out.troop_first, in.troop_first);
    EXPECT_EQ(out.troop_max, in.troop_max);
    EXPECT_EQ((out.defeat_flags & vk::DEFEAT_PERIOD) != 0, in.defeat_period);
    EXPECT_EQ(out.defeat_flags >> 4, in.defeat_bases);
    EXPECT_EQ(out.town_kind_mask, in.town_kind_mask);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(out.town_count[k], in.town_count[k]);
    for (size_t i = 0; i < in.stock.size(); ++i) {
      EXPECT_EQ(out.stock[i].type, in.stock[i].type);
      EXPECT_EQ(int{out.stock[i].count}, in.stock[i].count);
      EXPECT_EQ(int{out.stock[i].dev}, in.stock[i].dev);
    }
    EXPECT_EQ(out.stock[in.stock.size()].type, 0) << "a type 0 ends the list";
    // The deploy block lists the sides in order.
    for (const datakit::MapDeploy& d : in.deploy) {
      const vk::deploy_rec& r = image.deploy[deploy++];
      EXPECT_EQ(r.type, d.type);
      EXPECT_EQ(r.side, s + 1);
      EXPECT_EQ(r.level, d.level);
      EXPECT_EQ(r.x, d.x);
      EXPECT_EQ(r.y, d.y);
    }
  }
  EXPECT_EQ(image.deploy[deploy].type, 0);
  for (size_t i = 0; i < m.spots.size(); ++i) {
    EXPECT_EQ(image.spots[i].side, m.spots[i].side);
    EXPECT_EQ(image.spots[i].x, m.spots[i].x);
  }
  EXPECT_EQ(std::memcmp(image.terrain, m.terrain.data(), sizeof(image.terrain)), 0);
}

std::string table_text(const std::string& name) {
  std::ifstream in(std::string(VK_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the kit made of map sources (file name, text) beside the kit's aircraft tables.
struct Compiled {
  bool written = false;
  std::string error;
  bool made = false;  // the map file asked about was written
};
Compiled maps_compiled(const std::vector<std::pair<std::string, std::string>>& maps,
                       const std::string& map_file) {
  std::string dir = harness::temp_dir("maps");
  std::filesystem::create_directories(dir + "src/maps");
  for (const auto& [name, text] : maps)
    std::ofstream(dir + "src/maps/" + name, std::ios::binary) << text;
  for (const char* table :
       {"aircraft_era0.txt", "aircraft_era1.txt", "aircraft_shapes.txt", "weapons.txt"})
    std::ofstream(dir + "src/" + table, std::ios::binary) << table_text(table);
  datakit::Kit kit;
  kit.dir = dir + "install/";
  kit.source = dir + "src";
  Compiled out;
  if (!datakit::write_tree(kit)) {
    out.error = kit.error;
  } else {
    out.written = datakit::write_maps(kit);
    out.error = kit.error;
    out.made = std::filesystem::exists(kit.dir + map_file);
  }
  harness::remove_tree(dir);
  return out;
}

// A line of map 1's source changed as the case says; the kit stops with the message and writes
// no map file.
TEST(MapsWrite, AMapsAircraftOutsideTheTablesOrBeforeTheirDatesStopTheKit) {
  const struct {
    const char* line;  // the statement put in place of the first "stock" line of side 1
    const char* says;
  } cases[] = {
      {"stock 241 24", "1-240"},
      {"stock 160 24", "no type of the side's nation"},   // a blank record
      {"stock 41 24", "no type of the side's nation"},    // a German type for Britain
      {"stock 122 24", "flies before its service date"},  // the Spitfire IX in 1940
      {"stock 126 0 30", "developed before its development or service date"},   // the Lancaster
      {"stock 136 0 400", "developed before its development or service date"},  // the Meteor
      {"stock 134 0 30", "already in service"},                                 // the Swordfish
      {"stock 129 0 90", "cannot finish its development within the period"},    // 60 days
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = source_text("map_01.txt");
    size_t at = text.find("\nstock ");
    ASSERT_NE(at, std::string::npos);
    size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1, c.line);
    const Compiled r = maps_compiled({{"map_01.txt", text}}, "MAP/MAP_01.VKM");
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    EXPECT_FALSE(r.made);
  }
}

// A side's name stands for one nation across the kit's maps: map 2's German side named as a side
// of map 1 is refused where map 1 gives the name to another nation.
TEST(MapsWrite, ASideNameOfAnotherNationStopsTheKit) {
  const struct {
    const char8_t* name;  // map 2's side 1, germany
    bool refused;
  } cases[] = {
      {u8"大陸航空軍", false},  // germany's on map 1 too
      {u8"王立空軍", true},     // britain's on map 1
  };
  for (const auto& c : cases) {
    const std::string name = reinterpret_cast<const char*>(c.name);
    SCOPED_TRACE(name);
    std::string text = source_text("map_02.txt");
    const size_t at = text.find("\nname ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 6, text.find('\n', at + 1) - at - 6, name);
    const Compiled r = maps_compiled(
        {{"map_01.txt", source_text("map_01.txt")}, {"map_02.txt", text}}, "MAP/MAP_02.VKM");
    EXPECT_EQ(r.written, !c.refused) << r.error;
    EXPECT_EQ(r.made, !c.refused);
    if (c.refused) {
      EXPECT_NE(r.error.find("map_02.txt: side 1 is named \"" + name +
                             "\", the name of another nation on map 1"),
                std::string::npos)
          << r.error;
    }
  }
}

// Enemies' aircraft are told apart in the battle views by their liveries; allies' need not be,
// nor a side out of play. Two sides of the kit's own tables, each flying one type.
TEST(MapsWrite, EnemiesWearingLookAlikeLiveriesStopTheKit) {
  datakit::Kit kit;
  kit.source = VK_DATA_SOURCE_DIR;
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  datakit::MountProfiles mounts;
  static vk::plane_rec types[2][vk::PLANE_TYPES];
  datakit::PicturePlan plan;
  ASSERT_TRUE(datakit::weapons_build(kit, weapons, mounts) &&
              datakit::aircraft_build(kit, 0, mounts, types[0]) &&
              datakit::aircraft_build(kit, 1, mounts, types[1]) &&
              datakit::picture_plan_make(kit, mounts, plan))
      << kit.error;
  const struct {
    int era, nation1, type1, nation2, type2;
    bool allied;
    const char* says;  // empty: accepted
  } cases[] = {
      {1, 6, 201, 3, 98, false, "MystIVA and side 2's B-58A"},  // natural metal both
      {1, 6, 201, 3, 98, true, ""},
      {1, 6, 201, 0, 98, false, ""},           // side 2 out of play
      {1, 1, 2, 5, 163, false, ""},            // the F-104J's metal and the MiG-23's camouflage
      {0, 3, 88, 4, 129, false, "too alike"},  // the P-61B's and the Beaufighter's night black
      {0, 3, 88, 4, 129, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type1) + " against " + std::to_string(c.type2));
    datakit::MapSource m;
    m.era = c.era;
    m.sides[0].nation = c.nation1;
    m.sides[0].stock.push_back({c.type1, 12, 0});
    m.sides[1].nation = c.nation2;
    m.sides[1].deploy.push_back({c.type2, 3, 10, 10});
    if (c.allied) m.sides[0].ally = 2, m.sides[1].ally = 1;
    std::string error;
    EXPECT_EQ(datakit::map_liveries_check(m, types[c.era], plan, error), !*c.says) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// The side overview gives a campaign's title 24 bytes: the kit's first campaign with a title of
// 25 stops the kit.
TEST(CampaignsWrite, ATitleLongerThanTheSideOverviewsFieldStopsTheKit) {
  std::string dir = harness::temp_dir("camps");
  std::filesystem::create_directories(dir + "src/campaigns");
  // The campaign's texts are checked against the maps they lead to.
  std::filesystem::copy(std::string(VK_DATA_SOURCE_DIR) + "/maps", dir + "src/maps");
  std::ifstream in(std::string(VK_DATA_SOURCE_DIR) + "/campaigns/camp_01.txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  datakit::Kit kit;
  kit.dir = dir + "install/";
  kit.source = dir + "src";
  ASSERT_TRUE(datakit::write_tree(kit));
  std::ofstream(dir + "src/campaigns/camp_01.txt", std::ios::binary) << text;
  ASSERT_TRUE(datakit::write_campaigns(kit)) << kit.error;
  size_t title = 0;
  while (text[title] == '#') title = text.find('\n', title) + 1;
  const size_t end = text.find('\n', title);
  std::string longer = text.substr(0, title) + std::string(25, 'x') + text.substr(end);
  std::ofstream(dir + "src/campaigns/camp_01.txt", std::ios::binary) << longer;
  EXPECT_FALSE(datakit::write_campaigns(kit));
  EXPECT_NE(kit.error.find("24 bytes"), std::string::npos) << kit.error;
  harness::remove_tree(dir);
}

}  // namespace
