// The scenario map sources of the data kit: every map in data/maps parses and keeps every rule,
// the set covers both eras and two to four sides, and each rule is caught when broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "map_source.h"
#include "world/troop.h"

namespace {

using datakit::MapSource;

std::vector<std::string> map_files() {
  std::vector<std::string> out;
  std::string dir = std::string(VK_DATA_SOURCE_DIR) + "/maps";
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.rfind("map_", 0) == 0 && e.path().extension() == ".txt") out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += p + "\n";
  return out;
}

TEST(MapSources, EveryMapParsesAndKeepsEveryRule) {
  std::vector<std::string> files = map_files();
  ASSERT_GE(files.size(), 8u);
  std::set<int> numbers, eras, side_counts;
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    MapSource m;
    std::string error;
    ASSERT_TRUE(datakit::map_source_load(path, m, error)) << error;
    EXPECT_EQ(joined(datakit::map_source_check(m)), "");
    EXPECT_TRUE(numbers.insert(m.number).second) << "map number used twice";
    eras.insert(m.era);
    int sides = 0;
    for (const auto& s : m.sides) sides += s.nation != 0;
    side_counts.insert(sides);
    // Every side in play holds the buildings it fights for and the airports for its troops.
    for (const auto& s : m.sides) {
      if (!s.nation) continue;
      EXPECT_GE(s.town_count[datakit::KIND_AIRPORT] * 4, s.troop_max);
      EXPECT_GT(s.town_count[datakit::KIND_REFINERY], 0);
    }
    // Roads and railways join the towns.
    int roads = 0, rails = 0;
    for (uint8_t t : m.terrain) {
      roads += (t & datakit::TERRAIN_ROAD) != 0;
      rails += (t & datakit::TERRAIN_RAILWAY) != 0;
    }
    EXPECT_GT(roads, 60);
    EXPECT_GT(rails, 30);
    // The map list's thumbnails and the sub pane colour code 3 magenta: no kit ground uses it.
    int magenta = 0;
    for (uint8_t t : m.terrain) magenta += (t & 0x3F) == 3;
    EXPECT_EQ(magenta, 0);
  }
  EXPECT_EQ(eras, (std::set<int>{0, 1}));
  EXPECT_TRUE(side_counts.count(2) && side_counts.count(3) && side_counts.count(4));
}

