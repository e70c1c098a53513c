// The campaign script CAMPnn.VKT: any bytes build a table whose every entry names a map 0-99
// with successors 0-99 or the end, and give at most 13 text rows, each ended within its row.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "flow/camp_progress.h"
#include "flow/camp_script.h"
#include "fuzz_support.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::install_setup();
  fuzz::write_input("MAP/CAMP08.VKT", data, size);
  const int fd = vk::camp_script_open(8);
  if (fd < 0) std::abort();
  int nation = 0, other = 0;
  vk::camp_table_build(fd, vk::camp_table, &nation, &other);
  ::close(fd);
  if (nation < 0 || nation > 99) std::abort();
  for (const vk::camp_entry_rec& e : vk::camp_table) {
    if (e.map > 99) std::abort();
    if (e.lose_next > 99 && e.lose_next != vk::CAMP_ENDS) std::abort();
    if (e.win_next > 99 && e.win_next != vk::CAMP_ENDS) std::abort();
  }
  vk::map_hdr.camp = 8;
  for (int map : {0, 1, 7}) {
    for (int section : {vk::SECTION_VICTORY, vk::SECTION_DEFEAT}) {
      const int rows = vk::message_read(map, section, vk::ending_texts[0]);
      if (rows < 0 || rows > vk::ENDING_TEXT_STORED) std::abort();
      for (const auto& row : vk::ending_texts[0])
        if (std::memchr(row, 0, sizeof(row)) == nullptr) std::abort();
    }
  }
  return 0;
}
