// The program's own bitmap resource IDB_BACK_PIC: a 1 x 1 bitmap of 8 bits per pixel whose
// colour table is the game's palette (the 16 drawing colours first, then a colour cube).
#include <array>
#include <cstring>

#include "engine/bitmap.h"
#include "engine/draw.h"

namespace vk {

namespace {

constexpr size_t BACK_PIC_SIZE = 14 + 40 + 256 * 4 + 4;

constexpr void put32(std::array<uint8_t, BACK_PIC_SIZE>& a, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) a[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr std::array<uint8_t, BACK_PIC_SIZE> make_back_pic() {
  std::array<uint8_t, BACK_PIC_SIZE> a{};
  a[0] = 'B';
  a[1] = 'M';
  put32(a, 2, BACK_PIC_SIZE);
  put32(a, 10, 14 + 40 + 256 * 4);
  put32(a, 14, 40);
  put32(a, 18, 1);
  put32(a, 22, 1);
  a[26] = 1;
  a[28] = 8;
  put32(a, 46, 256);
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i < 16
                     ? BASE_COLOR_VALUES[i]
                     : rgb(((i >> 5) & 7) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3);
    size_t at = 54 + i * 4;
    a[at] = static_cast<uint8_t>(c);
    a[at + 1] = static_cast<uint8_t>(c >> 8);
    a[at + 2] = static_cast<uint8_t>(c >> 16);
  }
  return a;
}

constexpr std::array<uint8_t, BACK_PIC_SIZE> IDB_BACK_PIC = make_back_pic();

}  // namespace

const uint8_t* bitmap_resource(const char* name, size_t& size) {
  if (!name || std::strcmp(name, "IDB_BACK_PIC") != 0) return nullptr;
  size = IDB_BACK_PIC.size();
  return IDB_BACK_PIC.data();
}

}  // namespace vk
