// vlk_exData/hr_dat.bin (the ring lists, built by the game's own routine) and the two DATA2
// files the start-up only checks for: UNITMARK.VKD and HEXDATA1.VKD.
#include <cstdlib>
#include <cstring>

#include "units.h"

namespace datakit {

namespace {

// UNITMARK.VKD: the six national markings as 16 x 16 colour indices, nation 1..6 in order.
std::string unit_marks() {
  std::string out;
  for (int n = 1; n <= 6; ++n) {
    uint8_t px[16][16];
    std::memset(px, 15, sizeof(px));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        int dx = 2 * x - 15, dy = 2 * y - 15, r2 = dx * dx + dy * dy;
        switch (n) {
          case 1: px[y][x] = r2 < 100 ? 10 : 15; break;                                 // disc
          case 2: px[y][x] = (x >= 6 && x <= 9) || (y >= 6 && y <= 9) ? 0 : 15; break;  // cross
          case 3: px[y][x] = r2 < 180 ? (r2 < 40 ? 15 : 1) : 15; break;                 // star
          case 4: px[y][x] = r2 < 40 ? 10 : r2 < 110 ? 15 : r2 < 200 ? 1 : 15; break;   // roundel
          case 5: px[y][x] = std::abs(dx) + std::abs(dy) < 14 ? 10 : 15; break;         // star
          default: px[y][x] = r2 < 40 ? 10 : r2 < 110 ? 15 : r2 < 200 ? 1 : 15; break;
        }
      }
    out.append(reinterpret_cast<const char*>(px), sizeof(px));
  }
  return out;
}

// HEXDATA1.VKD: per terrain code 0..63 its class bits (0x02 water, 0x10 hills, 0x20 mountains,
// 0x80 building), as the renderers and the base placement read terrain.
std::string hex_classes() {
  std::string out(64, '\0');
  for (int code = 0; code < 64; ++code) {
    uint8_t c = 0;
    if (code == 0 || (code >= 4 && code <= 7)) c |= 0x02;
    if (code >= 16 && code <= 19) c |= 0x10;
    if (code >= 20 && code <= 23) c |= 0x20;
    if (code >= 24) c |= 0x80;
    out[code] = static_cast<char>(c);
  }
  return out;
}

}  // namespace

bool write_hexdata(Kit& kit) {
  uint8_t table[vk::HR_DAT_SIZE];
  vk::hr_dat_build(table);
  if (const char* e = vk::hr_dat_check(table, vk::HR_DAT_SIZE)) {
    kit.error = std::string("hr_dat.bin: ") + e;
    return false;
  }
  return write_file(kit, "vlk_exData/hr_dat.bin", table, sizeof(table)) &&
         write_file(kit, "DATA2/UNITMARK.VKD", unit_marks()) &&
         write_file(kit, "DATA2/HEXDATA1.VKD", hex_classes());
}

}  // namespace datakit
