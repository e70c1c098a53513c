// The option file: any bytes as OPTION.VKP, read at start-up, must leave every setting at a value
// the game can use; the file written at the end keeps what follows the
// block and is read back to the same settings.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "flow/option_block.h"
#include "flow/option_file.h"
#include "flow/option_table.h"
#include "fuzz_support.h"
#include "mapview/mapview_seam.h"
#include "mapview/view_origin.h"

namespace {

void read_at_start_up() {
  vk::option_block_init();
  vk::option_file_read();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  const std::string path = fuzz::write_input("DATA2/OPTION.VKP", data, size);
  read_at_start_up();
  for (int i = 0; i < vk::option_def_count; ++i)
    if (!vk::option_setting_usable(vk::option_defs[i], vk::opt_block)) std::abort();
  // The end of the run: the same settings come back, and a longer file keeps its tail.
  vk::view_origin_x = vk::opt_block.saved_view_x;
  vk::view_origin_y = vk::opt_block.saved_view_y;
  const vk::opt_rec before = vk::opt_block;
  vk::option_save();
  const std::vector<uint8_t> written = fuzz::read_back(path);
  const size_t want = size > vk::OPTION_FILE_SIZE ? size : vk::OPTION_FILE_SIZE;
  if (written.size() != want) std::abort();
  if (size > vk::OPTION_FILE_SIZE &&
      std::memcmp(written.data() + vk::OPTION_FILE_SIZE, data + vk::OPTION_FILE_SIZE,
                  size - vk::OPTION_FILE_SIZE) != 0)
    std::abort();
  read_at_start_up();
  for (int i = 0; i < vk::option_def_count; ++i) {
    const vk::option_def& d = vk::option_defs[i];
    if (d.carried && vk::option_value(d, vk::opt_block) != vk::option_value(d, before))
      std::abort();
  }
  return 0;
}
