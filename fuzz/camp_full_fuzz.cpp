// Campaign saves in the full form: any bytes, and a sound save with any bytes changed, must load
// or be refused without a fault; a save that loads writes back the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "flow/map_init.h"
#include "flow/save_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  uint32_t stamp = 0;
  auto load = [&] {
    return fuzz::run_step([&] { return vk::game_data_load(0, 0, vk::FILE_CAMP, &stamp); });
  };
  fuzz::write_input("NEXT/CAMP01.VKM", data, size);
  if (vk::file_numbers_find(vk::FILE_CAMP) == 1) load();

  static vk::camp_full_image image;
  std::memset(&image.roster, 0, sizeof(image.roster));
  std::strcpy(image.roster.title, "Campaign");
  image.roster.side = 1;
  image.roster.camp = 1;
  image.roster.nation = 3;
  fuzz::sample_world();
  vk::game_image_take(image.game);
  fuzz::patch(reinterpret_cast<uint8_t*>(&image), sizeof(image), data, size);
  fuzz::write_input("NEXT/CAMP01.VKM", reinterpret_cast<uint8_t*>(&image), sizeof(image));
  if (vk::file_numbers_find(vk::FILE_CAMP) == 1 && load() == 0) {
    static vk::camp_full_image full;
    static vk::camp_next_image next;
    if (vk::camp_save_write(0, 1, vk::roster_temp) != 0) std::abort();
    if (vk::camp_file_read(1, full, next, nullptr) != vk::CAMP_FORM_FULL) std::abort();
    if (std::memcmp(&full.roster, &image.roster, sizeof(image.roster)) != 0) std::abort();
    const auto* a = reinterpret_cast<const uint8_t*>(&full.game);
    const auto* b = reinterpret_cast<const uint8_t*>(&image.game);
    if (std::memcmp(a + 8, b + 8, sizeof(full.game) - 8) != 0) std::abort();
  }
  return 0;
}
