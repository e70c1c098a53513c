// The ring lists of hr_dat.bin: read at start-up, checked, and built in memory when the file is
// missing or damaged, so that every ring walk has its table.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "engine/engine_seam.h"
#include "engine/shell.h"
#include "engine/utility.h"
#include "world/hex.h"

namespace vk {

alignas(4) uint8_t hr_dat[HR_DAT_SIZE];
const int16_t* hr_radius_index = nullptr;
const int8_t* hr_even_list = nullptr;
const int8_t* hr_odd_list = nullptr;

namespace {

constexpr int LIST_BYTES = 2 * HR_PAIRS;

int16_t get16(const uint8_t* p) {
  return static_cast<int16_t>(p[0] | (p[1] << 8));
}

void put16(uint8_t* p, int v) {
  p[0] = static_cast<uint8_t>(v & 0xff);
  p[1] = static_cast<uint8_t>((v >> 8) & 0xff);
}

// The rings of one centre row parity, from radius 1 outward.
int rings_fill(int8_t* out, int cy) {
  const int cx = 31;
  int n = 0;
  for (int r = 1; r <= HR_RADIUS_MAX; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r - 1; dx <= r + 1; ++dx)
        if (hex_distance(cx, cy, cx + dx, cy + dy) == r && n < HR_PAIRS) {
          out[2 * n] = static_cast<int8_t>(dx);
          out[2 * n + 1] = static_cast<int8_t>(dy);
          ++n;
        }
  return n;
}

void pointers_set() {
  hr_radius_index = reinterpret_cast<const int16_t*>(hr_dat + get16(hr_dat));
  hr_even_list = reinterpret_cast<const int8_t*>(hr_dat + get16(hr_dat + 2));
  hr_odd_list = reinterpret_cast<const int8_t*>(hr_dat + get16(hr_dat + 4));
}

}  // namespace

void hr_dat_build(uint8_t out[HR_DAT_SIZE]) {
  std::memset(out, 0, HR_DAT_SIZE);
  put16(out, 6);
  put16(out + 2, 40);
  put16(out + 4, 40 + LIST_BYTES);
  for (int r = 0; r <= HR_RADIUS_MAX; ++r) put16(out + 6 + 2 * r, 6 * r * (r + 1));
  rings_fill(reinterpret_cast<int8_t*>(out + 40), 30);
  rings_fill(reinterpret_cast<int8_t*>(out + 40 + LIST_BYTES), 31);
}

const char* hr_dat_check(const uint8_t* data, int size) {
  if (size < 6) return "too short";
  int index = get16(data), even = get16(data + 2), odd = get16(data + 4);
  if (index < 6 || index + 34 > size) return "radius index outside the file";
  int last = get16(data + index + 2 * HR_RADIUS_MAX) - get16(data + index);
  if (last < 0 || last > LIST_BYTES || (last & 1)) return "ring list longer than its table";
  for (int r = 1; r <= HR_RADIUS_MAX; ++r) {
    int a = get16(data + index + 2 * (r - 1)), b = get16(data + index + 2 * r);
    if (b < a) return "radius index out of order";
  }
  if (even < 6 || even + last > size) return "even-row list outside the file";
  if (odd < 6 || odd + last > size) return "odd-row list outside the file";
  if (index & 1) return "radius index not on a 16-bit boundary";
  return nullptr;
}

int hr_pairs_within(int r) {
  if (!hr_radius_index || !hr_even_list || !hr_odd_list || r <= 0) return 0;
  if (r > HR_RADIUS_MAX) r = HR_RADIUS_MAX;
  return (hr_radius_index[r] - hr_radius_index[0]) / 2;
}

const char* hr_dat_refusal = "";

// Read at start-up; a missing file is not reported. 1 when the file was read, 0 when the table
// was built in memory instead.
int hr_dat_load() {
  static uint8_t file[HR_DAT_SIZE + 1];
  int size = -1;
  const char* path = data_path_make("a:vlk_exData/hr_dat.bin");
  int fd = path[0] ? ::open(path, O_RDONLY) : -1;
  if (fd >= 0) {
    size = 0;
    while (size < HR_DAT_SIZE + 1) {
      ssize_t n = ::read(fd, file + size, sizeof(file) - static_cast<size_t>(size));
      if (n <= 0) break;
      size += static_cast<int>(n);
    }
    ::close(fd);
  }
  // The table in memory is 3304 bytes: a larger file is a different table. A file that passes
  // the layout checks yet holds other rings than the hex geometry gives would change every
  // search and radius of the game, so it must be the table the game builds itself.
  hr_dat_refusal = "";
  if (size > HR_DAT_SIZE) hr_dat_refusal = "larger than the table";
  if (size > 0 && size <= HR_DAT_SIZE) {
    static uint8_t built[HR_DAT_SIZE];
    hr_dat_build(built);
    std::memset(hr_dat, 0, sizeof(hr_dat));
    std::memcpy(hr_dat, file, static_cast<size_t>(size));
    hr_dat_refusal = hr_dat_check(file, size);
    if (!hr_dat_refusal && std::memcmp(hr_dat, built, HR_DAT_SIZE) != 0)
      hr_dat_refusal = "rings other than the hex geometry gives";
    if (!hr_dat_refusal) {
      hr_dat_refusal = "";
      pointers_set();
      return 1;
    }
  }
  if (hr_dat_refusal[0]) debug_trace("hr_dat.bin refused: %s\n", hr_dat_refusal);
  hr_dat_build(hr_dat);
  pointers_set();
  return 0;
}

}  // namespace vk
