// The world records are file formats: every field must land on its byte offset, the unaligned
// ones especially.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/world.h"

namespace {

// Describes one expected field: its name for messages, its byte offset and width in the record,
// and a setter that writes the test pattern through a typed pointer to raw bytes.
struct FieldCase {
  const char* name;
  size_t offset;
  size_t size;
  std::function<void(void*)> set;  // writes 0xA5 (byte), 0xA5B6 (16-bit) or 0xA5B6C7D8
};

// For every case, a zeroed buffer of sizeof(R) gets only that field written. Each byte must then
// be 0, except the field's bytes, which must hold the pattern low byte first. A 16-bit field at 12
// must give B6 at 12 and A5 at 13; a 32-bit one at 20 gives D8 C7 B6 A5 at 20 to 23. A field at
// another offset, or narrower than its size, fails.
template <typename R>
void check_layout(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    // The buffer is zeroed so any byte the setter touches outside the field shows up, and aligned
    // to 8 for the cast to R* in the setter.
    alignas(8) uint8_t bytes[sizeof(R)] = {};
    c.set(bytes);
    const uint8_t want[4] = {static_cast<uint8_t>(c.size == 1   ? 0xA5
                                                  : c.size == 2 ? 0xB6
                                                                : 0xD8),
                             static_cast<uint8_t>(c.size == 2 ? 0xA5 : 0xC7), 0xB6, 0xA5};
    for (size_t i = 0; i < sizeof(R); ++i) {
      uint8_t expect = 0;
      if (i >= c.offset && i < c.offset + c.size) expect = want[i - c.offset];
      // ASSERT returns from check_layout, so the first wrong byte ends the whole check for this
      // record and later cases are not run.
      ASSERT_EQ(bytes[i], expect) << c.name << " byte " << i;
    }
  }
}

// Builds a case for a one-byte field, named by the field expression as written. An element such as
// name[0] has a reference type under decltype; remove_reference strips it, so the pattern is cast
// to the field's own type.
#define F1(R, field, off)                                                                    \
  FieldCase {                                                                                \
#field, off, 1,                                                                            \
        [](void* p) { static_cast<R*>(p)->field = static_cast<std::remove_reference_t<decltype(static_cast<R*>(p)->field)>>(0xA5); } \
  }
// Works as F1 for a 16-bit field, writing 0xA5B6.
#define F2(R, field, off)                                                                      \
  FieldCase {                                                                                  \
#field, off, 2,                                                                              \
        [](void* p) { static_cast<R*>(p)->field = static_cast<std::remove_reference_t<decltype(static_cast<R*>(p)->field)>>(0xA5B6); } \
  }
// Works as F1 for a 32-bit field, writing 0xA5B6C7D8.
#define F4(R, field, off)                                                                         \
  FieldCase {                                                                                     \
#field, off, 4,                                                                                 \
        [](void*                                                                                    \
               p) { static_cast<R*>(p)->field = static_cast<std::remove_reference_t<decltype(static_cast<R*>(p)->field)>>(0xA5B6C7D8u); } \
  }

