// The start-up data check until the opening screen brings its own: the same reading, without
// the drawing of the opening pages.
#include <unistd.h>

#include "flow/data2_file.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "flow/startup_check.h"
#include "world/plane.h"
#include "world/world.h"

namespace vk {

namespace {

// A file that must be there; its message is written when it is not.
bool present(const char* name) {
  int fd = data2_file_open(name);
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace

int16_t startup_data_check() {
  opt_block.player_side = 0;
  opt_block.campaign_pending = 0;
  option_file_read();
  dev_marker_check();
  if (!present("UNITMARK.VKD")) return -1;
  if (!present("WEAPON.VKD") || weapon_table_load() != 0) return -1;
  if (!present("UNIT1.VKD") || plane_list_build() != 0) return -1;
  if (!present("HEXDATA1.VKD")) return -1;
  return 0;
}

}  // namespace vk
