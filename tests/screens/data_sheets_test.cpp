// The data sheet of a kit aircraft type in both eras, the speed line's kilometres and Mach
// numbers, the use of a weapon mount, the weapon table and the type list's order.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/pages.h"
#include "screens/data_sheets.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

// The sheet over the current screen stands at column 25, row 60; its lines start at column 26.
constexpr int TOP = 60, C = 26;

// The row of a line of the sheet over the current screen, as the sheet lays its lines out.
int line_y(vk::sheet_line line, int top = TOP) {
  return vk::sheet_line_y(line, top);
}
// The row of the first mount line of the whole sheet (on page 1, its top at 0).
int first_mount_y(int top) {
  return line_y(vk::sheet_line::WEAPONS, top) + vk::SHEET_MOUNT_FIRST;
}

class DataSheets : public screentest::ScreenTest {
 protected:
  // Loads a kit type of the era into the sheet's slot; the sheet then reads it from there.
  vk::plane_rec& sheet_type(int era) {
    vk::opt_block.era = static_cast<uint8_t>(era);
    type = kit_type(era);
    EXPECT_NE(type, 0);
    EXPECT_EQ(vk::plane_load(2, type), 0);
    return vk::plane_slot[2];
  }
  void open_sheet(int mode) {
    log_start();
    EXPECT_FALSE(frame([this, mode] { vk::unit_data_window(type, mode); }));
  }
  bool close_sheet(int mode) {
    return click([this, mode] { vk::unit_data_window(type, mode); }, 0, 0, 1);
  }
  int type = 0;
};

TEST_F(DataSheets, FirstEraSpeedsAreShownDividedByThree) {
  vk::plane_rec& p = sheet_type(0);
  p.speed_cruise = 900;
  p.speed_full = 3672;
  p.fuel = 600;
  p.fuel_cruise = 4;
  p.fuel_full = 0;
  p.fuel_flags = 0;
  open_sheet(0);
  EXPECT_EQ(at(C + 9, line_y(vk::sheet_line::CRUISE)), filled("0000km", 300));
  EXPECT_EQ(at(C + 9, line_y(vk::sheet_line::FULL_SPEED)), filled("00.0M", 1, 0))
      << "3672 / 3 = 1224 is Mach 1.0";
  EXPECT_EQ(at(C + 16, line_y(vk::sheet_line::CRUISE)), filled("/ 燃料消費0000㍑ (000H)", 4, 150));
  EXPECT_EQ(at(C + 16, line_y(vk::sheet_line::FULL_SPEED)), filled("/ 燃料消費0000㍑ (000H)", 0, 0))
      << "no burn at top speed: no range rather than a division by zero";
  EXPECT_EQ(at(C, line_y(vk::sheet_line::TROOP)),
            filled("部隊機数 ００機 : 機体強度０００ ", p.planes, p.hp));
  EXPECT_EQ(at(C, line_y(vk::sheet_line::COST)),
            filled("生産コスト00000 : 登場年代 0000/00", p.cost, p.year + 1900, p.month));
  EXPECT_TRUE(close_sheet(0));
}

TEST_F(DataSheets, SecondEraSpeedsAndTensOfLitres) {
  vk::plane_rec& p = sheet_type(1);
  p.speed_cruise = 900;
  p.speed_full = 1223;
  p.fuel = 3000;
  p.fuel_cruise = 20;
  p.fuel_full = 50;
  p.fuel_flags = vk::FUEL_TENS;
  open_sheet(0);
  EXPECT_EQ(at(C + 9, line_y(vk::sheet_line::CRUISE)), filled("0000km", 900));
  EXPECT_EQ(at(C + 9, line_y(vk::sheet_line::FULL_SPEED)), filled("0000km", 1223));
  // The burns and the internal fuel count tens of litres; the hexes come from the stored figures.
  EXPECT_EQ(at(C + 16, line_y(vk::sheet_line::CRUISE)),
            filled("/ 燃料消費0000㍑ (000H)", 200, 150));
  EXPECT_EQ(at(C + 16, line_y(vk::sheet_line::FULL_SPEED)),
            filled("/ 燃料消費0000㍑ (000H)", 500, 60));
  EXPECT_EQ(at(C + 12, line_y(vk::sheet_line::FUEL)), " 30000");
  EXPECT_TRUE(close_sheet(0));
}

TEST_F(DataSheets, MachNumbersRoundTheirTenth) {
  const struct {
    int speed;
    int whole, tenth;
  } cases[] = {{1224, 1, 0}, {2448, 2, 0}, {1840, 1, 5}, {1890, 1, 5}, {1900, 1, 6}, {2400, 1, 10}};
  for (const auto& k : cases) {
    log_start();
    vk::speed_line_draw(10, 50, k.speed, 0, 0, 1);
    EXPECT_EQ(at(19, 50), filled("00.0M", k.whole, k.tenth)) << k.speed;
  }
  log_start();
  vk::speed_line_draw(10, 50, 1223, 0, 0, 0);
  EXPECT_EQ(at(10, 50), "巡航速度");
  EXPECT_EQ(at(19, 50), filled("0000km", 1223));
}