using vk::troop_rec;
// ammo_total is 16 bits at odd offset 115, which a naturally aligned member could not take. Arrays
// are pinned by their first and last elements. route[0][0] at 144 and route[15][1] at 175 give 16
// two-byte waypoints, and hp[0] at 176 to hp[47] at 223 closes the 224 bytes a troop takes in
// troop_table.
TEST(Records, TroopFieldsAtTheirOffsets) {
  check_layout<troop_rec>({
      F1(troop_rec, side, 0),
      F1(troop_rec, planes, 1),
      F1(troop_rec, icon, 2),
      F1(troop_rec, alt, 3),
      F1(troop_rec, x, 4),
      F1(troop_rec, y, 5),
      F1(troop_rec, radar, 6),
      F1(troop_rec, seen, 7),
      F1(troop_rec, class_flags, 8),
      F1(troop_rec, type, 9),
      F1(troop_rec, fuel_x10, 11),
      F2(troop_rec, range, 12),
      F1(troop_rec, move_wait, 14),
      F1(troop_rec, service_wait, 15),
      F1(troop_rec, type_name[0], 16),
      F1(troop_rec, name[0], 32),
      F1(troop_rec, label[7], 55),
      F1(troop_rec, level, 56),
      F1(troop_rec, exp, 57),
      F1(troop_rec, max_range, 58),
      F1(troop_rec, alt_mask, 59),
      F1(troop_rec, ammo[3], 63),
      F2(troop_rec, fuel, 64),
      F2(troop_rec, tank_fuel, 66),
      F1(troop_rec, tank_delay, 68),
      F1(troop_rec, fatigue, 69),
      F2(troop_rec, sorties, 70),
      F2(troop_rec, kills, 72),
      F2(troop_rec, losses, 74),
      F2(troop_rec, replaced, 76),
      F2(troop_rec, strikes, 78),
      F2(troop_rec, airport, 80),
      F1(troop_rec, order_hour, 82),
      F1(troop_rec, order_min, 83),
      F1(troop_rec, prev_x, 84),
      F1(troop_rec, prev2_y, 87),
      F1(troop_rec, planes_max, 88),
      F1(troop_rec, hp_max, 89),
      F2(troop_rec, fuel_max, 90),
      F2(troop_rec, tank_max, 92),
      F1(troop_rec, ticks_cruise, 94),
      F1(troop_rec, ticks_full, 95),
      F1(troop_rec, speed_cruise, 96),
      F1(troop_rec, speed_full, 97),
      F1(troop_rec, fuel_cruise, 98),
      F1(troop_rec, fuel_full, 99),
      F1(troop_rec, climb[2], 102),
      F1(troop_rec, wclass[0], 103),
      F1(troop_rec, wrange[0], 107),
      F1(troop_rec, walt[3], 114),
      F2(troop_rec, ammo_total, 115),
      F1(troop_rec, roles, 118),
      F1(troop_rec, accident, 119),
      F1(troop_rec, take_off_hour, 120),
      F1(troop_rec, take_off_min, 121),
      F1(troop_rec, speed_mode, 122),
      F1(troop_rec, flight_state, 123),
      F1(troop_rec, mission, 124),
      F1(troop_rec, mission_state, 125),
      F1(troop_rec, fuel_return, 126),
      F1(troop_rec, damage_return, 127),
      F1(troop_rec, radius, 128),
      F1(troop_rec, target_kind, 129),
      F1(troop_rec, target_a, 130),
      F1(troop_rec, target_b, 131),
      F1(troop_rec, phase, 132),
      F1(troop_rec, dest_kind, 133),
      F1(troop_rec, dest_a, 134),
      F1(troop_rec, dest_b, 135),
      F1(troop_rec, line_x, 136),
      F1(troop_rec, line_y, 137),
      F1(troop_rec, order, 138),
      F1(troop_rec, plan_kind, 139),
      F1(troop_rec, plan_a, 140),
      F1(troop_rec, plan_b, 141),
      F1(troop_rec, plan_fuel, 142),
      F1(troop_rec, route[0][0], 144),
      F1(troop_rec, route[15][1], 175),
      F1(troop_rec, hp[0], 176),
      F1(troop_rec, hp[47], 223),
  });
}

