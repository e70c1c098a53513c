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

// Reads the block part of the file; false when the file is too short to hold it. Whatever a
// longer file holds after the block is not the game's and is left alone.
bool option_block_read(int fd, uint8_t* block) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < OPTION_FILE_SIZE) return false;
  if (lseek(fd, OPTION_BANNER_SIZE, SEEK_SET) != OPTION_BANNER_SIZE) return false;
  return read_whole(fd, block, sizeof(opt_rec));
}

// The settings of a run: of each setting's bits, those the next run carries; the rest of the
// block keeps its values.
void option_settings_take(const uint8_t* b) {
  auto* block = reinterpret_cast<uint8_t*>(&opt_block);
  for (int i = 0; i < option_def_count; ++i) {
    const option_def& d = option_defs[i];
    if (!d.carried) continue;
    block[d.offset] = static_cast<uint8_t>((block[d.offset] & ~d.mask) | (b[d.offset] & d.mask));
  }
}

}  // namespace

int option_bytes_valid(const uint8_t* b) {
  // A bit no setting owns in a settings byte, or a value outside its setting's range, is damage.
  uint8_t owned[sizeof(opt_rec)] = {};
  opt_rec read;
  std::memcpy(&read, b, sizeof(read));
  for (int i = 0; i < option_def_count; ++i) {
    const option_def& d = option_defs[i];
    owned[d.offset] |= d.mask;
    if (d.kind != option_kind::NUMBER && d.kind != option_kind::CHOICE) continue;
    const int v = option_value(d, read);
    if (v < d.low || v > d.high) return 0;
  }
  for (size_t at = 0; at < sizeof(owned); ++at)
    if (owned[at] && (b[at] & ~owned[at])) return 0;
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
  // A longer file keeps its length: only the banner and the block are the game's.
  file_head_write_at(path, image, sizeof(image));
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