TEST_F(DataSheets, MountUseCodes) {
  const struct {
    uint8_t attack, defence;
    int code;
  } cases[] = {{0, 0, 0},    {1, 0, 1},    {0, 1, 2},   {1, 1, 3},
               {0, 0x10, 4}, {1, 0x11, 4}, {0x80, 0, 1}};
  for (const auto& k : cases) {
    vk::plane_weapon_rec w{};
    w.attack_use = k.attack;
    w.defence_use = k.defence;
    EXPECT_EQ(vk::mount_use_code(w), k.code) << int(k.attack) << " " << int(k.defence);
  }
  EXPECT_STREQ(vk::mount_use_texts[3], "攻防");
  EXPECT_STREQ(vk::mount_use_texts[4], "斜銃");
}

TEST_F(DataSheets, WholeSheetOnPageOneWithItsWeaponTable) {
  vk::plane_rec& p = sheet_type(0);
  p.weapons[1] = p.weapons[0];
  p.weapons[1].weapon = 0;  // an empty mount takes no row
  p.weapons[2] = p.weapons[0];
  p.weapons[2].power = 77;
  p.weapons[3].weapon = 0;
  open_sheet(1);
  EXPECT_EQ(vk::page_shown_no, 1);
  EXPECT_EQ(vk::page_drawn_no, 1);
  // The sheet's weapon rows and the table's rows below it, 18 px apart.
  const vk::weapon_rec& w = vk::weapon_table[(p.weapons[0].weapon & vk::WEAPON_ID_MASK) - 1];
  EXPECT_EQ(at(46, first_mount_y(0)).substr(0, 3), filled("000", p.weapons[0].power));
  EXPECT_EQ(at(46, first_mount_y(0) + vk::SHEET_MOUNT_STEP).substr(0, 3), filled("000", 77));
  EXPECT_EQ(at(15, 296 + 8).substr(0, 6), "兵器名");
  EXPECT_EQ(at(15, 296 + 26).rfind(std::string(w.name, strnlen(w.name, 16)), 0), 0u);
  EXPECT_EQ(at(15, 296 + 26 + 36), "") << "only two mounts carry weapons";
  EXPECT_TRUE(close_sheet(1));
  EXPECT_EQ(vk::page_shown_no, 0);
  EXPECT_EQ(vk::page_drawn_no, 0);
}

TEST_F(DataSheets, FourMountsAllShowInsideTheSheetAndAboveTheTable) {
  vk::plane_rec& p = sheet_type(1);
  const vk::plane_weapon_rec first = p.weapons[0];
  for (int m = 0; m < vk::PLANE_MOUNTS; ++m) {
    p.weapons[m] = first;
    p.weapons[m].power = static_cast<uint8_t>(70 + m);
  }
  struct row {
    int mode;
    int top;     // the sheet's top
    int bottom;  // the first line of the sheet no text may reach: its frame, or the table's
  };
  // A frame drawn for h px has its bottom side at top + h + 13; the whole sheet's weapon table
  // starts at y 296.
  const row rows[] = {{0, TOP, TOP + 285 + 13}, {1, 0, 296}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.mode);
    open_sheet(r.mode);
    int lines = 0;
    for (const auto& t : logged()) {
      if (t.col != 46 || t.y < first_mount_y(r.top)) continue;
      EXPECT_EQ(t.text.substr(0, 3), filled("000", 70 + lines)) << "mount " << lines;
      EXPECT_LE(t.y + 16, r.bottom) << "mount line at y " << t.y;
      ++lines;
    }
    EXPECT_EQ(lines, vk::PLANE_MOUNTS);
    if (r.mode == 1) {
      for (int m = 0; m < vk::PLANE_MOUNTS; ++m)
        EXPECT_NE(at(14 + 19, 296 + 26 + 18 * m), "") << "table row " << m;
    }
    EXPECT_TRUE(close_sheet(r.mode));
  }
}

TEST_F(DataSheets, TypeListSkipsSpecialAndUnusedTypesAndBreaksTiesById) {
  std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
  auto set = [](int id, int nation, int year, int month, int cost, int flags) {
    vk::plane_list_rec& r = vk::plane_list[id - 1];
    r.nation = static_cast<uint8_t>(nation);
    r.year = static_cast<uint8_t>(year);
    r.month = static_cast<uint8_t>(month);
    r.cost = static_cast<uint16_t>(cost);
    r.class_flags = static_cast<uint8_t>(flags);
  };
  set(5, 2, 40, 3, 300, 0);
  set(9, 1, 41, 1, 100, 0);
  set(12, 2, 40, 1, 100, 0);
  set(20, 1, 40, 3, 65000, 0);
  set(30, 3, 39, 1, 50, vk::PLANE_SPECIAL);
  set(31, 0, 39, 1, 50, 0);
  uint8_t list[vk::PLANE_TYPES];
  const struct {
    int key;
    uint8_t order[4];
  } cases[] = {{0, {9, 20, 5, 12}}, {1, {12, 5, 20, 9}}, {2, {9, 12, 5, 20}}};
  for (const auto& k : cases) {
    vk::type_list_key = static_cast<int16_t>(k.key);
    ASSERT_EQ(vk::plane_list_sort(list), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i], k.order[i]) << "key " << k.key << " row " << i;
    EXPECT_EQ(list[4], 0);
  }
  vk::type_list_key = 0;
}

}  // namespace
