#include "flow/startup_check.h"

#include <unistd.h>

#include <cstdio>

#include "engine/gamelib.h"
#include "engine/pages.h"
#include "engine/shell.h"
#include "flow/data2_file.h"
#include "flow/option_file.h"
#include "flow/plane_list.h"
#include "world/options.h"
#include "world/plane.h"

namespace vk {

namespace {

// The line printed to the standard output is not seen by a player in a window, so the same
// words go into a message box as well.
void startup_file_report(const char* name, const char* what) {
  char text[128];
  std::snprintf(text, sizeof(text), "DATA2/%s %s", name, what);
  error_box(text);
}

// Opens a start-up data file; -1 after both messages when it is missing.
int startup_file_open(const char* name) {
  int fd = data2_file_open(name);
  if (fd < 0) startup_file_report(name, "ファイルがありません");
  return fd;
}

// A file that opens but cannot be used is refused too: nothing of it reaches a table.
int16_t startup_file_damaged(const char* name) {
  std::printf("DATA2/%s ファイルが壊れています\n", name);
  std::fflush(stdout);
  startup_file_report(name, "ファイルが壊れています");
  return -1;
}

// The files that must only be there.
bool startup_file_present(const char* name) {
  int fd = startup_file_open(name);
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
  draw_page_set(1);
  page_clear();
  if (!startup_file_present("UNITMARK.VKD")) return -1;
  int fd = startup_file_open("WEAPON.VKD");
  if (fd < 0) return -1;
  int result = weapon_table_read(fd);
  ::close(fd);
  if (result < 0) return startup_file_damaged("WEAPON.VKD");
  // The first era's types: the opening always starts in era 0.
  fd = startup_file_open("UNIT1.VKD");
  if (fd < 0) return -1;
  result = plane_list_read(fd, 0);
  ::close(fd);
  if (result < 0) return startup_file_damaged("UNIT1.VKD");
  if (!startup_file_present("HEXDATA1.VKD")) return -1;
  draw_page_set(0);
  return 0;
}

}  // namespace vk
