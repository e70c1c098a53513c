#include <cstring>

#include "engine/sound.h"

namespace vk {

namespace {

uint32_t read_u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

// Chunks are stepped over by their 8-byte header plus their size rounded up to even. Every
// size is checked against the bytes really there, so a damaged resource leaves its slot empty.
int wave_parse(const uint8_t* riff, size_t size, wave_format& format, const uint8_t*& data,
               uint32_t& data_size) {
  if (!riff || size < 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return 0;
  size_t end = static_cast<size_t>(read_u32(riff + 4)) + 8;
  if (end > size) return 0;
  bool have_format = false, have_data = false;
  size_t pos = 12;
  while (pos + 8 <= end) {
    const uint8_t* chunk = riff + pos;
    size_t length = read_u32(chunk + 4);
    if (length > end - pos - 8) return 0;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 14) return 0;
      format = wave_format{};
      std::memcpy(&format, chunk + 8, length < sizeof(format) ? length : sizeof(format));
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      data_size = static_cast<uint32_t>(length);
      have_data = true;
    }
    if (have_format && have_data) return 1;
    pos += 8 + length + (length & 1);
  }
  return 0;
}

}  // namespace vk
