// The data kit's compile step of the campaign scripts: the campaign the game builds from a script
// reaches every map and shows every text line, a text that orders the player to defend must lead
// to a map where the player's side does not lose when the period runs out, and a campaign map
// must have a side of the campaign's nation, and every nation's homeland lies the same way on
// every map of a campaign.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "harness/harness.h"

namespace {

// The sources are UTF-8 files; the game's own literals here are Shift-JIS, so texts that stand
// for a source are written as UTF-8 literals.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

struct Hex {
  int x, y;
};

std::string building(Hex at, const char* kind, int owner) {
  return "building " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + kind + " " +
         std::to_string(owner) + "\n";
}

// Map n of two sides: side 1 German, holding out (no defeat at the period's end); side 2 of the
// nation `other` (Soviet, or British), losing when the period ends. Each side has an airport at
// the hex given; `more` adds building lines.
std::string two_sides_map(int n, const std::string& desc, Hex german = {10, 10},
                          Hex enemy = {50, 50}, const std::string& other = "soviet",
                          const std::string& more = "") {
  const std::string type = other == "britain" ? "121" : "161";
  std::string text = "map " + std::to_string(n) + "\n" + utf8(u8"title 試験の地図\ndesc ") + desc +
                     "\n" +
                     "start 1941-06-22\nperiod 30\nera 0\n"
                     "side 1\nname A\nnation germany\ncontrol 0\nmaterials 20000\nfuel 1000\n"
                     "defeat damage 60\ntroops 0 4\nstock 41 10\ndeploy 41 3 " +
                     std::to_string(german.x) + " " + std::to_string(german.y) +
                     "\nside 2\nname B\nnation " + other +
                     "\ncontrol 0\nmaterials 20000\nfuel 1000\n"
                     "defeat period\ntroops 4 4\nstock " +
                     type + " 10\ndeploy " + type + " 3 " + std::to_string(enemy.x) + " " +
                     std::to_string(enemy.y) + "\n" + building(german, "airport", 1) +
                     building(enemy, "airport", 2) + more + "terrain\n";
  for (int y = 0; y < 64; ++y) text += std::string(64, '.') + "\n";
  return text;
}

// The script as camp_01.txt over the maps 1, 2, ... given, compiled by the kit: written when
// `says` is nullptr, else refused with a message that holds it.
void campaign_compiled(const std::vector<std::string>& maps, const std::string& script,
                       const char* says) {
  std::string dir = harness::temp_dir("campaigns");
  std::filesystem::create_directories(dir + "src/maps");
  std::filesystem::create_directories(dir + "src/campaigns");
  for (size_t n = 1; n <= maps.size(); ++n)
    std::ofstream(dir + "src/maps/map_0" + std::to_string(n) + ".txt", std::ios::binary)
        << maps[n - 1];
  std::ofstream(dir + "src/campaigns/camp_01.txt", std::ios::binary) << script;
  datakit::Kit kit;
  kit.dir = dir + "install/";
  kit.source = dir + "src";
  ASSERT_TRUE(datakit::write_tree(kit));
  const bool written = datakit::write_campaigns(kit);
  if (says == nullptr) {
    EXPECT_TRUE(written) << kit.error;
  } else {
    EXPECT_FALSE(written);
    EXPECT_NE(kit.error.find(says), std::string::npos) << kit.error;
  }
  EXPECT_EQ(std::filesystem::exists(kit.dir + "MAP/CAMP01.VKT"), written);
  harness::remove_tree(dir);
}

TEST(CampaignsWrite, ATextOrderingADefenceLeadsToAMapThePlayerHoldsOut) {
  const std::string plain = utf8(u8"大平原の戦い。");
  const struct {
    const char* nation;  // the campaign's nation: 02 holds out on both maps, 05 loses at the end
    std::string order;   // the text row after map 1 that leads to map 2
    std::string desc;    // map 2's description line
    const char* says;    // what the refusal names; nullptr when the script is sound
  } cases[] = {
      {"05", utf8(u8"大河の防衛線を守れ。"), plain, "line 5"},
      {"05", utf8(u8"敵の進撃を食い止めよ。"), plain, "orders a defence"},
      {"05", utf8(u8"そこで防衛線を築け。"), plain, "side 2 of map 2"},
      {"02", utf8(u8"大河の防衛線を守れ。"), plain, nullptr},      // germany holds out there
      {"05", utf8(u8"大河を越えて反攻に出よ。"), plain, nullptr},  // an attacker's order
      {"05", utf8(u8"期間を耐え抜けば勝つ。"), plain, nullptr},    // a condition, no order
      {"05", plain, utf8(u8"飛行場を守りぬけ。"), "the description"},
      {"05", plain, utf8(u8"守る側は期間を耐え抜け。"), nullptr},  // told to a role
      {"03", plain, plain, "no side of nation 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order + " / " + c.desc + " / " + c.nation);
    campaign_compiled({two_sides_map(1, plain), two_sides_map(2, c.desc)},
                      utf8(u8"試験の戦記\n/CAMP:") + c.nation + "\n:01\n/WIN:02\n" + c.order +
                          "\n/JMP:02\n" + plain + "\n:02\n/WEND:00\n" + plain + "\n/END:00\n" +
                          plain + "\n",
                      c.says);
  }
}

// Scripts of germany over maps 1-3 as the game builds their campaign: every text line shown
// after a map, and every map reached by the start or by an outcome of a reached map (a map
// without a successor for an outcome goes on to the next map line).
TEST(CampaignsWrite, EveryTextLineIsShownAndEveryMapReached) {
  const std::string t = utf8(u8"大平原の戦い。") + "\n";
  const struct {
    const char* what;
    std::string body;  // the script after its title and nation
    const char* says;  // what the refusal names; nullptr when the script is sound
  } cases[] = {
      {"sound", ":01\n/WIN:02\n" + t + "/JMP:02\n" + t + ":02\n/WEND:00\n" + t, nullptr},
      {"a map's defeat goes on to the next map line",
       ":01\n/WIN:03\n" + t + ":02\n/WEND:00\n" + t + ":03\n/JMP:02\n" + t + "/WEND:00\n" + t,
       nullptr},
      {"comments of the game and empty lines", ":01\n;\n/WIN:02\n\n" + t + ":02\n/WEND:00\n" + t,
       nullptr},
      {"the first map line lost", "/WIN:02\n" + t + ":02\n/WEND:00\n" + t,
       "line 3: an outcome before the first map line belongs to no map"},
      {"a text before the first map line", t + ":01\n/WEND:00\n" + t, "line 3: a text line"},
      {"a text before the map's outcomes", ":01\n" + t + "/WEND:00\n" + t, "line 4: a text line"},
      {"a text after the nation inside a map",
       ":01\n/WIN:02\n" + t + "/CAMP:02\n" + t + ":02\n/WEND:00\n" + t, "line 7: a text line"},
      {"a second victory of one map", ":01\n/WIN:02\n" + t + "/WEND:00\n" + t + ":02\n",
       "line 6: a second victory section of map 1"},
      {"a map line twice", ":01\n/WIN:02\n" + t + ":02\n/WIN:01\n" + t + ":01\n/WEND:00\n" + t,
       "line 9: a second map line of map 1"},
      {"a map no outcome reaches",
       ":01\n/WIN:02\n" + t + "/JMP:02\n" + t + ":03\n/WEND:00\n" + t + ":02\n/WEND:00\n" + t,
       "line 8: map 3 is reached by no outcome"},
      {"an outcome to a map without its line", ":01\n/WIN:03\n" + t + "/JMP:02\n" + t + ":02\n",
       "map 3 is reached but has no map line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string desc = t.substr(0, t.size() - 1);
    campaign_compiled({two_sides_map(1, desc), two_sides_map(2, desc), two_sides_map(3, desc)},
                      utf8(u8"試験の戦記\n/CAMP:02\n") + c.body, c.says);
  }
}

// Every nation of a campaign, the player's and its enemies', keeps its homeland toward one of
// north, east, south and west (a point between two counts for both) on every map it holds
// buildings on; its homeland lies where its building value is centred, as its defeat weighs it.
TEST(CampaignsWrite, EveryNationsHomelandLiesTheSameWayOnAllItsMaps) {
  const std::string plain = utf8(u8"大平原の戦い。");
  const Hex nw{10, 10}, ne{50, 10}, e{54, 32}, se{50, 54}, s{32, 55}, sw{10, 54}, w{10, 32};
  const struct {
    const char* what;
    Hex german1, enemy1, german2, enemy2;
    const char* other2;  // the enemy's nation on map 2
    std::string more1;   // more buildings on map 1
    const char* says;    // what the refusal names; nullptr when the campaign is sound
  } cases[] = {
      {"north-west and north-east share the north", nw, se, ne, sw, "soviet", "", nullptr},
      {"north-east and south-east share the east", ne, sw, se, nw, "soviet", "", nullptr},
      {"west against east", w, s, e, s, "soviet", "",
       "germany's homeland lies toward no one of north, east, south and west on all its maps of "
       "the campaign: map 1 west, map 2 east"},
      {"north-east against south-west", ne, sw, sw, ne, "soviet", "", "map 1 north-east, map 2"},
      {"the enemy's homeland counts as well", w, s, w, nw, "soviet", "",
       "soviet's homeland lies toward no one of north, east, south and west"},
      {"a nation on one map alone", w, s, w, e, "britain", "", nullptr},
      {"the city outweighs two airports", w, s, e, s, "soviet",
       building({10, 28}, "airport", 1) + building({54, 28}, "city", 1), nullptr},
      {"a town does not", w, s, e, s, "soviet",
       building({10, 28}, "airport", 1) + building({54, 28}, "town", 1), "map 1 west, map 2 east"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    campaign_compiled({two_sides_map(1, plain, c.german1, c.enemy1, "soviet", c.more1),
                       two_sides_map(2, plain, c.german2, c.enemy2, c.other2)},
                      utf8(u8"試験の戦記\n/CAMP:02\n:01\n/WIN:02\n") + plain + "\n/JMP:02\n" +
                          plain + "\n:02\n/WEND:00\n" + plain + "\n/END:00\n" + plain + "\n",
                      c.says);
  }
}

// The kit's own campaigns pass the checks over the kit's maps, each starting on its first map:
// the USSR's on the arctic map 5.
TEST(CampaignsWrite, TheKitsCampaignsStartOnTheirFirstMaps) {
  std::string dir = harness::temp_dir("campaigns");
  std::filesystem::create_directories(dir + "src");
  std::filesystem::copy(std::string(VK_DATA_SOURCE_DIR) + "/maps", dir + "src/maps");
  std::filesystem::copy(std::string(VK_DATA_SOURCE_DIR) + "/campaigns", dir + "src/campaigns");
  datakit::Kit kit;
  kit.dir = dir + "install/";
  kit.source = dir + "src";
  ASSERT_TRUE(datakit::write_tree(kit));
  ASSERT_TRUE(datakit::write_campaigns(kit)) << kit.error;
  const struct {
    const char* file;
    const char* first;  // the first map line
  } cases[] = {
      {"CAMP01.VKT", ":04"}, {"CAMP02.VKT", ":05"}, {"CAMP03.VKT", ":11"}, {"CAMP04.VKT", ":15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ifstream in(kit.dir + "MAP/" + c.file, std::ios::binary);
    std::string line, first;
    while (first.empty() && std::getline(in, line))
      if (line.rfind(":", 0) == 0) first = line.substr(0, 3);
    EXPECT_EQ(first, c.first);
  }
  harness::remove_tree(dir);
}

}  // namespace
