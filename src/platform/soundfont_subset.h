// The General MIDI sound font cut down to the instruments the game's tracks ask for. Most of the
// synthesizer's memory is the sound font's zones and samples, and the tracks use a few dozen of
// its programs: the synthesizer loads a file image that holds only the presets of those programs
// (in every bank), their instruments and their samples, each record as in the font, so that
// every note sounds exactly as from the whole font. The image is the font's own bytes where it
// can be: the sample data is read from the font file where it lies while the synthesizer loads.
#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vk::platform {

using ProgramSet = std::bitset<128>;

// Adds the programs that a standard MIDI file selects (program changes on any channel); false
// when the file is not one, in which case nothing is known of what it needs.
bool midi_programs_add(const uint8_t* data, size_t size, ProgramSet& programs);

class SoundfontSubset {
 public:
  // Builds the image of the font at font_path for the programs (program 0 is always kept: it is
  // where the synthesizer falls back for a program the font lacks). False, with the reason, for
  // a font it cannot cut (unreadable, damaged, or of a kind it does not cut), which the caller
  // then loads whole.
  bool make(const char* font_path, const ProgramSet& programs, std::string& why);
  const ProgramSet& programs() const { return programs_; }
  uint64_t size() const { return head_.size() + sample_bytes_ + tail_.size(); }
  // Reads count bytes at offset of the image; false when they do not lie in it or the font
  // cannot be read.
  bool read(uint64_t offset, void* out, size_t count) const;

 private:
  struct Piece {
    uint64_t font_at;   // where the bytes lie in the font file
    uint64_t image_at;  // where they lie in the image
    uint64_t bytes;
  };
  std::string font_path_;
  ProgramSet programs_;
  std::vector<uint8_t> head_;  // RIFF header, the font's INFO list, the sample list's headers
  std::vector<Piece> samples_;
  uint64_t sample_bytes_ = 0;
  std::vector<uint8_t> tail_;  // the rebuilt preset list
};

}  // namespace vk::platform
