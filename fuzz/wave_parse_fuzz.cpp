// WAVE data: any bytes must parse or be refused without reading outside the buffer, and what
// parses must lie inside it.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size, so any read past it is caught.
  std::vector<uint8_t> riff(data, data + size);
  vk::wave_format format{};
  const uint8_t* pcm = nullptr;
  uint32_t pcm_size = 0;
  if (vk::wave_parse(riff.data(), riff.size(), format, pcm, pcm_size)) {
    if (pcm < riff.data() || pcm + pcm_size > riff.data() + riff.size()) std::abort();
  }
  return 0;
}
