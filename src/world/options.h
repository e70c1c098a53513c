// The option block: the player's settings, the running mode's tag and a few hand-over values,
// one 72-byte record read by every subsystem by field name. The game flow owns it (it is defined
// and read from and written to the option file there); it is declared here, below every
// subsystem that reads it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

#pragma pack(push, 1)
struct opt_rec {
  char mode_tag[2];           // letters of the running mode: "op", "me", "su", "ml", "en"
  uint8_t era;                // aircraft data set: 0 = UNIT1.VKD, 1 = UNIT2.VKD
  int8_t player_side;         // the human player's side 1-4; 0 none
  int8_t drive_count;         // drives searched for a missing campaign script; never written
  uint8_t unused_5[2];        //
  uint8_t view_flags;         // VIEW_*
  uint8_t line_map_features;  // LINE_*
  uint8_t line_map_labels;    // SHOW_*
  uint8_t battle_view;        // BOMB_VIEW_*, AA_VIEW_ON, FIGHT_VIEW_*
  uint8_t order_flags;        // ORDERS_AUTO, REFILL_AUTO; low nibble 0
  uint8_t map_options;        // MAP_*
  uint8_t sound_flags;        // SOUND_*, DEV_MODE
  uint8_t mouse_speed;        // handed to the mouse-speed hook at start-up
  uint8_t saved_view_x;       // view origin kept across modes and runs
  uint8_t saved_view_y;       //
  uint8_t stop_mode;          // low nibble STOP_*, high nibble TURN_SKIP_*
  uint8_t game_speed;         // 0-10: the real-time phase runs 13 - speed ticks a frame
  uint8_t display_time;       // 1-10: report and result windows wait display_time x 10 frames
  uint8_t report_mask;        // REP_*: report categories shown as pop-ups
  uint8_t map_drive;          // drive numbers: only the letter before a path, which is replaced
  uint8_t data1_drive;        //
  uint8_t data2_drive;        //
  uint8_t save_drive;         //
  uint8_t campaign_pending;   // campaign whose next map the title menu is to start
  uint8_t unused_26[2];       //
  uint32_t work_buf;          // low 32 bits of the work buffer's address
  uint32_t pict_cache;        // low 32 bits of the aircraft picture cache's address
  uint8_t unused_36[36];      //
};
#pragma pack(pop)

static_assert(sizeof(opt_rec) == 72);
static_assert(offsetof(opt_rec, mode_tag) == 0);
static_assert(offsetof(opt_rec, era) == 2);
static_assert(offsetof(opt_rec, player_side) == 3);
static_assert(offsetof(opt_rec, drive_count) == 4);
static_assert(offsetof(opt_rec, unused_5) == 5);
static_assert(offsetof(opt_rec, view_flags) == 7);
static_assert(offsetof(opt_rec, line_map_features) == 8);
static_assert(offsetof(opt_rec, line_map_labels) == 9);
static_assert(offsetof(opt_rec, battle_view) == 10);
static_assert(offsetof(opt_rec, order_flags) == 11);
static_assert(offsetof(opt_rec, map_options) == 12);
static_assert(offsetof(opt_rec, sound_flags) == 13);
static_assert(offsetof(opt_rec, mouse_speed) == 14);
static_assert(offsetof(opt_rec, saved_view_x) == 15);
static_assert(offsetof(opt_rec, saved_view_y) == 16);
static_assert(offsetof(opt_rec, stop_mode) == 17);
static_assert(offsetof(opt_rec, game_speed) == 18);
static_assert(offsetof(opt_rec, display_time) == 19);
static_assert(offsetof(opt_rec, report_mask) == 20);
static_assert(offsetof(opt_rec, map_drive) == 21);
static_assert(offsetof(opt_rec, data1_drive) == 22);
static_assert(offsetof(opt_rec, data2_drive) == 23);
static_assert(offsetof(opt_rec, save_drive) == 24);
static_assert(offsetof(opt_rec, campaign_pending) == 25);
static_assert(offsetof(opt_rec, unused_26) == 26);
static_assert(offsetof(opt_rec, work_buf) == 28);
static_assert(offsetof(opt_rec, pict_cache) == 32);
static_assert(offsetof(opt_rec, unused_36) == 36);

// view_flags
enum view_flag : uint8_t {
  VIEW_DETAIL = 0x01,
  VIEW_LINE_MAP = 0x02,
  VIEW_RADAR_RINGS = 0x10,
  VIEW_SIGHT_RINGS = 0x20,
  VIEW_ALL_PLANS = 0x40,
};
// line_map_features
enum line_flag : uint8_t {
  LINE_COAST = 0x02,
  LINE_BUILDINGS = 0x04,
  LINE_GREEN = 0x08,
  LINE_HILLS = 0x10,
  LINE_MOUNTAINS = 0x20,
  LINE_ROADS = 0x40,
  LINE_RAILWAYS = 0x80,
};
// line_map_labels
enum show_flag : uint8_t {
  SHOW_TRAILS = 0x01,
  SHOW_TROOP_NAMES = 0x02,
  SHOW_MISSILE_NAMES = 0x04,
  SHOW_BASE_NAMES = 0x08,
  SHOW_TOWNS = 0x10,
};
// battle_view
enum bomb_view_flag : uint8_t {
  BOMB_VIEW_ON = 0x01,
  BOMB_VIEW_AUTO = 0x02,
  BOMB_VIEW_REAL = 0x04,
  AA_VIEW_ON = 0x08,
  FIGHT_VIEW_ON = 0x10,
  FIGHT_VIEW_AUTO = 0x20,
  FIGHT_VIEW_REAL = 0x40,
};
// order_flags
enum auto_flag : uint8_t { ORDERS_AUTO = 0x10, REFILL_AUTO = 0x20 };
// map_options
enum map_option : uint8_t { MAP_HEX_FRAME = 0x01, MAP_SEARCH_OFF = 0x04, MAP_CLOUDS_OFF = 0x08 };
// sound_flags
enum sound_flag : uint8_t {
  SOUND_SE_OFF = 0x01,
  SOUND_BGM_OFF = 0x02,
  SOUND_BGM_NONE = 0x04,
  SOUND_CALL_OFF = 0x10,
  DEV_MODE = 0x80,
};
// stop_mode: low nibble the stop interval, high nibble the turn mode
enum stop_mode_kind : uint8_t {
  STOP_NONE = 0,
  STOP_10MIN = 1,
  STOP_30MIN = 2,
  STOP_HOUR = 3,
  STOP_INTERVAL = 0x03,  // the bits of the interval: STOP_NONE .. STOP_HOUR
  STOP_ON_REPORT = 4,
  TURN_SKIP_NIGHT = 0x10,
  TURN_SKIP_DAY = 0x20,
};
// report_mask
enum report_bit : uint8_t {
  REP_FOUND = 0x01,
  REP_INTERCEPT = 0x02,
  REP_ABORT = 0x04,
  REP_BATTLE = 0x08,
  REP_CRASH = 0x10,
  REP_PROMOTION = 0x20,
  REP_LAUNCH = 0x40,
};

extern opt_rec opt_block;

// The main pane shows the detail scale (the sub map then shows the whole map).
inline bool detail_scale() {
  return (opt_block.view_flags & VIEW_DETAIL) != 0;
}

}  // namespace vk