using vk::map_header;
using vk::side_rec;
using vk::town_rec;
// prod_type, work_left and made lie at 4 to 7, the same bytes as slots, whose element 3 is also at
// 7. damage[2] at 11 is the last of the 12 bytes a town takes.
TEST(Records, TownSideAndHeaderFieldsAtTheirOffsets) {
  check_layout<town_rec>({
      F1(town_rec, code, 0),
      F1(town_rec, owner, 1),
      F1(town_rec, x, 2),
      F1(town_rec, y, 3),
      F1(town_rec, slots[3], 7),
      F1(town_rec, prod_type, 4),
      F2(town_rec, work_left, 5),
      F1(town_rec, made, 7),
      F1(town_rec, strength, 8),
      F1(town_rec, damage[2], 11),
  });
  // Offsets start at 16, and fuel and materials are 32-bit. Stock entries are 5 bytes apart, a
  // type byte and two 16-bit values. So stock[1].count is at 57 + 5 = 62, and stock[23].dev at 59
  // + 23 × 5 = 174.
  check_layout<side_rec>({
      F1(side_rec, control, 16),
      F1(side_rec, nation, 17),
      F1(side_rec, ally, 18),
      F1(side_rec, defeated, 19),
      F4(side_rec, fuel, 20),
      F4(side_rec, materials, 24),
      F2(side_rec, lost, 28),
      F2(side_rec, kills, 30),
      F1(side_rec, troop_max, 34),
      F1(side_rec, troop_first, 35),
      F1(side_rec, town_count[7], 43),
      F1(side_rec, defeat_flags, 44),
      F1(side_rec, town_damage_limit, 45),
      F1(side_rec, town_kind_mask, 46),
      F1(side_rec, troop_damage_limit, 47),
      F2(side_rec, town_value_start, 48),
      F2(side_rec, town_value, 50),
      F1(side_rec, base_count[3], 55),
      F1(side_rec, stock[0].type, 56),
      F2(side_rec, stock[0].count, 57),
      F2(side_rec, stock[0].dev, 59),
      F2(side_rec, stock[1].count, 62),
      F2(side_rec, stock[23].dev, 174),
  });
  // The header holds the four side records, pinned from sides[0].name[0] at 320 to
  // sides[3].stock[23].dev at 1022.
  check_layout<map_header>({
      F1(map_header, tag[0], 0),
      F1(map_header, camp, 8),
      F1(map_header, start_year, 9),
      F1(map_header, start_month, 10),
      F1(map_header, start_day, 11),
      F1(map_header, period, 12),
      F1(map_header, year, 13),
      F1(map_header, month, 14),
      F1(map_header, day, 15),
      F1(map_header, hour, 16),
      F1(map_header, minute, 17),
      F1(map_header, tick, 18),
      F1(map_header, day_count, 20),
      F1(map_header, weather, 21),
      F1(map_header, weather_next, 22),
      F1(map_header, map_no, 23),
      F1(map_header, title[0], 24),
      F1(map_header, desc[1][0], 106),
      F1(map_header, camp_title[0], 256),
      F1(map_header, turn_flags, 288),
      F1(map_header, loop_phase, 289),
      F1(map_header, loop_index, 290),
      F1(map_header, sides[0].name[0], 320),
      F1(map_header, sides[3].stock[23].dev, 1022),
  });
}

using vk::base_rec;
using vk::history_rec;
using vk::launch_rec;
using vk::missile_rec;
// The two mounts take bytes 48 onward. mounts[0] has wkind at 48, hit at 49 to 52, power at 53 and
// ammo at 54. mounts[1].range at 63 is the last of the 64 bytes a base takes in base_table.
TEST(Records, BaseSalvoAndHistoryFieldsAtTheirOffsets) {
  check_layout<base_rec>({
      F1(base_rec, side, 0),
      F1(base_rec, count, 1),
      F1(base_rec, icon, 2),
      F1(base_rec, alt, 3),
      F1(base_rec, x, 4),
      F1(base_rec, y, 5),
      F1(base_rec, radar, 6),
      F1(base_rec, seen, 7),
      F1(base_rec, reload[1], 9),
      F2(base_rec, hp, 10),
      F1(base_rec, aa_range, 13),
      F1(base_rec, bclass, 14),
      F1(base_rec, type, 15),
      F1(base_rec, name[0], 16),
      F1(base_rec, label[0], 32),
      F1(base_rec, ammo_full[1], 41),
      F1(base_rec, order_kind, 42),
      F1(base_rec, order_a, 43),
      F1(base_rec, order_b, 44),
      F1(base_rec, order_state, 45),
      F1(base_rec, hp_each, 47),
      F1(base_rec, mounts[0].wkind, 48),
      F1(base_rec, mounts[0].hit[3], 52),
      F1(base_rec, mounts[0].power, 53),
      F1(base_rec, mounts[0].ammo, 54),
      F1(base_rec, mounts[1].range, 63),
  });
  // name[7] at 31 ends the 32 bytes of a salvo slot, and 48 such slots make missile_table.
  check_layout<missile_rec>({
      F1(missile_rec, count, 1),    F1(missile_rec, icon, 2),
      F1(missile_rec, alt, 3),      F1(missile_rec, x, 4),
      F1(missile_rec, y, 5),        F1(missile_rec, hp, 6),
      F1(missile_rec, seen, 7),     F1(missile_rec, line_x, 8),
      F1(missile_rec, line_y, 9),   F1(missile_rec, target_kind, 10),
      F1(missile_rec, target, 11),  F1(missile_rec, from_kind, 12),
      F1(missile_rec, from, 13),    F1(missile_rec, evasion, 14),
      F1(missile_rec, power, 15),   F1(missile_rec, hit, 16),
      F1(missile_rec, pic, 17),     F1(missile_rec, steps, 21),
      F1(missile_rec, ticks, 22),   F1(missile_rec, wait, 23),
      F1(missile_rec, name[7], 31),
  });
  // Nine single bytes in declaration order, which is the order in which brace initialisers of a
  // launch request list their values.
  check_layout<launch_rec>({
      F1(launch_rec, from_kind, 0),
      F1(launch_rec, from, 1),
      F1(launch_rec, target_kind, 2),
      F1(launch_rec, target, 3),
      F1(launch_rec, count, 4),
      F1(launch_rec, hp, 5),
      F1(launch_rec, power, 6),
      F1(launch_rec, range, 7),
      F1(launch_rec, hit, 8),
  });
  // Five 16-bit counts make 10 bytes; four of them make the 40-byte rows of war_history.
  check_layout<history_rec>({
      F2(history_rec, lost, 0),
      F2(history_rec, kills, 2),
      F2(history_rec, town_value, 4),
      F2(history_rec, fuel, 6),
      F2(history_rec, reserve, 8),
  });
}

