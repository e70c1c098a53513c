/*
 * Gives the option block its values at the start of a run. Later, before the option file is read,
 * it fills in the settings a run starts with. It also answers whether the music is off, read from
 * two sound-flag bits.
 */
#include "flow/option_block.h"
#include "mapview/mapview_seam.h"

#include <cstring>

namespace vk {

void option_block_init() {
  // A run starts from an all-zero block; only the drive bytes differ.
  std::memset(&opt_block, 0, sizeof(opt_block));
  opt_block.map_drive = 0;
  opt_block.data1_drive = 255;
  opt_block.data2_drive = 255;
}

// option_settings_take calls this first. Its results stand for any settings byte the file does not
// hold, and it copies them to restore settings that are out of range.
void option_defaults_set() {
  opt_block.mouse_speed = 6;
  opt_block.saved_view_x = 15;
  opt_block.saved_view_y = 15;
  opt_block.line_map_features = LINE_COAST | LINE_BUILDINGS | LINE_HILLS | LINE_MOUNTAINS;
  opt_block.line_map_labels = SHOW_TRAILS | SHOW_TROOP_NAMES;
  opt_block.battle_view = BOMB_VIEW_ON | BOMB_VIEW_AUTO | FIGHT_VIEW_ON | FIGHT_VIEW_AUTO;
  opt_block.display_time = 3;
  opt_block.game_speed = 1;
}

int music_switched_off() {
  return (opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE)) != 0;
}

}  // namespace vk
