// The data kit's aircraft and ground-position tables read from small sources: a mount may carry
// more barrels than its weapon's pair, and a row the screens or the purchase list could not show
// as it means is refused with what is wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "units.h"

namespace {

std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

std::string kit_table(const std::string& name) {
  std::ifstream in(std::string(VK_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first row of a kit table that starts with `head`.
std::string kit_row(const std::string& table, const std::string& head) {
  std::istringstream in(kit_table(table));
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(head, 0) == 0) return line;
  ADD_FAILURE() << head << " is not in " << table;
  return line;
}

// A kit aircraft table's header line, followed by `rows`.
std::string with_header(const std::string& table, const std::string& rows) {
  return kit_row(table, "id ") + "\n" + rows;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A source folder holding the kit's weapons and one table of the given text.
class SmallSource : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = harness::temp_dir("tables");
    std::ofstream(dir_ + "weapons.txt", std::ios::binary) << kit_table("weapons.txt");
    kit_.source = dir_;
    ASSERT_TRUE(datakit::weapons_build(kit_, weapons_, mounts_)) << kit_.error;
  }
  void TearDown() override { harness::remove_tree(dir_); }
  void table_write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ + name, std::ios::binary) << text << "\n";
  }
  std::string dir_;
  datakit::Kit kit_;
  vk::weapon_rec weapons_[vk::WEAPON_COUNT];
  datakit::MountProfiles mounts_;
};

