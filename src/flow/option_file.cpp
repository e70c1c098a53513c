#include "flow/option_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/hooks.h"
#include "engine/utility.h"
#include "flow/data2_file.h"
#include "flow/file_io.h"
#include "flow/game_files.h"
#include "flow/option_block.h"
#include "flow/option_table.h"
#include "mapview/mapview_seam.h"
#include "mapview/view_origin.h"
#include "platform/paths.h"

namespace vk {

const char option_file_name[] = "A:DATA2/OPTION.VKP";
const char option_banner[] = "Velkoraオプションデータ";
const char dev_marker_name[] = "QUORVELL.DEV";
int option_file_taken = 0;

static_assert(sizeof(option_banner) <= OPTION_BANNER_SIZE);
static_assert(OPTION_BANNER_SIZE + sizeof(opt_rec) == OPTION_FILE_SIZE);

namespace {

// Reads what the file holds of the block: the number of its bytes read, 0 when it is not a plain
// file or a read fails. Whatever a longer file holds after the block is not the game's and is
// left alone.
size_t option_block_read(int fd, uint8_t* block) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  if (lseek(fd, OPTION_BANNER_SIZE, SEEK_SET) != OPTION_BANNER_SIZE) return 0;
  const int got = block_read(fd, block, sizeof(opt_rec));
  return got > 0 ? static_cast<size_t>(got) : 0;
}

// Users that bound the value themselves: the mouse speed's hook takes any value, and the view
// origin is put back inside the map where the view is set up.
bool bounded_where_used(const option_def& d) {
  return d.offset == offsetof(opt_rec, mouse_speed) ||
         d.offset == offsetof(opt_rec, saved_view_x) || d.offset == offsetof(opt_rec, saved_view_y);
}

// The bits of a settings byte the next run takes: all but those of the settings it starts anew.
uint8_t carried_bits(size_t at) {
  uint8_t bits = 0xFF;
  for (int i = 0; i < option_def_count; ++i)
    if (option_defs[i].offset == at && !option_defs[i].carried)
      bits = static_cast<uint8_t>(bits & ~option_defs[i].mask);
  return bits;
}

// Takes the settings bytes from the `count` bytes read of a block, each byte whole but for the
// bits the running game owns. A setting the file does not hold, or holds with a value the game
// cannot use, keeps its default alone; non-zero when any did.
int option_settings_take(const uint8_t* b, size_t count) {
  option_defaults_set();
  const opt_rec defaults = opt_block;
  auto* block = reinterpret_cast<uint8_t*>(&opt_block);
  int lost = 0;
  for (size_t at = offsetof(opt_rec, view_flags); at <= offsetof(opt_rec, report_mask); ++at) {
    if (at >= count) {
      ++lost;
      continue;
    }
    const uint8_t bits = carried_bits(at);
    block[at] = static_cast<uint8_t>((block[at] & ~bits) | (b[at] & bits));
  }
  for (int i = 0; i < option_def_count; ++i) {
    const option_def& d = option_defs[i];
    if (d.carried && !option_setting_usable(d, opt_block)) {
      option_value_set(d, opt_block, option_value(d, defaults));
      ++lost;
    }
  }
  return lost;
}

}  // namespace

int option_setting_usable(const option_def& d, const opt_rec& block) {
  // Only a number or a choice can be out of its range; of those, the mouse speed and the view
  // origin are used as they stand.
  if (d.kind != option_kind::NUMBER && d.kind != option_kind::CHOICE) return 1;
  if (bounded_where_used(d)) return 1;
  const int v = option_value(d, block);
  return v >= d.low && v <= d.high;
}

void option_save() {
  // Before this run has taken the file in, the block holds only start values; writing it would
  // replace the player's settings with them.
  if (!option_file_taken) return;
  opt_block.saved_view_x = static_cast<uint8_t>(view_origin_x & 0xFF);
  opt_block.saved_view_y = static_cast<uint8_t>(view_origin_y & 0xFF);

  uint8_t image[OPTION_FILE_SIZE];
  std::memset(image, 0, sizeof(image));
  std::memcpy(image, option_banner, sizeof(option_banner) - 1);
  std::memcpy(image + OPTION_BANNER_SIZE, &opt_block, sizeof(opt_block));

  // The file lives in the installation's DATA2 folder, which is never made here.
  const char* path = data_path_make(option_file_name);
  if (!path[0]) return;
  // A longer file keeps its length: only the banner and the block are the game's.
  file_head_write_at(path, image, sizeof(image));
}

void option_file_read() {
  opt_block.player_side = 0;
  opt_block.campaign_pending = 0;
  int fd = data2_file_open("OPTION.VKP");
  if (fd >= 0) {
    uint8_t block[sizeof(opt_rec)];
    const size_t count = option_block_read(fd, block);
    close(fd);
    // A setting lost to damage costs only itself; the player is told that some were lost.
    if (option_settings_take(block, count) != 0)
      terminal_line("%s ファイルが壊れています", data_path_make(option_file_name));
  } else {
    option_defaults_set();
  }
  int speed = opt_block.mouse_speed ? opt_block.mouse_speed : 5;
  mouse_speed_hook(speed, speed);
  option_file_taken = 1;
}

void dev_marker_check() {
  char path[1024];
  int fd = -1;
  if (platform::path_resolve("./", dev_marker_name, path, sizeof(path)))
    fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
    opt_block.sound_flags |= DEV_MODE;
  } else {
    opt_block.sound_flags &= static_cast<uint8_t>(~DEV_MODE);
  }
}

}  // namespace vk
