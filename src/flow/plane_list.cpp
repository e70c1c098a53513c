#include "flow/plane_list.h"

#include <cstring>

#include "flow/data2_file.h"
#include "world/world.h"

namespace vk {

int plane_list_reads = 0;

namespace {

// The era whose file filled plane_list; -1 until one was read.
int list_era = -1;
plane_rec file_records[PLANE_TYPES];

}  // namespace

void plane_list_fill(plane_list_rec& out, const plane_rec& p) {
  out.icon = p.icon;
  out.nation = p.nation;
  out.class_flags = p.class_flags;
  out.roles = p.roles;
  out.cost = p.cost;
  out.year = p.year;
  out.month = p.month;
  out.dev_year = p.dev_year;
  out.dev_month = p.dev_month;
  out.base_type = p.base_type;
  out.planes = p.planes;
  std::memcpy(out.name, p.name, sizeof(out.name));
}

int plane_list_build() {
  int era = map_hdr.start_year >= 60 ? 1 : 0;
  if (era == opt_block.era && list_era == era) return 0;
  opt_block.era = static_cast<uint8_t>(era);
  int fd = unit_file_open();
  if (fd < 0) {
    list_era = -1;
    return -1;
  }
  int result = plane_list_read(fd, era);
  data_file_close(fd);
  if (result < 0) return data2_file_damaged(era ? "UNIT2.VKD" : "UNIT1.VKD");
  return result;
}

int plane_list_read(int fd, int era) {
  ++plane_list_reads;
  if (!data_file_read(fd, 0, file_records, sizeof(file_records))) {
    list_era = -1;
    return -1;
  }
  // A record the aircraft cache would refuse is not offered either; a file of which no record can
  // be offered has no aircraft to play with.
  bool any = false;
  for (int i = 0; i < PLANE_TYPES; ++i) {
    if (plane_rec_check(file_records[i], era) != nullptr) {
      std::memset(&plane_list[i], 0, sizeof(plane_list[i]));
    } else {
      plane_list_fill(plane_list[i], file_records[i]);
      any = any || plane_list[i].planes != 0;
    }
  }
  list_era = any ? era : -1;
  return any ? 0 : -1;
}

void plane_list_clear() {
  std::memset(plane_list, 0, sizeof(plane_list));
  list_era = -1;
  plane_list_reads = 0;
}

}  // namespace vk
