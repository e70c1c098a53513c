// The option block: the player's settings and the running mode's hand-over values. The game flow
// reads and writes it; the world, the map view, the screens and the battle views read its fields
// by name, so the record is declared here, below all of them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr uint8_t VIEW_DETAIL = 0x01;
constexpr uint8_t VIEW_LINE_MAP = 0x02;
constexpr uint8_t VIEW_RADAR_RINGS = 0x10;
constexpr uint8_t VIEW_SIGHT_RINGS = 0x20;
constexpr uint8_t VIEW_ALL_PLANS = 0x40;
constexpr uint8_t MAP_HEX_FRAME = 0x01;
constexpr uint8_t MAP_SEARCH_OFF = 0x04;
constexpr uint8_t MAP_CLOUDS_OFF = 0x08;
constexpr uint8_t REP_FOUND = 0x01;
constexpr uint8_t REP_INTERCEPT = 0x02;
constexpr uint8_t REP_ABORT = 0x04;
constexpr uint8_t REP_BATTLE = 0x08;
constexpr uint8_t REP_CRASH = 0x10;
constexpr uint8_t REP_PROMOTION = 0x20;
constexpr uint8_t REP_LAUNCH = 0x40;
constexpr uint8_t SOUND_SE_OFF = 0x01;
constexpr uint8_t SOUND_BGM_OFF = 0x02;
constexpr uint8_t SOUND_BGM_NONE = 0x04;
constexpr uint8_t SOUND_CALL_OFF = 0x10;
constexpr uint8_t DEV_MODE = 0x80;

#pragma pack(push, 1)
struct opt_rec {
  char mode_tag[2];
  uint8_t era;
  int8_t player_side;
  int8_t drive_count;
  uint8_t unused5[2];
  uint8_t view_flags;
  uint8_t line_map_features;
  uint8_t line_map_labels;
  uint8_t battle_view;
  uint8_t order_flags;
  uint8_t map_options;
  uint8_t sound_flags;
  uint8_t mouse_speed;
  uint8_t saved_view_x;
  uint8_t saved_view_y;
  uint8_t stop_mode;
  uint8_t game_speed;
  uint8_t display_time;
  uint8_t report_mask;
  uint8_t map_drive;
  uint8_t data1_drive;
  uint8_t data2_drive;
  uint8_t save_drive;
  uint8_t campaign_pending;
  uint8_t unused26[2];
  uint32_t work_buf;
  uint32_t pict_cache;
  uint8_t unused36[36];
};
#pragma pack(pop)

static_assert(sizeof(opt_rec) == 72);
static_assert(offsetof(opt_rec, era) == 2 && offsetof(opt_rec, player_side) == 3);
static_assert(offsetof(opt_rec, view_flags) == 7 && offsetof(opt_rec, map_options) == 12);
static_assert(offsetof(opt_rec, sound_flags) == 13 && offsetof(opt_rec, stop_mode) == 17);
static_assert(offsetof(opt_rec, report_mask) == 20 && offsetof(opt_rec, save_drive) == 24);
static_assert(offsetof(opt_rec, campaign_pending) == 25 && offsetof(opt_rec, work_buf) == 28);
static_assert(offsetof(opt_rec, pict_cache) == 32);

extern opt_rec opt_block;

}  // namespace vk
