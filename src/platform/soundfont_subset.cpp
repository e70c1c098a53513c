#include "platform/soundfont_subset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vk::platform {

namespace {

uint32_t rd16(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] | p[1] << 8);
}
uint32_t rd32(const uint8_t* p) {
  return rd16(p) | rd16(p + 2) << 16;
}
void wr16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void wr32(uint8_t* p, uint32_t v) {
  wr16(p, v);
  wr16(p + 2, v >> 16);
}
// MIDI files count their lengths most significant byte first.
uint32_t big32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}
bool tag_is(const uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

// A variable-length quantity of a MIDI file; false when it runs past the end.
bool midi_varlen(const uint8_t*& p, const uint8_t* end, uint32_t& out) {
  out = 0;
  for (int k = 0; k < 4; ++k) {
    if (p >= end) return false;
    const uint8_t b = *p++;
    out = out << 7 | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

bool midi_track_programs(const uint8_t* p, const uint8_t* end, ProgramSet& programs) {
  uint8_t status = 0;
  while (p < end) {
    uint32_t delta, length;
    if (!midi_varlen(p, end, delta) || p >= end) return false;
    if (*p == 0xFF) {  // meta event
      if (end - p < 2) return false;
      p += 2;
      if (!midi_varlen(p, end, length) || length > static_cast<size_t>(end - p)) return false;
      p += length;
      continue;
    }
    if (*p == 0xF0 || *p == 0xF7) {  // system exclusive
      ++p;
      if (!midi_varlen(p, end, length) || length > static_cast<size_t>(end - p)) return false;
      p += length;
      continue;
    }
    if (*p & 0x80) status = *p++;
    if (!(status & 0x80) || status >= 0xF0) return false;
    const int kind = status & 0xF0;
    const int data_bytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (end - p < data_bytes) return false;
    if (kind == 0xC0) programs.set(p[0] & 0x7F);
    p += data_bytes;
  }
  return true;
}

// The records of one list of the font's preset data, as the font has them (with the list's
// terminal record).
struct Records {
  const uint8_t* data = nullptr;
  size_t size = 0;  // bytes of one record
  size_t count = 0;
  const uint8_t* at(size_t i) const { return data + i * size; }
};

enum PdtaList { PHDR, PBAG, PMOD, PGEN, INST, IBAG, IMOD, IGEN, SHDR, PDTA_LISTS };
const char* const PDTA_TAGS[PDTA_LISTS] = {"phdr", "pbag", "pmod", "pgen", "inst",
                                           "ibag", "imod", "igen", "shdr"};
const size_t PDTA_SIZES[PDTA_LISTS] = {38, 4, 10, 4, 22, 4, 10, 4, 46};

constexpr uint32_t GEN_INSTRUMENT = 41;
constexpr uint32_t GEN_SAMPLE_ID = 53;
constexpr uint32_t SAMPLE_PAD = 46;  // zero points the font keeps after every sample
// Sample types of a sample in the font's own memory; those read from a ROM are not data here.
constexpr uint32_t SAMPLE_ROM = 0x8000;
// Sample types of one half of a stereo pair (right, left, linked): the link names the other.
constexpr uint32_t SAMPLE_PAIRED = 0x0E;

// One level of the font: headers (presets or instruments) with their zones, each zone with its
// generators and modulators. The kept headers are copied with their zones, and the one
// generator that names the next level is renumbered through the next level's new numbers.
struct Level {
  const Records* hdr;
  const Records* bag;
  const Records* mod;
  const Records* gen;
  size_t bag_field;   // offset of the first-zone index in a header
  uint32_t link_gen;  // the generator naming a record of the next level
};

bool level_valid(const Level& l) {
  if (l.hdr->count < 1 || l.bag->count < 1 || l.mod->count < 1 || l.gen->count < 1) return false;
  for (size_t i = 0; i + 1 < l.hdr->count; ++i)
    if (rd16(l.hdr->at(i) + l.bag_field) > rd16(l.hdr->at(i + 1) + l.bag_field)) return false;
  if (rd16(l.hdr->at(l.hdr->count - 1) + l.bag_field) >= l.bag->count) return false;
  for (size_t b = 0; b + 1 < l.bag->count; ++b)
    if (rd16(l.bag->at(b)) > rd16(l.bag->at(b + 1)) ||
        rd16(l.bag->at(b) + 2) > rd16(l.bag->at(b + 1) + 2))
      return false;
  return rd16(l.bag->at(l.bag->count - 1)) < l.gen->count &&
         rd16(l.bag->at(l.bag->count - 1) + 2) < l.mod->count;
}

// Marks the next-level records that the kept headers name; false when one names none there is.
bool level_links(const Level& l, const std::vector<bool>& keep, std::vector<bool>& next) {
  for (size_t i = 0; i + 1 < l.hdr->count; ++i) {
    if (!keep[i]) continue;
    const size_t b0 = rd16(l.hdr->at(i) + l.bag_field), b1 = rd16(l.hdr->at(i + 1) + l.bag_field);
    for (size_t b = b0; b < b1; ++b)
      for (size_t g = rd16(l.bag->at(b)); g < rd16(l.bag->at(b + 1)); ++g)
        if (rd16(l.gen->at(g)) == l.link_gen) {
          const size_t n = rd16(l.gen->at(g) + 2);
          if (n >= next.size()) return false;
          next[n] = true;
        }
  }
  return true;
}

void append(std::vector<uint8_t>& out, const uint8_t* p, size_t n) {
  out.insert(out.end(), p, p + n);
}

// The kept headers with their zones, generators and modulators, renumbered; next gives
// the new number of each kept record of the next level.
// out: the four lists of the level in the font's order (headers, zones, modulators, generators).
void level_write(const Level& l, const std::vector<bool>& keep, const std::vector<uint32_t>& next,
                 std::vector<uint8_t>* out) {
  std::vector<uint8_t>&hdr = out[0], &bag = out[1], &mod = out[2], &gen = out[3];
  uint32_t bags = 0, gens = 0, mods = 0;
  auto header = [&](size_t i) {
    append(hdr, l.hdr->at(i), l.hdr->size);
    wr16(&hdr[hdr.size() - l.hdr->size + l.bag_field], bags);
  };
  for (size_t i = 0; i + 1 < l.hdr->count; ++i) {
    if (!keep[i]) continue;
    header(i);
    const size_t b0 = rd16(l.hdr->at(i) + l.bag_field), b1 = rd16(l.hdr->at(i + 1) + l.bag_field);
    for (size_t b = b0; b < b1; ++b, ++bags) {
      uint8_t zone[4];
      wr16(zone, gens);
      wr16(zone + 2, mods);
      append(bag, zone, 4);
      for (size_t g = rd16(l.bag->at(b)); g < rd16(l.bag->at(b + 1)); ++g, ++gens) {
        append(gen, l.gen->at(g), 4);
        if (rd16(l.gen->at(g)) == l.link_gen)
          wr16(&gen[gen.size() - 2], next[rd16(l.gen->at(g) + 2)]);
      }
      for (size_t m = rd16(l.bag->at(b) + 2); m < rd16(l.bag->at(b + 1) + 2); ++m, ++mods)
        append(mod, l.mod->at(m), 10);
    }
  }
  // The terminal records close each list.
  header(l.hdr->count - 1);
  uint8_t zone[4];
  wr16(zone, gens);
  wr16(zone + 2, mods);
  append(bag, zone, 4);
  append(gen, l.gen->at(l.gen->count - 1), 4);
  append(mod, l.mod->at(l.mod->count - 1), 10);
}

std::vector<uint32_t> renumber(const std::vector<bool>& keep) {
  std::vector<uint32_t> to(keep.size(), 0);
  uint32_t n = 0;
  for (size_t i = 0; i < keep.size(); ++i)
    if (keep[i]) to[i] = n++;
  return to;
}

void chunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body) {
  uint8_t h[8];
  std::memcpy(h, tag, 4);
  wr32(h + 4, static_cast<uint32_t>(body.size()));
  append(out, h, 8);
  out.insert(out.end(), body.begin(), body.end());
}

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

bool read_at(FILE* f, uint64_t at, void* out, size_t n) {
  return fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0 && std::fread(out, 1, n, f) == n;
}

}  // namespace

bool midi_programs_add(const uint8_t* data, size_t size, ProgramSet& programs) {
  if (!data || size < 14 || !tag_is(data, "MThd")) return false;
  const uint8_t* const end = data + size;
  const uint32_t header = big32(data + 4);
  if (header < 6 || header > size - 8) return false;
  const uint8_t* p = data + 8 + header;
  ProgramSet found;
  while (end - p >= 8) {
    const uint32_t length = big32(p + 4);
    if (length > static_cast<size_t>(end - p - 8)) return false;
    if (tag_is(p, "MTrk") && !midi_track_programs(p + 8, p + 8 + length, found)) return false;
    p += 8 + length;
  }
  programs |= found;
  return true;
}

bool SoundfontSubset::make(const char* font_path, const ProgramSet& wanted, std::string& why) {
  *this = SoundfontSubset{};
  font_path_ = font_path ? font_path : "";
  programs_ = wanted;
  programs_.set(0);
  File f(std::fopen(font_path_.c_str(), "rb"));
  if (!f) {
    why = "cannot open the sound font";
    return false;
  }
  uint8_t riff[12];
  if (!read_at(f.get(), 0, riff, 12) || !tag_is(riff, "RIFF") || !tag_is(riff + 8, "sfbk")) {
    why = "not a sound font";
    return false;
  }
  const uint64_t riff_end = 8 + static_cast<uint64_t>(rd32(riff + 4));
  why = "damaged sound font";  // unless a closer reason is found
  // Nothing is read or kept beyond what the file holds.
  if (fseeko(f.get(), 0, SEEK_END) != 0 || static_cast<uint64_t>(ftello(f.get())) < riff_end)
    return false;
  std::vector<uint8_t> info, pdta;
  uint64_t smpl_at = 0, smpl_bytes = 0;
  bool have_smpl = false;
  for (uint64_t at = 12; at + 12 <= riff_end;) {
    uint8_t h[12];
    if (!read_at(f.get(), at, h, 12)) break;
    const uint64_t size = rd32(h + 4);
    if (at + 8 + size > riff_end) return false;
    if (tag_is(h, "LIST") && (tag_is(h + 8, "INFO") || tag_is(h + 8, "pdta"))) {
      std::vector<uint8_t>& body = tag_is(h + 8, "INFO") ? info : pdta;
      body.resize(8 + size);
      if (!read_at(f.get(), at, body.data(), body.size())) return false;
    } else if (tag_is(h, "LIST") && tag_is(h + 8, "sdta")) {
      for (uint64_t s = at + 12; s + 8 <= at + 8 + size;) {
        uint8_t c[8];
        if (!read_at(f.get(), s, c, 8)) return false;
        const uint64_t n = rd32(c + 4);
        if (s + 8 + n > at + 8 + size) return false;
        if (tag_is(c, "smpl")) {
          smpl_at = s + 8;
          smpl_bytes = n;
          have_smpl = true;
        } else if (tag_is(c, "sm24")) {
          why = "24-bit samples are not cut";
          return false;
        }
        s += 8 + n + (n & 1);
      }
    }
    at += 8 + size + (size & 1);
  }
  if (info.empty() || pdta.size() < 12 || !have_smpl) {
    why = "incomplete sound font";
    return false;
  }
  // The image keeps the pad byte after a list of odd size, as the font has it.
  if (info.size() & 1) info.push_back(0);

  // The nine lists of the preset data, in the order the format gives them.
  Records lists[PDTA_LISTS];
  size_t at = 12;
  for (int k = 0; k < PDTA_LISTS; ++k) {
    if (pdta.size() - at < 8 || !tag_is(&pdta[at], PDTA_TAGS[k])) {
      why = "damaged preset data";
      return false;
    }
    const size_t n = rd32(&pdta[at + 4]);
    if (n > pdta.size() - at - 8 || n % PDTA_SIZES[k] != 0) {
      why = "damaged preset data";
      return false;
    }
    lists[k] = Records{&pdta[at + 8], PDTA_SIZES[k], n / PDTA_SIZES[k]};
    at += 8 + n;
  }
  const Level presets{&lists[PHDR], &lists[PBAG], &lists[PMOD], &lists[PGEN], 24, GEN_INSTRUMENT};
  const Level insts{&lists[INST], &lists[IBAG], &lists[IMOD], &lists[IGEN], 20, GEN_SAMPLE_ID};
  const Records& shdr = lists[SHDR];
  if (!level_valid(presets) || !level_valid(insts) || shdr.count < 1) {
    why = "damaged preset data";
    return false;
  }

  std::vector<bool> keep_preset(presets.hdr->count - 1), keep_inst(insts.hdr->count - 1),
      keep_sample(shdr.count - 1);
  for (size_t i = 0; i < keep_preset.size(); ++i) {
    const uint32_t program = rd16(presets.hdr->at(i) + 20);
    keep_preset[i] = program < 128 && programs_.test(program);
  }
  if (!level_links(presets, keep_preset, keep_inst) ||
      !level_links(insts, keep_inst, keep_sample)) {
    why = "a zone names a record the font lacks";
    return false;
  }
  // The other half of a stereo pair goes with its sample.
  for (size_t s = 0; s < keep_sample.size(); ++s) {
    const size_t link = rd16(shdr.at(s) + 42);
    if (keep_sample[s] && (rd16(shdr.at(s) + 44) & SAMPLE_PAIRED) && link < keep_sample.size())
      keep_sample[link] = true;
  }

  // The sample data: each kept sample with its loop and the points after it that the font
  // gives it, at its own new place; every position in its header moves by the same amount.
  const uint64_t points = smpl_bytes / 2;
  std::vector<uint8_t> new_shdr;
  const std::vector<uint32_t> sample_to = renumber(keep_sample);
  for (size_t s = 0; s < keep_sample.size(); ++s) {
    if (!keep_sample[s]) continue;
    const uint8_t* h = shdr.at(s);
    append(new_shdr, h, 46);
    uint8_t* out = &new_shdr[new_shdr.size() - 46];
    const uint32_t start = rd32(h + 20), end = rd32(h + 24), loop0 = rd32(h + 28),
                   loop1 = rd32(h + 32);
    if (rd16(h + 44) & SAMPLE_ROM) {
      why = "ROM samples are not cut";
      return false;
    }
    // The piece spans every position the header names, in whatever order a damaged font gives
    // them, so that each moves inside it.
    const uint64_t lo = std::min({start, end, loop0, loop1});
    const uint64_t last = std::max({start, end, loop0, loop1});
    const uint64_t hi = std::min<uint64_t>(last + SAMPLE_PAD, points);
    if (lo >= hi || last > points) {
      why = "a sample lies outside the sample data";
      return false;
    }
    const uint64_t new_lo = sample_bytes_ / 2;
    samples_.push_back(Piece{smpl_at + lo * 2, 0, (hi - lo) * 2});
    sample_bytes_ += (hi - lo) * 2;
    auto moved = [&](uint32_t v) { return static_cast<uint32_t>(v - lo + new_lo); };
    wr32(out + 20, moved(start));
    wr32(out + 24, moved(end));
    wr32(out + 28, moved(loop0));
    wr32(out + 32, moved(loop1));
    const size_t link = rd16(h + 42);
    if ((rd16(h + 44) & SAMPLE_PAIRED) && link < keep_sample.size())
      wr16(out + 42, sample_to[link]);
  }
  append(new_shdr, shdr.at(shdr.count - 1), 46);

  std::vector<uint8_t> written[PDTA_LISTS];
  level_write(presets, keep_preset, renumber(keep_inst), &written[PHDR]);
  level_write(insts, keep_inst, sample_to, &written[INST]);
  written[SHDR] = std::move(new_shdr);

  // The image: RIFF header, INFO as the font has it, the sample list, the preset data.
  std::vector<uint8_t> pdta_body = {'p', 'd', 't', 'a'};
  for (int k = 0; k < PDTA_LISTS; ++k) chunk(pdta_body, PDTA_TAGS[k], written[k]);
  chunk(tail_, "LIST", pdta_body);

  const uint64_t sdta_size = 4 + 8 + sample_bytes_;
  const uint64_t riff_size = 4 + info.size() + 8 + sdta_size + tail_.size();
  if (riff_size > 0xFFFFFFFFu) return false;
  head_.resize(12);
  std::memcpy(&head_[0], "RIFF", 4);
  wr32(&head_[4], static_cast<uint32_t>(riff_size));
  std::memcpy(&head_[8], "sfbk", 4);
  head_.insert(head_.end(), info.begin(), info.end());
  const uint8_t sdta[20] = {'L', 'I', 'S', 'T', 0,   0,   0, 0, 's', 'd',
                            't', 'a', 's', 'm', 'p', 'l', 0, 0, 0,   0};
  head_.insert(head_.end(), sdta, sdta + 20);
  wr32(&head_[head_.size() - 16], static_cast<uint32_t>(sdta_size));
  wr32(&head_[head_.size() - 4], static_cast<uint32_t>(sample_bytes_));
  uint64_t image_at = head_.size();
  for (Piece& p : samples_) {
    p.image_at = image_at;
    image_at += p.bytes;
  }
  return true;
}

bool SoundfontSubset::read(uint64_t offset, void* out, size_t count) const {
  if (offset > size() || count > size() - offset) return false;
  uint8_t* dst = static_cast<uint8_t*>(out);
  const uint64_t samples_end = head_.size() + sample_bytes_;
  File font;
  while (count > 0) {
    size_t n;
    if (offset < head_.size()) {
      n = std::min<uint64_t>(count, head_.size() - offset);
      std::memcpy(dst, &head_[offset], n);
    } else if (offset >= samples_end) {
      n = count;
      std::memcpy(dst, &tail_[offset - samples_end], n);
    } else {
      auto piece = std::upper_bound(samples_.begin(), samples_.end(), offset,
                                    [](uint64_t o, const Piece& p) { return o < p.image_at; });
      --piece;
      const uint64_t within = offset - piece->image_at;
      n = std::min<uint64_t>(count, piece->bytes - within);
      if (!font) font.reset(std::fopen(font_path_.c_str(), "rb"));
      if (!font || !read_at(font.get(), piece->font_at + within, dst, n)) return false;
    }
    dst += n;
    offset += n;
    count -= n;
  }
  return true;
}

}  // namespace vk::platform