using vk::base_type_rec;
using vk::plane_rec;
using vk::weapon_rec;
// Arrays of sub-records are pinned at both ends. Weapons are 10 bytes apart: defence_use is at 121
// for weapons[0] and at 121 + 3 × 10 = 151 for weapons[3]. Loadouts are 8 apart: tank is at 157,
// then at 157 + 2 × 8 = 173.
TEST(Records, DataFileFieldsAtTheirOffsets) {
  check_layout<plane_rec>({
      F1(plane_rec, label[0], 16),
      F1(plane_rec, long_name[0], 24),
      F1(plane_rec, planes, 64),
      F1(plane_rec, icon, 65),
      F1(plane_rec, pic, 66),
      F1(plane_rec, class_flags, 67),
      F1(plane_rec, roles, 68),
      F1(plane_rec, fuel_flags, 69),
      F1(plane_rec, radar, 70),
      F2(plane_rec, speed_cruise, 71),
      F2(plane_rec, speed_full, 73),
      F1(plane_rec, fuel_cruise, 75),
      F1(plane_rec, fuel_full, 76),
      F1(plane_rec, climb[0], 77),
      F1(plane_rec, evasion[3], 83),
      F1(plane_rec, hp, 84),
      F2(plane_rec, fuel, 85),
      F2(plane_rec, cost, 87),
      F2(plane_rec, dev_days, 89),
      F1(plane_rec, nation, 92),
      F1(plane_rec, base_type, 93),
      F1(plane_rec, dev_year, 94),
      F1(plane_rec, dev_month, 95),
      F1(plane_rec, year, 96),
      F1(plane_rec, month, 97),
      F1(plane_rec, accident, 98),
      F1(plane_rec, weapons[0].weapon, 112),
      F1(plane_rec, weapons[0].hit[0], 113),
      F1(plane_rec, weapons[0].power, 117),
      F1(plane_rec, weapons[0].shots, 118),
      F1(plane_rec, weapons[0].range, 119),
      F1(plane_rec, weapons[0].attack_use, 120),
      F1(plane_rec, weapons[0].defence_use, 121),
      F1(plane_rec, weapons[3].defence_use, 151),
      F1(plane_rec, loadouts[0].missions, 152),
      F1(plane_rec, loadouts[0].count[3], 156),
      F2(plane_rec, loadouts[0].tank, 157),
      F1(plane_rec, loadouts[0].tank_delay, 159),
      F2(plane_rec, loadouts[2].tank, 173),
  });
  check_layout<weapon_rec>({F1(weapon_rec, name[0], 0), F1(weapon_rec, wclass, 23)});
  // year holds six bytes from 29 to 34, and the mounts here are 10 bytes apart, with wkind at 44
  // and 54.
  check_layout<base_type_rec>({
      F1(base_type_rec, short_name[0], 16),
      F1(base_type_rec, icon, 24),
      F1(base_type_rec, alt, 25),
      F1(base_type_rec, count, 26),
      F1(base_type_rec, hp_each, 27),
      F1(base_type_rec, radar, 28),
      F1(base_type_rec, year[0], 29),
      F1(base_type_rec, year[5], 34),
      F1(base_type_rec, bclass, 35),
      F1(base_type_rec, mounts[0].wkind, 44),
      F1(base_type_rec, mounts[0].reload, 52),
      F1(base_type_rec, mounts[1].wkind, 54),
      F1(base_type_rec, mounts[1].range, 61),
  });
}