// The Bf109E's row, changed as each case says.
TEST_F(SmallSource, AircraftRowsThatBreakARuleAreRefused) {
  static vk::plane_rec types[vk::PLANE_TYPES];
  const std::string row = kit_row("aircraft_era0.txt", "41 2 F Bf109E ");
  table_write("aircraft_era0.txt", with_header("aircraft_era0.txt", row));
  ASSERT_TRUE(datakit::aircraft_read(kit_, 0, mounts_, types)) << kit_.error;
  ASSERT_EQ(datakit::aircraft_rules_check(types[40], 0, mounts_), "");

  const struct {
    const char* from;
    const char* to;
    const char* says;  // in the read error, or else in the rule's
  } cases[] = {
      {"| MG77 C20 ", "| MG77 B250:2 ", "gun count"},  // barrels only on a gun mount
      {"| MG77 C20 ", "| MG77:13 C20 ", "gun count"},
      {"| MG77 C20 ", "| MG77 C20:x ", "gun count"},
      {" 0 1938-12 ", " 59 1938-12 ", "predecessor"},             // offered whenever it is held
      {" 1938-12 1939-01 ", " 1936-06 1939-01 ", "long before"},  // 30 days do not reach
      {" Bf109E Bf109E ", " Messerschmitt Bf109E ", "airport list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    table_write("aircraft_era0.txt", with_header("aircraft_era0.txt", replaced(row, c.from, c.to)));
    std::string said;
    if (!datakit::aircraft_read(kit_, 0, mounts_, types))
      said = kit_.error;
    else
      said = datakit::aircraft_rules_check(types[40], 0, mounts_);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

// Eight rifle-calibre guns are four pairs: four times the shots of the weapon's own mount, with
// its hit and power.
TEST_F(SmallSource, AMountOfMoreBarrelsFiresMoreShots) {
  static vk::plane_rec types[vk::PLANE_TYPES];
  const std::string row = kit_row("aircraft_era0.txt", "41 2 F Bf109E ");
  table_write("aircraft_era0.txt",
              with_header("aircraft_era0.txt", replaced(row, "| MG77 C20 ", "| MG77:8 C20:1 ")));
  ASSERT_TRUE(datakit::aircraft_read(kit_, 0, mounts_, types)) << kit_.error;
  const vk::plane_weapon_rec& guns = types[40].weapons[0];
  const vk::plane_weapon_rec& pair = mounts_.at("MG77").mount;
  EXPECT_EQ(guns.weapon, pair.weapon);
  EXPECT_EQ(guns.shots, pair.shots * 4);
  EXPECT_EQ(guns.power, pair.power);
  EXPECT_EQ(guns.hit[1], pair.hit[1]);
  EXPECT_EQ(types[40].weapons[1].shots, (mounts_.at("C20").mount.shots + 1) / 2);
}

// The header line names the fields: a table whose columns stand in another order reads the same
// record, an optional column left out takes its default, and a header that cannot say where a
// field stands is refused.
TEST_F(SmallSource, AircraftColumnsAreReadByTheHeadersNames) {
  static vk::plane_rec kit[vk::PLANE_TYPES], types[vk::PLANE_TYPES];
  const std::string header = kit_row("aircraft_era0.txt", "id ");
  const std::string row = kit_row("aircraft_era0.txt", "41 2 F Bf109E ");
  table_write("aircraft_era0.txt", header + "\n" + row);
  ASSERT_TRUE(datakit::aircraft_read(kit_, 0, mounts_, kit)) << kit_.error;

  // The fields of the header and of the row, and the row's mounts and loadouts.
  auto words = [](const std::string& line) {
    std::istringstream in(line.substr(0, line.find('|')));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
  };
  const std::vector<std::string> names = words(header), fields = words(row);
  const std::string rest = row.substr(row.find('|'));
  ASSERT_EQ(names.size(), fields.size());
  // The row's own fields in the order `order` (indices into the kit's columns).
  auto table_of = [&](const std::vector<size_t>& order) {
    std::string h, r;
    for (size_t i : order) {
      h += names[i] + " ";
      r += fields[i] + " ";
    }
    return h + "\n" + r + rest;
  };
  std::vector<size_t> reversed;
  for (size_t i = names.size(); i-- > 0;) reversed.push_back(i);
  std::swap(reversed.front(), reversed.back());  // the header still starts with id
  table_write("aircraft_era0.txt", table_of(reversed));
  ASSERT_TRUE(datakit::aircraft_read(kit_, 0, mounts_, types)) << kit_.error;
  EXPECT_EQ(std::memcmp(&types[40], &kit[40], sizeof(vk::plane_rec)), 0);

  // Without the optional columns whose value the row gives as their default.
  std::vector<size_t> short_order;
  for (size_t i = 0; i < names.size(); ++i)
    if (!((names[i] == "pred" && fields[i] == "0") || (names[i] == "acc" && fields[i] == "0") ||
          (names[i] == "radar" && fields[i] == "0") || (names[i] == "flags" && fields[i] == "-")))
      short_order.push_back(i);
  ASSERT_LT(short_order.size(), names.size()) << "the row sets every optional column";
  table_write("aircraft_era0.txt", table_of(short_order));
  ASSERT_TRUE(datakit::aircraft_read(kit_, 0, mounts_, types)) << kit_.error;
  EXPECT_EQ(std::memcmp(&types[40], &kit[40], sizeof(vk::plane_rec)), 0);

  const struct {
    std::string table;
    const char* says;
  } refused[] = {
      {row, "header line"},
      {replaced(header, " cruise ", " cruize ") + "\n" + row, "unknown column cruize"},
      {replaced(header, " hp ", " cost ") + "\n" + row, "named twice"},
      {replaced(header, " hp ", " ") + "\n" + row, "no column hp"},
      {replaced(header, " pred ", " ") + "\n" + row, "fields (the header's columns)"},
      {header + " | mounts\n" + row, "header line"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.says);
    table_write("aircraft_era0.txt", c.table);
    EXPECT_FALSE(datakit::aircraft_read(kit_, 0, mounts_, types));
    EXPECT_NE(kit_.error.find(c.says), std::string::npos) << kit_.error;
  }
}

// A position is named "第" + its number + its type's name in 16 bytes.
TEST_F(SmallSource, PositionNamesThatCannotTakeTheirNumberAreRefused) {
  vk::base_type_rec types[vk::BASE_TYPE_COUNT];
  const std::string row = kit_row("bases.txt", "1   1  ");
  table_write("bases.txt", row);
  ASSERT_TRUE(datakit::bases_build(kit_, types)) << kit_.error;
  const struct {
    std::string name;
    const char* says;
  } cases[] = {
      {utf8(u8"第１高射砲"), "number mark"},
      {utf8(u8"高射機関砲陣地"), "12 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    table_write("bases.txt", replaced(row, utf8(u8"高射砲陣地"), c.name));
    EXPECT_FALSE(datakit::bases_build(kit_, types));
    EXPECT_NE(kit_.error.find(c.says), std::string::npos) << kit_.error;
  }
}

}  // namespace
