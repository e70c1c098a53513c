/*
 * Clears the chosen side and any pending campaign, reads the settings and developer marker, then
 * loads the weapon table and the first era's aircraft list, checking that the unit mark and hex
 * files open; the first failure returns -1 or the damaged-file result.
 */
#include "flow/startup_check.h"

#include <unistd.h>

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/shell.h"
#include "flow/data2_file.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "world/options.h"
#include "world/plane.h"
#include "world/plane_summary.h"

namespace vk {

namespace {

// The files that must only be there.
bool startup_file_present(const char* name) {
  int fd = data2_file_needed(name);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

int16_t startup_data_check() {
  opt_block.player_side = 0;
  opt_block.campaign_pending = 0;
  option_file_read();
  dev_marker_check();
  // Page 1 is drawn on during the checks; only the success path switches back to page 0.
  draw_page_set(1);
  page_clear();
  if (!startup_file_present("UNITMARK.VKD")) return -1;
  int fd = data2_file_needed("WEAPON.VKD");
  if (fd < 0) return -1;
  int result = weapon_table_read(fd);
  ::close(fd);
  // The file is closed before its read result is tested, so a damaged file still leaves no
  // descriptor open.
  if (result < 0) return data2_file_damaged("WEAPON.VKD");
  // The first era's types: the opening always starts in era 0.
  fd = data2_file_needed("UNIT1.VKD");
  if (fd < 0) return -1;
  result = plane_list_read(fd, 0);
  ::close(fd);
  if (result < 0) return data2_file_damaged("UNIT1.VKD");
  if (!startup_file_present("HEXDATA1.VKD")) return -1;
  draw_page_set(0);
  return 0;
}

}  // namespace vk