// Each size is entry count times record size, for example 180 × 40 for the history rows. A mark is
// then put in the last entry of each table, and world_tables_clear must zero them all and set
// cur_troop_index to -1.
TEST(Records, TablesHaveTheirSizesAndClearToZero) {
  EXPECT_EQ(sizeof(vk::troop_table), 160u * 224);
  EXPECT_EQ(sizeof(vk::base_table), 100u * 64);
  EXPECT_EQ(sizeof(vk::missile_table), 48u * 32);
  EXPECT_EQ(sizeof(vk::town_table), 256u * 12);
  EXPECT_EQ(sizeof(vk::war_history), 180u * 40);
  vk::troop_table[159].side = 3;
  // The value is written through map_hdr.sides and read back below through side_table.
  vk::map_hdr.sides[3].stock[23].dev = 7;
  vk::search_map[4095] = 1;
  vk::war_history[179][3].reserve = 9;
  vk::cur_troop_index = 5;
  vk::world_tables_clear();
  EXPECT_EQ(vk::troop_table[159].side, 0);
  // Unary plus yields a plain value, so EXPECT_EQ, which takes its arguments by reference, never
  // binds to the record member itself.
  EXPECT_EQ(+vk::side_table[3].stock[23].dev, 0);
  EXPECT_EQ(vk::search_map[4095], 0);
  EXPECT_EQ(+vk::war_history[179][3].reserve, 0);
  EXPECT_EQ(vk::cur_troop_index, -1);
}

// Rows 0 to 179 exist. Row numbers 180, 255 and -1 all give nullptr, which tells the caller that
// no row may be written.
TEST(Records, HistoryRowsBeyondTheTableAreNotWritten) {
  EXPECT_NE(vk::history_row(0), nullptr);
  EXPECT_NE(vk::history_row(179), nullptr);
  EXPECT_EQ(vk::history_row(180), nullptr);
  EXPECT_EQ(vk::history_row(255), nullptr);
  EXPECT_EQ(vk::history_row(-1), nullptr);
}

TEST(Records, CalendarNightAndBuildingHelpers) {
  // February counts 28 days here, and a month past 12 gives 0.
  EXPECT_EQ(vk::month_length(2), 28);
  EXPECT_EQ(vk::month_length(12), 31);
  EXPECT_EQ(vk::month_length(13), 0);
  // Hours 5 and 18 count as night, while 6 and 17 count as day.
  EXPECT_EQ(vk::night_of(5), 1);
  EXPECT_EQ(vk::night_of(6), 0);
  EXPECT_EQ(vk::night_of(17), 0);
  EXPECT_EQ(vk::night_of(18), 1);
  // Building codes are 24 + 8 × side + kind, so 24 + 16 + 6 is side 2's kind 6, an airport. Bit
  // 0x40 is masked off before the owner is read.
  EXPECT_EQ(vk::town_code_owner(24 + 6), 0);
  EXPECT_EQ(vk::town_code_owner(24 + 8 * 2 + 6), 2);
  EXPECT_EQ(vk::town_kind(24 + 8 * 2 + 6), vk::TOWN_AIRPORT);
  EXPECT_EQ(vk::town_code_owner(0x40 | (24 + 8 * 4 + 1)), 4);  // linear-feature bits ignored
}

