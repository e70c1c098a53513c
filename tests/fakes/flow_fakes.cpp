// The game flow's routines that the folders below it call: the top routine of every step, the
// mode request (kept in next_mode, where the mode loop keeps it), the map files' tables, the
// option file, the music switch and the hex pick of the real-time bar.
#include "engine/engine_seam.h"
#include "flow/mode_loop.h"
#include "mapview/mapview_seam.h"
#include "world/world_seam.h"

namespace vk {

int16_t next_mode = 0;

void shell_main() {}

void mode_request(int16_t mode) {
  next_mode = mode;
}

void map_file_tables_clear() {}
void option_save() {}

int music_switched_off() {
  return 1;
}

int16_t units_sel(int, int) {
  return -1;
}

}  // namespace vk
