// Scenario maps: any bytes as MAP_01.VKM must be read, listed, previewed and set up without a
// fault; a map the reader takes must set up or be refused with the game's message.
#include <cstdint>
#include <cstdlib>

#include "flow/map_init.h"
#include "flow/save_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("MAP/MAP_01.VKM", data, size);
  static vk::map_file_image image;
  int read = vk::map_file_read(1, image, nullptr);
  // The list shows a map unless its first header byte is 0 (an empty file is shown too).
  bool listed = size == 0 || data[0] != 0;
  int found = vk::file_numbers_find(vk::FILE_MAP);
  if (listed != (found >= 1)) std::abort();
  if (!listed) return 0;
  uint32_t stamp = 0;
  int preview = vk::file_preview_read(0, 0, vk::FILE_MAP, &stamp);
  if ((read == 0) != (preview == 0)) std::abort();
  if (preview != 0) return 0;
  vk::scenario_tables_fill();
  fuzz::run_step([] { return vk::map_data_init(); });
  vk::side_stats_init();
  return 0;
}
