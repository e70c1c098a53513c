// Campaign saves between maps: any bytes, and the next map of a scenario file (the seeds) behind
// a roster of side 0, must be read or refused without a fault, and never load as a game.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "flow/map_init.h"
#include "flow/save_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  static vk::camp_full_image full;
  static vk::camp_next_image next;
  fuzz::write_input("NEXT/CAMP01.VKM", data, size);
  vk::camp_file_read(1, full, next, nullptr);

  // A map-sized input is the next map: roster, header, terrain and deploy block.
  static vk::camp_next_image image;
  std::memset(&image, 0, sizeof(image));
  std::memcpy(reinterpret_cast<uint8_t*>(&image) + sizeof(vk::camp_roster), data,
              size < sizeof(image) - sizeof(vk::camp_roster)
                  ? size
                  : sizeof(image) - sizeof(vk::camp_roster));
  image.roster.title[0] = 'C';
  image.roster.camp = 1;
  image.roster.nation = size ? data[0] % 8 : 0;
  fuzz::write_input("NEXT/CAMP01.VKM", reinterpret_cast<uint8_t*>(&image), sizeof(image));
  int form = vk::camp_file_read(1, full, next, nullptr);
  if (form == vk::CAMP_FORM_FULL) std::abort();
  if (vk::file_numbers_find(vk::FILE_CAMP) == 1) {
    uint32_t stamp = 0;
    int16_t r = fuzz::run_step([&] { return vk::game_data_load(0, 0, vk::FILE_CAMP, &stamp); });
    if (r == 0) std::abort();
    if (form == vk::CAMP_FORM_NEXT && r != 1) std::abort();
    if (vk::file_preview_read(0, 0, vk::FILE_CAMP, &stamp) != (form == vk::CAMP_FORM_NEXT ? 1 : -1))
      std::abort();
  }
  return 0;
}
