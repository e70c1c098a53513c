/*
 * Describes every option setting as one table row: the screen that shows it, the block byte and
 * bit mask it lives in, its kind and range, whether the next run carries it, and how its sub-menu
 * opens. The lookups walk the table in order. option_row counts only one screen's rows, skipping
 * those hidden in real time, and option_row_total counts by asking for rows until none is left.
 * option_value and option_value_set treat a setting as its masked bits shifted down to bit 0. Rows
 * without a screen only mark bytes and bits for the file loader.
 */
#include "flow/option_table.h"

namespace vk {

namespace {

// Indexed by the flag's value, so a clear bit (value 0) shows the first text.
const char* const SHOWN_WHEN_CLEAR[2] = {"あり", "なし"};  // the bit switches it off
const char* const SHOWN_WHEN_SET[2] = {"なし", "あり"};
// Seven letters each, as many as the set bits of the masks 0xFE and 0x7F that the line map and
// report rows use.
const char* const FEATURE_LETTERS[7] = {"岸", "建", "森", "丘", "山", "道", "鉄"};
const char* const REPORT_LETTERS[7] = {"発", "迎", "止", "戦", "墜", "昇", "射"};
const char* const STOP_NAMES[5] = {"連続", "１０分間隔", "３０分間隔", "１時間間隔", "状況変化"};
// Four names for the two turn bits, whose value runs 0 to 3 once shifted down.
const char* const TURN_NAMES[4] = {"昼夜停止", "昼停止", "夜停止", "連続"};
const char* const AA_TEXTS[2] = {"表示しない", "簡易表示する"};
const char* const ORDERS_TEXTS[2] = {"する", "自動"};
const char* const REFILL_TEXTS[2] = {"指示", "自動"};

constexpr option_screen O1 = option_screen::OPTION1;
constexpr option_screen O2 = option_screen::OPTION2;
// option_def_of passes over rows with this screen.
constexpr option_screen KEPT = option_screen::NONE;
using K = option_kind;
using S = option_sub;
using L = option_lock;

// The longest battle display, "ﾘｱﾙﾌｧｲﾄ自動表示", is 15 columns: it reaches the box's edge.
constexpr uint8_t LOOK_WIDTH = 15;

// The line map's layers would run below the screen beside their row: their menu opens higher.
constexpr int16_t FEATURES_TOP = 20;

}  // namespace

// Each screen's rows in the order shown.
const option_def option_defs[] = {
    // OPTION1
    {O1, "効果音", offsetof(opt_rec, sound_flags), SOUND_SE_OFF, K::FLAG, 0, 1, true, true, S::NONE,
     L::NONE, 14, 0, SHOWN_WHEN_CLEAR, OPTION_SUB_BESIDE},
    {O1, "呼出し音", offsetof(opt_rec, sound_flags), SOUND_CALL_OFF, K::FLAG, 0, 1, true, true,
     S::NONE, L::NONE, 14, 0, SHOWN_WHEN_CLEAR, OPTION_SUB_BESIDE},
    // The music switch is not carried: every run starts with the music on.
    {O1, "ＢＧＭ", offsetof(opt_rec, sound_flags), SOUND_BGM_OFF, K::FLAG, 0, 1, false, true,
     S::MUSIC, L::NO_MIDI, 14, 0, SHOWN_WHEN_CLEAR, OPTION_SUB_BESIDE},
    {O1, "ヘックス枠", offsetof(opt_rec, map_options), MAP_HEX_FRAME, K::FLAG, 0, 1, true, true,
     S::MAP_LOOK, L::NONE, 14, 0, SHOWN_WHEN_SET, OPTION_SUB_BESIDE},
    {O1, "雲表示", offsetof(opt_rec, map_options), MAP_CLOUDS_OFF, K::FLAG, 0, 1, true, true,
     S::MAP_LOOK, L::NONE, 14, 0, SHOWN_WHEN_CLEAR, OPTION_SUB_BESIDE},
    {O1, "線地図", offsetof(opt_rec, line_map_features), 0xFE, K::BITS, 0, 0, true, true,
     S::FEATURES, L::NONE, 10, 0, FEATURE_LETTERS, FEATURES_TOP},
    {O1, "線地図の内容表示", offsetof(opt_rec, line_map_labels), 0x1F, K::BITS, 0, 0, true, true,
     S::LABELS, L::NONE, 10, 0, nullptr, OPTION_SUB_BESIDE},
    {O1, "表示時間", offsetof(opt_rec, display_time), 0xFF, K::NUMBER, 1, 10, true, true, S::INPUT,
     L::NONE, 14, 0, nullptr, OPTION_SUB_BESIDE},
    // The real-time phase hides the search row.
    {O1, "索敵", offsetof(opt_rec, map_options), MAP_SEARCH_OFF, K::FLAG, 0, 1, true, false,
     S::SEARCH, L::CAMPAIGN, 14, 0, SHOWN_WHEN_CLEAR, OPTION_SUB_BESIDE},
    // OPTION2
    {O2, "報告表示", offsetof(opt_rec, report_mask), 0x7F, K::BITS, 0, 0, true, true, S::REPORTS,
     L::NONE, 10, 0, REPORT_LETTERS, OPTION_SUB_BESIDE},
    {O2, "停止間隔", offsetof(opt_rec, stop_mode), 0x0F, K::CHOICE, STOP_NONE, STOP_ON_REPORT, true,
     true, S::STOP, L::NONE, 10, 12, STOP_NAMES, OPTION_SUB_BESIDE},
    {O2, "進行速度", offsetof(opt_rec, game_speed), 0xFF, K::NUMBER, 0, 10, true, true, S::INPUT,
     L::NONE, 14, 0, nullptr, OPTION_SUB_BESIDE},
    {O2, "爆撃表示", offsetof(opt_rec, battle_view), BOMB_VIEW_ON | BOMB_VIEW_AUTO | BOMB_VIEW_REAL,
     K::LOOK, 0, 7, true, true, S::LOOK, L::NONE, 10, LOOK_WIDTH, nullptr, OPTION_SUB_BESIDE},
    {O2, "戦闘表示", offsetof(opt_rec, battle_view),
     FIGHT_VIEW_ON | FIGHT_VIEW_AUTO | FIGHT_VIEW_REAL, K::LOOK, 0, 7, true, true, S::LOOK, L::NONE,
     10, LOOK_WIDTH, nullptr, OPTION_SUB_BESIDE},
    {O2, "対空砲火", offsetof(opt_rec, battle_view), AA_VIEW_ON, K::FLAG, 0, 1, true, true, S::NONE,
     L::NONE, 12, 0, AA_TEXTS, OPTION_SUB_BESIDE},
    {O2, "作戦指示", offsetof(opt_rec, order_flags), ORDERS_AUTO, K::FLAG, 0, 1, true, true,
     S::NONE, L::NONE, 14, 0, ORDERS_TEXTS, OPTION_SUB_BESIDE},
    {O2, "補充指示", offsetof(opt_rec, order_flags), REFILL_AUTO, K::FLAG, 0, 1, true, true,
     S::NONE, L::NONE, 14, 0, REFILL_TEXTS, OPTION_SUB_BESIDE},
    {O2, "ターン方式", offsetof(opt_rec, stop_mode), TURN_SKIP_NIGHT | TURN_SKIP_DAY, K::CHOICE, 0,
     3, true, true, S::TURN, L::NONE, 14, 0, TURN_NAMES, OPTION_SUB_BESIDE},
    // Kept in the file, changed elsewhere.
    {KEPT, nullptr, offsetof(opt_rec, view_flags),
     VIEW_DETAIL | VIEW_LINE_MAP | VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS | VIEW_ALL_PLANS, K::BITS, 0,
     0, true, true, S::NONE, L::NONE, 0, 0, nullptr, OPTION_SUB_BESIDE},
    {KEPT, nullptr, offsetof(opt_rec, mouse_speed), 0xFF, K::NUMBER, 0, 20, true, true, S::NONE,
     L::NONE, 0, 0, nullptr, OPTION_SUB_BESIDE},
    // The view origin reaches at most (53, 50) in whole-map scale.
    {KEPT, nullptr, offsetof(opt_rec, saved_view_x), 0xFF, K::NUMBER, 0, 53, true, true, S::NONE,
     L::NONE, 0, 0, nullptr, OPTION_SUB_BESIDE},
    {KEPT, nullptr, offsetof(opt_rec, saved_view_y), 0xFF, K::NUMBER, 0, 50, true, true, S::NONE,
     L::NONE, 0, 0, nullptr, OPTION_SUB_BESIDE},
    // The low nibble of the order byte belongs to the running game.
    {KEPT, nullptr, offsetof(opt_rec, order_flags), 0x0F, K::FREE, 0, 0, false, true, S::NONE,
     L::NONE, 0, 0, nullptr, OPTION_SUB_BESIDE},
    // No MIDI device and the developer switch are found anew by every run.
    {KEPT, nullptr, offsetof(opt_rec, sound_flags),
     static_cast<uint8_t>(~(SOUND_SE_OFF | SOUND_BGM_OFF | SOUND_CALL_OFF)), K::FREE, 0, 0, false,
     true, S::NONE, L::NONE, 0, 0, nullptr, OPTION_SUB_BESIDE},
};
// Taken from the array's size, so a row added to the table is counted with no other change.
const int option_def_count = sizeof(option_defs) / sizeof(option_defs[0]);

// Counts the index down over the rows this screen shows. In real time, rows not marked for it are
// not counted, so later rows move up one. For example, OPTION1 index 8 is the search row, but in
// real time it finds nothing.
const option_def* option_row(option_screen screen, int index, bool real_time) {
  if (index < 0) return nullptr;
  for (const option_def& d : option_defs) {
    if (d.screen != screen || (real_time && !d.in_real_time)) continue;
    if (index-- == 0) return &d;
  }
  return nullptr;
}

// Probes indexes from 0 until option_row gives null: 9 for either screen, and 8 for OPTION1 in
// real time.
int option_row_total(option_screen screen, bool real_time) {
  int n = 0;
  while (option_row(screen, n, real_time)) ++n;
  return n;
}

// Gives the first shown row with this sub kind. Where rows share one, as the two S::LOOK rows or
// the two S::INPUT rows do, the first in table order is found.
const option_def* option_def_of(option_sub sub) {
  for (const option_def& d : option_defs)
    if (d.screen != option_screen::NONE && d.sub == sub) return &d;
  return nullptr;
}

namespace {

// Position of the mask's lowest set bit, stopping at 7, so a zero mask also gives 7. For example,
// 0xFE gives 1 and 0x0F gives 0.
int lowest_bit(uint8_t mask) {
  int shift = 0;
  while (shift < 7 && !(mask & (1 << shift))) ++shift;
  return shift;
}

}  // namespace

// For example, under mask 0xFE a byte of 0x0B gives (0x0B & 0xFE) >> 1 = 5.
int option_value(const option_def& d, const opt_rec& block) {
  const uint8_t byte = reinterpret_cast<const uint8_t*>(&block)[d.offset];
  return (byte & d.mask) >> lowest_bit(d.mask);
}

// Only the mask's bits change, so other settings sharing the byte keep theirs. Value bits beyond
// the mask are dropped: under mask 0x0F, a value of 18 stores 0x12 & 0x0F = 2.
void option_value_set(const option_def& d, opt_rec& block, int value) {
  uint8_t& byte = reinterpret_cast<uint8_t*>(&block)[d.offset];
  byte = static_cast<uint8_t>((byte & ~d.mask) | ((value << lowest_bit(d.mask)) & d.mask));
}

// By default the sub-menu opens beside its row, 19 per row and starting 10 above. For example, y
// 40 and row 3 give 40 + 57 - 10 = 87. A row with its own sub_y, as the line map's layers have,
// opens at that offset from y instead.
int option_sub_top(const option_def& d, int y, int row) {
  return d.sub_y == OPTION_SUB_BESIDE ? y + 19 * row - 10 : y + d.sub_y;
}

}  // namespace vk
