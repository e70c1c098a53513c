#include "flow/base_data.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "flow/data2_file.h"
#include "flow/flow_seam.h"
#include "flow/option_block.h"
#include "world/world.h"

namespace vk {

namespace {

// A type the placement can build: it has elements, and some nation builds it from some year.
bool base_type_usable(const base_type_rec& t) {
  if (t.count <= 0) return false;
  for (uint8_t year : t.year)
    if (year != 0) return true;
  return false;
}

// A type with elements names a class of ground position, a map icon and mount kinds the game
// knows; anything else is damage (random bytes pass this for no record).
bool base_type_sound(const base_type_rec& t) {
  if (t.count <= 0) return true;  // not used
  if (t.bclass < BASE_GUN || t.bclass > BASE_MISSILE || t.icon >= MAP_ICONS) return false;
  for (const base_type_mount_rec& m : t.mounts)
    if (m.wkind > WKIND_SSM) return false;
  return true;
}

}  // namespace

int base_data_load() {
  menu_mouse_x = menu_mouse_y = 0;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (!(opt_block.sound_flags & (SOUND_BGM_OFF | SOUND_BGM_NONE)) && music_play(8) == -1) return -1;
  int fd = data2_file_needed("BASE.VKD");
  if (fd < 0) return -1;
  // The table goes in only when the file holds all of it.
  static uint8_t bytes[sizeof(base_type_table)];
  size_t got = 0;
  while (got < sizeof(bytes)) {
    ssize_t n = read(fd, bytes + got, sizeof(bytes) - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (got != sizeof(base_type_table)) return data2_file_damaged("BASE.VKD");
  // A table of which no type can be built has no game to set up, and one with a damaged record
  // cannot be trusted for the others.
  const auto* types = reinterpret_cast<const base_type_rec*>(bytes);
  bool usable = false, sound = true;
  for (int i = 0; i < BASE_TYPE_COUNT; ++i) {
    usable = usable || base_type_usable(types[i]);
    sound = sound && base_type_sound(types[i]);
  }
  if (!usable || !sound) return data2_file_damaged("BASE.VKD");
  std::memcpy(base_type_table, bytes, sizeof(base_type_table));
  base_type_table_loaded = true;
  base_type_cur_id = -1;  // a type taken from an older read is served from the new table
  return 0;
}

}  // namespace vk
