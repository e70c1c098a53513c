#include "flow/option_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/hooks.h"
#include "engine/utility.h"
#include "flow/data2_file.h"
#include "flow/file_io.h"
#include "flow/option_block.h"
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

bool read_whole(int fd, uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = read(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Reads the block part of the file; false when the file is not exactly an option file.
bool option_block_read(int fd, uint8_t* block) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != OPTION_FILE_SIZE) return false;
  if (lseek(fd, OPTION_BANNER_SIZE, SEEK_SET) != OPTION_BANNER_SIZE) return false;
  return read_whole(fd, block, sizeof(opt_rec));
}

// The settings of a run: bytes 7 to 20, with only the carried bits of the order and sound flags.
void option_settings_take(const uint8_t* b) {
  opt_block.view_flags = b[offsetof(opt_rec, view_flags)];
  opt_block.line_map_features = b[offsetof(opt_rec, line_map_features)];
  opt_block.line_map_labels = b[offsetof(opt_rec, line_map_labels)];
  opt_block.battle_view = b[offsetof(opt_rec, battle_view)];
  opt_block.order_flags = static_cast<uint8_t>((opt_block.order_flags & 0x0F) |
                                               (b[offsetof(opt_rec, order_flags)] & 0xF0));
  opt_block.map_options = b[offsetof(opt_rec, map_options)];
  opt_block.sound_flags = static_cast<uint8_t>((opt_block.sound_flags & 0xEE) |
                                               (b[offsetof(opt_rec, sound_flags)] & 0x11));
  opt_block.mouse_speed = b[offsetof(opt_rec, mouse_speed)];
  opt_block.saved_view_x = b[offsetof(opt_rec, saved_view_x)];
  opt_block.saved_view_y = b[offsetof(opt_rec, saved_view_y)];
  opt_block.stop_mode = b[offsetof(opt_rec, stop_mode)];
  opt_block.game_speed = b[offsetof(opt_rec, game_speed)];
  opt_block.display_time = b[offsetof(opt_rec, display_time)];
  opt_block.report_mask = b[offsetof(opt_rec, report_mask)];
}

}  // namespace

int option_bytes_valid(const uint8_t* b) {
  auto at = [b](size_t offset) { return b[offset]; };
  if (at(offsetof(opt_rec, view_flags)) &
      ~(VIEW_DETAIL | VIEW_LINE_MAP | VIEW_RADAR_RINGS | VIEW_SIGHT_RINGS | VIEW_ALL_PLANS))
    return 0;
  if (at(offsetof(opt_rec, line_map_features)) & 0x01) return 0;
  if (at(offsetof(opt_rec, line_map_labels)) & ~0x1F) return 0;
  if (at(offsetof(opt_rec, battle_view)) & 0x80) return 0;
  if (at(offsetof(opt_rec, order_flags)) & 0xC0) return 0;
  if (at(offsetof(opt_rec, map_options)) & ~(MAP_HEX_FRAME | MAP_SEARCH_OFF | MAP_CLOUDS_OFF))
    return 0;
  if (at(offsetof(opt_rec, mouse_speed)) > 20) return 0;
  // The view origin reaches at most (53, 50) in whole-map scale.
  if (at(offsetof(opt_rec, saved_view_x)) > 53 || at(offsetof(opt_rec, saved_view_y)) > 50)
    return 0;
  uint8_t stop = at(offsetof(opt_rec, stop_mode));
  if ((stop & 0x0F) > STOP_ON_REPORT || (stop & 0xC0)) return 0;
  if (at(offsetof(opt_rec, game_speed)) > 10) return 0;
  uint8_t shown = at(offsetof(opt_rec, display_time));
  if (shown < 1 || shown > 10) return 0;
  if (at(offsetof(opt_rec, report_mask)) & 0x80) return 0;
  return 1;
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
  const void* blocks[] = {image};
  const size_t sizes[] = {sizeof(image)};
  file_blocks_write_at(path, blocks, sizes, 1);
}

void option_file_read() {
  opt_block.player_side = 0;
  opt_block.campaign_pending = 0;
  int fd = data2_file_open("OPTION.VKP");
  if (fd >= 0) {
    uint8_t block[sizeof(opt_rec)];
    bool ok = option_block_read(fd, block) && option_bytes_valid(block);
    close(fd);
    if (ok) {
      option_settings_take(block);
    } else {
      terminal_line("%s ファイルが壊れています", data_path_make(option_file_name));
      option_defaults_set();
    }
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
