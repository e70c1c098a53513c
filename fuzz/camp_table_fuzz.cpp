// The single-map table CAMP09.VKT: any bytes must list only numbers 1-99, the saves whatever the
// table holds, and a list position beyond the list never names a file.
#include <cstdint>
#include <cstdlib>

#include "flow/save_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("MAP/CAMP09.VKT", data, size);
  for (int kind : {vk::FILE_MAP, vk::FILE_GAME, vk::FILE_CAMP}) {
    int n = vk::file_numbers_find(kind);
    // A table cut short hides every scenario map and no save.
    if (kind == vk::FILE_MAP && size < 356 && n != -1) std::abort();
    if (kind != vk::FILE_MAP && n < 0) std::abort();
    for (int i = 0; i < n; ++i)
      if (vk::file_numbers[i] < 1 || vk::file_numbers[i] > 99) std::abort();
    if (vk::file_number_at(n < 0 ? 0 : n) != 0) std::abort();
  }
  // The table must stay a table for the other targets of this process.
  uint8_t table[356] = {};
  for (int i = 0; i < 100; ++i) table[256 + i] = static_cast<uint8_t>(i + 1);
  fuzz::write_input("MAP/CAMP09.VKT", table, sizeof(table));
  return 0;
}
