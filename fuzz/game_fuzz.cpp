// Saved games: any bytes as GAME01.VKM, and a sound save with any bytes changed, must load or be
// refused without a fault; a save that loads writes back the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "flow/map_init.h"
#include "flow/save_files.h"
#include "fuzz_support.h"

namespace {

int16_t load(int kind) {
  uint32_t stamp = 0;
  return fuzz::run_step([&] { return vk::game_data_load(0, 0, kind, &stamp); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("NEXT/GAME01.VKM", data, size);
  if (vk::file_numbers_find(vk::FILE_GAME) == 1) load(vk::FILE_GAME);

  static vk::game_file_image image;
  fuzz::sample_world();
  vk::game_image_take(image);
  fuzz::patch(reinterpret_cast<uint8_t*>(&image), sizeof(image), data, size);
  std::string path =
      fuzz::write_input("NEXT/GAME01.VKM", reinterpret_cast<uint8_t*>(&image), sizeof(image));
  if (vk::file_numbers_find(vk::FILE_GAME) != 1 && image.hdr.tag[0] != 0) std::abort();
  if (vk::file_numbers_count == 1 && load(vk::FILE_GAME) == 0) {
    if (vk::game_save_write(0, 1) != 0) std::abort();
    std::vector<uint8_t> back = fuzz::read_back(path);
    const auto* p = reinterpret_cast<const uint8_t*>(&image);
    if (back.size() != sizeof(image) || std::memcmp(back.data() + 8, p + 8, back.size() - 8))
      std::abort();
  }
  return 0;
}
