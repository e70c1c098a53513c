// The music's instruments: any bytes as a standard MIDI file must give the programs it selects, or
// be refused, without reading outside them; any bytes as a sound font must be cut to those
// programs or refused with the reason, and what is cut must read back whole as a sound font that
// the cut takes again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/soundfont_subset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size, so any read past it is caught.
  std::vector<uint8_t> bytes(data, data + size);
  vk::platform::ProgramSet programs;
  // Bytes that are no MIDI file still keep the program their last byte names, so that a font
  // is cut to a part of its presets.
  if (!vk::platform::midi_programs_add(bytes.data(), bytes.size(), programs) && size > 0)
    programs.set(data[size - 1] & 0x7F);
  const std::string font = fuzz::write_input("font.sf2", data, size);
  vk::platform::SoundfontSubset part;
  std::string why;
  if (!part.make(font.c_str(), programs, why)) {
    if (why.empty()) std::abort();
    return 0;
  }
  std::vector<uint8_t> image(part.size());
  if (image.size() < 12 || !part.read(0, image.data(), image.size())) std::abort();
  const uint64_t riff =
      image[4] | image[5] << 8 | image[6] << 16 | static_cast<uint64_t>(image[7]) << 24;
  if (riff + 8 != image.size()) std::abort();
  uint8_t past;
  if (part.read(image.size(), &past, 1)) std::abort();
  const std::string cut = fuzz::write_input("cut.sf2", image.data(), image.size());
  vk::platform::SoundfontSubset again;
  vk::platform::ProgramSet every;
  every.set();
  if (!again.make(cut.c_str(), every, why)) std::abort();
  return 0;
}
