// The carry-over file TEMP.VKM in both lengths: any bytes must be read or refused without a
// fault; what is read writes back the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "flow/save_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  static vk::camp_next_image next;
  static vk::camp_next_image again;
  // A scenario map (the seeds) becomes the next map behind a roster between maps.
  static vk::camp_next_image built;
  if (size == sizeof(vk::map_file_image)) {
    std::memset(&built.roster, 0, sizeof(built.roster));
    built.roster.camp = 1;
    built.roster.nation = data[9] % 8;
    std::memcpy(&built.hdr, data, sizeof(built) - sizeof(built.roster));
    data = reinterpret_cast<const uint8_t*>(&built);
    size = sizeof(built);
  }
  fuzz::write_input("NEXT/TEMP.VKM", data, size);
  int form = vk::temp_file_read(next);
  if (form == vk::CAMP_FORM_ROSTER) {
    if (vk::roster_file_write(next.roster) != 0) std::abort();
    if (vk::temp_file_read(again) != form) std::abort();
    if (std::memcmp(&again.roster, data, sizeof(again.roster)) != 0) std::abort();
  } else if (form == vk::CAMP_FORM_NEXT) {
    if (vk::camp_next_write(0, 0, next.roster, next.hdr, next.terrain, next.deploy) != 0)
      std::abort();
    if (vk::temp_file_read(again) != form || std::memcmp(&again, data, sizeof(again)) != 0)
      std::abort();
  }
  return 0;
}