// The sources are UTF-8 files; the game's own literals here are Shift-JIS, so texts that stand for
// a source are written as UTF-8 literals.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// A small sound map: two sides on a plain, each with the buildings it needs.
std::string small_map() {
  std::string text = utf8(
      u8"map 50\ntitle 試験の地図\ndesc 一行目\nstart 1959-12-31\nperiod 30\nera 0\n"
      "side 1\nname 第一陣営\nnation germany\ncontrol 0\nally 0\nmaterials 20000\nfuel 1000\n"
      "defeat damage 60\nbases 1 0 0 0\ntroops 0 4\nstock 41 10\ndeploy 41 3 10 10\n"
      "side 2\nname 第二陣営\nnation soviet\ncontrol 2\nmaterials 20000\nfuel 1000\n"
      "defeat period\ntroops 4 4\nstock 161 10\ndeploy 161 3 50 50\n"
      "building 10 10 airport 1\nbuilding 12 10 factory 1\nbuilding 14 10 refinery 1\n"
      "building 16 10 city 1\nbuilding 50 50 airport 2\nbuilding 52 50 factory 2\n"
      "building 54 50 refinery 2\nbuilding 56 50 big_city 2\nbuilding 30 30 town 0\n"
      "spot 1 1 11 12\nroad 10 10 16 10\nrail 12 10 50 50\nrail 20 30 40 30\nterrain\n");
  for (int y = 0; y < 64; ++y) text += std::string(64, y < 2 ? 'W' : '.') + "\n";
  return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(MapSources, SmallMapIsSoundAndDrawsItsLinks) {
  MapSource m;
  std::string error;
  ASSERT_TRUE(datakit::map_source_parse(small_map(), m, error)) << error;
  EXPECT_EQ(joined(datakit::map_source_check(m)), "");
  EXPECT_EQ(m.buildings.front().x, 10);  // map order
  EXPECT_EQ(m.terrain[10 * 64 + 10], (24 + 8 + datakit::KIND_AIRPORT) | datakit::TERRAIN_ROAD);
  EXPECT_TRUE(m.terrain[10 * 64 + 13] & datakit::TERRAIN_ROAD);
  EXPECT_TRUE(m.terrain[30 * 64 + 30] & datakit::TERRAIN_RAILWAY) << "the line passes (30,30)";
  EXPECT_EQ(m.sides[0].town_count[datakit::KIND_FACTORY], 1);
  EXPECT_EQ(m.sides[1].town_count[datakit::KIND_BIG_CITY], 1);
  EXPECT_EQ(m.terrain[0], 7);
  std::string fields = small_map();
  fields[fields.find("terrain\n") + 8 + 65 * 40 + 20] = ':';
  ASSERT_TRUE(datakit::map_source_parse(fields, m, error)) << error;
  EXPECT_EQ(m.terrain[40 * 64 + 20], 22) << "farmland";
}

TEST(MapSources, EachBrokenRuleIsReported) {
  struct Case {
    const char* from;
    const char* to;
    const char* problem;
  };
  const Case cases[] = {
      {"period 30", "period 179", "period outside 1-178"},
      {"period 30", "period 0", "period outside 1-178"},
      {"era 0", "era 1", "does not match the start year"},
      {"start 1959-12-31", "start 1959-02-29", "start day"},
      {"nation soviet", "", "fewer than two sides"},
      {"control 2", "control 1", "control is 0 or 2"},
      {"control 0", "control 2", "no side the player may take"},
      {"troops 4 4", "troops 3 4", "overlap"},
      {"troops 4 4", "troops 157 4", "beyond 160"},
      {"deploy 161 3 50 50", "deploy 161 3 52 50", "not at an own airport"},
      {"deploy 41 3 10 10", "deploy 41 3 50 50", "not at an own airport"},
      {"deploy 41 3 10 10", "deploy 42 3 10 10", "not in the stock"},
      {"deploy 41 3 10 10", "deploy 41 12 10 10", "training level"},
      {"troops 0 4", "troops 0 5", "too few airports"},
      {"spot 1 1 11 12", "spot 1 1 11 15", "further than three hexes"},
      {"spot 1 1 11 12", "spot 2 1 11 12", "further than three hexes"},
      {"spot 1 1 11 12", "spot 1 5 11 12", "class outside 1-4"},
      {"spot 1 1 11 12", "spot 1 1 12 10", "takes no position"},
      {"spot 1 1 11 12", "spot 1 1 11 12\nspot 1 1 11 12", "shares its hex"},
      {"building 30 30 town 0", "building 1 30 town 0", "outside the play area"},
      {"building 30 30 town 0", "building 30 30 town 3", "not in play"},
      {"building 14 10 refinery 1", "building 14 10 town 1", "needs airports, factories"},
      {"stock 41 10", "stock 41 10\nstock 41 5", "listed twice"},
      {"materials 20000", "materials 0", "no materials"},
      {"defeat period", "", "never be defeated"},
      {"ally 0", "ally 2", "not allied back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    MapSource m;
    std::string error;
    ASSERT_TRUE(datakit::map_source_parse(replaced(small_map(), c.from, c.to), m, error)) << error;
    std::string problems = joined(datakit::map_source_check(m));
    EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
  }
}

TEST(MapSources, TerrainAndBuildingLimitsAreChecked) {
  MapSource m;
  std::string error;
  // A hole in the border row.
  std::string text = small_map();
  size_t rows = text.find("terrain\n") + 8;
  text[rows + 5] = ' ';
  EXPECT_FALSE(datakit::map_source_parse(text, m, error));
  EXPECT_NE(error.find("unknown terrain letter"), std::string::npos) << error;

  ASSERT_TRUE(datakit::map_source_parse(small_map(), m, error));
  m.terrain[63 * 64 + 63] = 0;
  EXPECT_NE(joined(datakit::map_source_check(m)).find("terrain code 0 at (63,63)"),
            std::string::npos);

  // 256 buildings are one too many for the loader.
  std::string many = small_map();
  std::string extra;
  for (int i = 0; i < 247; ++i)
    extra += "building " + std::to_string(2 + i % 60) + " " + std::to_string(20 + i / 60 * 2) +
             " town 0\n";
  many = replaced(many, "terrain\n", extra + "terrain\n");
  ASSERT_TRUE(datakit::map_source_parse(many, m, error)) << error;
  EXPECT_EQ(m.buildings.size(), 256u);
  EXPECT_NE(joined(datakit::map_source_check(m)).find("more than 255"), std::string::npos);

  // Texts longer than their fields are refused in Shift-JIS bytes.
  EXPECT_FALSE(datakit::map_source_parse(
      replaced(small_map(), utf8(u8"name 第一陣営"), utf8(u8"name 第一陣営第二")), m, error));
  EXPECT_NE(error.find("longer than 10 bytes"), std::string::npos) << error;
  EXPECT_FALSE(
      datakit::map_source_parse(replaced(small_map(), "troops 0 4", "troops 0 x"), m, error));
  EXPECT_NE(error.find("line "), std::string::npos);
}

// The bombing reach of a side that must win within the period. In the small map side 2 (which
// loses when the period ends) has its airport at (50,50); side 1's airport, factory, refinery and
// city (weights 5, 10, 15, 20) lie 60, 58, 56 and 54 hexes from it, 74, 72, 70 and 68 from
// (60,58).
class MapReach : public ::testing::Test {
 protected:
  void SetUp() override {
    types_[41 - 1] = plane(2, vk::ROLE_INTERCEPT, 100);
    types_[161 - 1] = plane(5, vk::ROLE_INTERCEPT, 100);
  }
  // A type whose fuel lasts `hexes` at cruise, so that its bombing radius is hexes x 2 / 5.
  static vk::plane_rec plane(int nation, uint8_t roles, int hexes) {
    vk::plane_rec p{};
    p.planes = 12;
    p.nation = static_cast<uint8_t>(nation);
    p.roles = roles;
    p.fuel_cruise = 1;
    p.fuel = static_cast<uint16_t>(hexes - 1);
    p.loadouts[0].missions = roles;
    return p;
  }
  static vk::plane_rec types_[vk::PLANE_TYPES];
};
vk::plane_rec MapReach::types_[vk::PLANE_TYPES];

TEST_F(MapReach, AttackerMustReachWhatTheEnemyDefeatNeeds) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    int bomber_hexes;  // fuel of type 162 in hexes at cruise; its radius is two fifths of it
    int percent;       // of side 1's building value within side 2's reach
    bool accepted;
  };
  const std::string bomber_stock = "stock 161 10\nstock 162 10";
  const Case cases[] = {
      {"fighters only", {}, 150, 0, false},
      {"a bomber that reaches the city only",
       {{"stock 161 10", bomber_stock}, {"deploy 161 3 50 50", "deploy 162 3 50 50"}},
       135,
       40,
       false},
      {"a bomber that reaches the city and the refinery",
       {{"stock 161 10", bomber_stock}, {"deploy 161 3 50 50", "deploy 162 3 50 50"}},
       140,
       70,
       true},
      {"the city is a defeat kind",
       {{"stock 161 10", bomber_stock},
        {"deploy 161 3 50 50", "deploy 162 3 50 50"},
        {"defeat damage 60", "defeat damage 60\ndefeat kinds city"}},
       135,
       40,
       true},
      {"the only airport within reach",
       {{"stock 161 10", bomber_stock},
        {"deploy 161 3 50 50", "deploy 162 3 50 50"},
        {"building 10 10 airport 1", "building 10 10 town 1\nbuilding 18 10 airport 1"},
        {"deploy 41 3 10 10", "deploy 41 3 18 10"}},
       130,
       9,
       true},
      // Troops never change their airport nor their type while they have aircraft.
      {"a bomber in the stock that no troop flies",
       {{"stock 161 10", bomber_stock},
        {"building 52 50 factory 2", "building 52 50 big_factory 2"}},
       150,
       0,
       false},
      {"a bomber at an airport behind the front",
       {{"stock 161 10", bomber_stock},
        {"building 54 50 refinery 2", "building 54 50 refinery 2\nbuilding 60 58 airport 2"},
        {"deploy 161 3 50 50", "deploy 161 3 50 50\ndeploy 162 3 60 58"}},
       170,
       40,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    types_[162 - 1] = plane(5, vk::ROLE_BOMB, c.bomber_hexes);
    std::string text = small_map();
    for (const auto& [from, to] : c.edits) text = replaced(text, from, to);
    MapSource m;
    std::string error;
    ASSERT_TRUE(datakit::map_source_parse(text, m, error)) << error;
    ASSERT_EQ(joined(datakit::map_source_check(m)), "");
    std::vector<datakit::MapReach> reach = datakit::map_reach(m, types_);
    ASSERT_EQ(reach.size(), 2u);
    EXPECT_EQ(reach[1].side, 2);
    EXPECT_EQ(reach[1].enemy, 1);
    EXPECT_EQ(reach[1].percent, c.percent);
    EXPECT_EQ(reach[1].needed, 60);
    EXPECT_EQ(datakit::map_reach_check(m, types_, error), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_NE(error.find("side 2 must win within the period"), std::string::npos);
    }
  }
}

// The radius is that of the first loadout that bombs, with its drop tank.
TEST_F(MapReach, RadiusOfTheBombingLoadout) {
  vk::plane_rec p = plane(5, vk::ROLE_INTERCEPT | vk::ROLE_BOMB, 100);
  p.fuel = 1000;
  p.fuel_cruise = 10;
  p.loadouts[0] = {vk::ROLE_INTERCEPT, {4, 0, 0, 0}, 0, 0};
  p.loadouts[1] = {vk::ROLE_BOMB, {4, 1, 0, 0}, 500, 1};
  EXPECT_EQ(datakit::map_bomb_radius(p), (1500 / 10 + 1) * 2 / 5);
  p.roles = vk::ROLE_INTERCEPT | vk::ROLE_LOW_BOMB;  // attacks bases, never buildings
  EXPECT_EQ(datakit::map_bomb_radius(p), 0);
  p.roles = vk::ROLE_HIGH_BOMB;
  p.fuel_cruise = 0;
  EXPECT_EQ(datakit::map_bomb_radius(p), 0);
}

}  // namespace
