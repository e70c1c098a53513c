// The data kit's compile step of the campaign scripts: a text that orders the player to defend
// must lead to a map where the player's side does not lose when the period runs out, and a
// campaign map must have a side of the campaign's nation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datakit.h"
#include "harness/harness.h"

namespace {

// The sources are UTF-8 files; the game's own literals here are Shift-JIS, so texts that stand
// for a source are written as UTF-8 literals.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// Map n of two sides: side 1 German, holding out (no defeat at the period's end); side 2
// Soviet, losing when the period ends. The description line is given.
std::string two_sides_map(int n, const std::string& desc) {
  std::string text = "map " + std::to_string(n) + "\n" + utf8(u8"title 試験の地図\ndesc ") + desc +
                     "\n" +
                     "start 1941-06-22\nperiod 30\nera 0\n"
                     "side 1\nname A\nnation germany\ncontrol 0\nmaterials 20000\nfuel 1000\n"
                     "defeat damage 60\ntroops 0 4\nstock 41 10\ndeploy 41 3 10 10\n"
                     "side 2\nname B\nnation soviet\ncontrol 0\nmaterials 20000\nfuel 1000\n"
                     "defeat period\ntroops 4 4\nstock 161 10\ndeploy 161 3 50 50\n"
                     "building 10 10 airport 1\nbuilding 50 50 airport 2\nterrain\n";
  for (int y = 0; y < 64; ++y) text += std::string(64, '.') + "\n";
  return text;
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
    std::string dir = harness::temp_dir("campaigns");
    std::filesystem::create_directories(dir + "src/maps");
    std::filesystem::create_directories(dir + "src/campaigns");
    std::ofstream(dir + "src/maps/map_01.txt", std::ios::binary) << two_sides_map(1, plain);
    std::ofstream(dir + "src/maps/map_02.txt", std::ios::binary) << two_sides_map(2, c.desc);
    std::ofstream(dir + "src/campaigns/camp_01.txt", std::ios::binary)
        << utf8(u8"試験の戦記\n/CAMP:") << c.nation << "\n:01\n/WIN:02\n"
        << c.order << "\n/JMP:02\n"
        << plain << "\n:02\n/WEND:00\n"
        << plain << "\n/END:00\n"
        << plain << "\n";
    datakit::Kit kit;
    kit.dir = dir + "install/";
    kit.source = dir + "src";
    ASSERT_TRUE(datakit::write_tree(kit));
    const bool written = datakit::write_campaigns(kit);
    if (c.says == nullptr) {
      EXPECT_TRUE(written) << kit.error;
    } else {
      EXPECT_FALSE(written);
      EXPECT_NE(kit.error.find(c.says), std::string::npos) << kit.error;
    }
    EXPECT_EQ(std::filesystem::exists(kit.dir + "MAP/CAMP01.VKT"), written);
    harness::remove_tree(dir);
  }
}

}  // namespace