TEST(Records, TownValueWeighsLivingBuildingsOfTheSide) {
  vk::world_tables_clear();
  // put builds a building's code from side and kind, and sets its owner byte to the side plus any
  // extra owner bits.
  auto put = [](int i, int side, int kind, int strength, uint8_t owner_bits) {
    vk::town_table[i].code = static_cast<uint8_t>(24 + 8 * side + kind);
    vk::town_table[i].owner = static_cast<uint8_t>(side | owner_bits);
    vk::town_table[i].strength = static_cast<uint8_t>(strength);
  };
  put(0, 1, vk::TOWN_BIG_CITY, 250, 0);
  put(1, 1, vk::TOWN_REFINERY, 10, 0);
  put(2, 1, vk::TOWN_AIRPORT, 0, 0);  // destroyed
  put(3, 2, vk::TOWN_CITY, 150, 0);
  put(5, 1, vk::TOWN_CITY, 150, 0);  // behind the end of the list
  // Side 1 counts its big city (50) and refinery (15). A living building weighs its full kind
  // weight whatever its strength, the destroyed airport counts nothing, and row 5, behind the
  // cleared row 4, is not reached.
  EXPECT_EQ(vk::town_value(1), 50 + 15);
  EXPECT_EQ(vk::town_value(2), 20);
  // TOWN_OUT in the owner byte removes side 2's only city from its value.
  vk::town_table[3].owner |= vk::TOWN_OUT;
  EXPECT_EQ(vk::town_value(2), 0);
  // The tables are cleared again so the towns written here do not stay in the shared tables.
  vk::world_tables_clear();
}

// The screens show these texts as they stand; a slip of one character shows on every screen.
TEST(Records, CodeNamesAreTheScreensTexts) {
  // Each table of names is compared entry by entry, as strings, against the text the screens show;
  // only the entries listed are checked.
  struct Table {
    const char* const* names;
    std::vector<std::string> want;
  } tables[] = {
      {vk::alt_names, {"なし", "地上", "低空", "中空", "高空"}},
      {vk::speed_mode_names, {"停止", "巡航", "全速"}},
      {vk::flight_state_names, {"通常", "離陸中", "着陸中", "上昇中", "降下中", "滑空中"}},
      {vk::phase_names, {"移動", "帰還", "目標", "戦闘", "進路", "帰路"}},
      {vk::mission_state_names, {"", "遂行", "継続", "完了", "中止", "失敗", "待機", "警戒"}},
      {vk::order_letters, {" ", "D", "N", "A"}},
      {vk::town_kind_names, {"大都市", "都市", "町", "大工場", "工場", "製油所", "空港", "港"}},
      {vk::nation_names,
       {"未登場", "日本", "ドイツ", "アメリカ", "イギリス", "ソビエト", "フランス"}},
      {vk::base_class_names, {"", "砲", "視", "巡", "ﾐｻ"}},
      {vk::wkind_names,
       {"", "対空火器", "対空砲", "ＡＡＭ", "ＳＡＭ", "ＡＧＭ", "ﾄﾏﾎｰｸ", "Ｖ１", "Ｖ２", "ＳＳＭ"}},
  };
  for (const Table& t : tables)
    for (size_t i = 0; i < t.want.size(); ++i) EXPECT_EQ(std::string(t.names[i]), t.want[i]) << i;
  // These are, per town kind in the order of town_kind_names, the maximum strength and the weight
  // that town_value adds. The value test above relies on 50 for a big city, 20 for a city and 15
  // for a refinery.
  const uint8_t strength[] = {250, 150, 50, 200, 100, 150, 200, 100};
  const uint8_t weight[] = {50, 20, 5, 20, 10, 15, 5, 10};
  for (int k = 0; k < vk::TOWN_KINDS; ++k) {
    EXPECT_EQ(vk::town_strength_max[k], strength[k]) << k;
    EXPECT_EQ(vk::town_weight[k], weight[k]) << k;
  }
}

}  // namespace
