// The names of the shared codes as the screens show them, and the fixed tables of buildings
// and the calendar.
#include "world/world.h"

namespace vk {

const char* const alt_names[5] = {"なし", "地上", "低空", "中空", "高空"};
const char* const speed_mode_names[3] = {"停止", "巡航", "全速"};
const char* const flight_state_names[6] = {"通常",   "離陸中", "着陸中",
                                           "上昇中", "降下中", "滑空中"};
const char* const phase_names[6] = {"移動", "帰還", "目標", "戦闘", "進路", "帰路"};
const char* const mission_state_names[8] = {"",     "遂行", "継続", "完了",
                                            "中止", "失敗", "待機", "警戒"};
const char* const order_letters[4] = {" ", "D", "N", "A"};

namespace {

// A transfer has no role bit of its own: it needs the feint's.
constexpr mission_row MISSION_ROWS[] = {
    // kind, name, role bit, fatigue in a fight and on landing, raid
    {mission_kind::rest, "休養", 0, 0, 0, false},
    {mission_kind::high_bomb, "高空爆撃", ROLE_HIGH_BOMB, 2, 15, true},
    {mission_kind::bomb, "爆撃", ROLE_BOMB, 2, 15, true},
    {mission_kind::low_bomb, "低空爆撃", ROLE_LOW_BOMB, 2, 20, true},
    {mission_kind::escort, "護衛", ROLE_ESCORT, 2, 15, false},
    {mission_kind::intercept, "迎撃", ROLE_INTERCEPT, 4, 5, false},
    {mission_kind::defend, "防衛", ROLE_DEFEND, 4, 7, false},
    {mission_kind::patrol, "哨戒", ROLE_PATROL, 1, 10, false},
    {mission_kind::transfer, "配置転換", ROLE_FEINT, 1, 10, false},
    {mission_kind::feint, "偽装飛行", ROLE_FEINT, 1, 10, false},
};

// Checks at compile time that every row's kind maps to its own index. This is what lets
// mission_info index the table directly.
constexpr bool rows_in_kind_order() {
  for (int i = 0; i < MISSION_COUNT; ++i)
    if (mission_index(MISSION_ROWS[i].kind) != i) return false;
  return true;
}
// A missing, extra or misordered row stops the build.
static_assert(sizeof(MISSION_ROWS) / sizeof(MISSION_ROWS[0]) == MISSION_COUNT,
              "a row for every mission kind");
static_assert(rows_in_kind_order(), "the rows in the order of the kinds");

}  // namespace

const mission_row& mission_info(mission_kind m) {
  // A kind outside the table gets this row: kind MISSION_COUNT, an empty name, zeros and no raid.
  // It is never an out-of-range index.
  static constexpr mission_row UNKNOWN = {
      static_cast<mission_kind>(MISSION_COUNT), "", 0, 0, 0, false};
  return mission_known(m) ? MISSION_ROWS[mission_index(m)] : UNKNOWN;
}

// February always has 28 days here.
const uint8_t month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const town_kind_names[TOWN_KINDS] = {"大都市", "都市",   "町",   "大工場",
                                                 "工場",   "製油所", "空港", "港"};
// Both this table and the weights are indexed by town_kind. The maximum caps the half-day repair,
// and the weight counts in town_value.
const uint8_t town_strength_max[TOWN_KINDS] = {250, 150, 50, 200, 100, 150, 200, 100};
const uint8_t town_weight[TOWN_KINDS] = {50, 20, 5, 20, 10, 15, 5, 10};
const char* const nation_names[NATION_COUNT + 1] = {"未登場",   "日本",     "ドイツ",  "アメリカ",
                                                    "イギリス", "ソビエト", "フランス"};

const char* const base_class_names[5] = {"", "砲", "視", "巡", "ﾐｻ"};
const char* const wkind_names[10] = {"",       "対空火器", "対空砲", "ＡＡＭ", "ＳＡＭ",
                                     "ＡＧＭ", "ﾄﾏﾎｰｸ",    "Ｖ１",   "Ｖ２",   "ＳＳＭ"};

// Hours 0 to 5 and 18 onward are night: 17 gives 0, 18 gives 1.
int night_of(int hour) {
  return hour < 6 || hour > 17 ? 1 : 0;
}

// Months count from 1; anything outside 1 to 12 gives 0.
int month_length(int month) {
  if (month < 1 || month > 12) return 0;
  return month_days[month - 1];
}

// The summed weight of the side's standing buildings: two of weight 20 and one of 5 give 45. The
// scan stops at the first code 0 and skips unowned codes, TOWN_OUT, other owners and strength 0.
int16_t town_value(int side) {
  int sum = 0;
  for (const town_rec& t : town_table) {
    if (t.code == 0) break;
    if (t.code < TOWN_CODE_OWNED || (t.owner & TOWN_OUT) || town_code_owner(t.code) != side)
      continue;
    if (t.strength == 0) continue;
    sum += town_weight[town_kind(t.code)];
  }
  return static_cast<int16_t>(sum);
}

}  // namespace vk
