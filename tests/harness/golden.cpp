/*
 * Saves and loads screen frames as 8-bit palette PNG files through zlib, and compares a presented
 * frame with a stored golden image. The writer builds a palette in the order colours first appear
 * and emits the four chunks; the reader accepts only that layout. frame_matches_golden either
 * rewrites the golden image when VK_GOLDEN_REWRITE is "1", or reads and compares it, saving the
 * differing frame beside the actual images.
 */
#include "harness/golden.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/backend.h"

namespace harness {

namespace {

// Big-endian, as the PNG format stores its integers.
void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int shift = 24; shift >= 0; shift -= 8) v.push_back(static_cast<uint8_t>(x >> shift));
}

uint32_t get32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The CRC covers the type and the data but not the length, so body marks where the type begins.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  const size_t body = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out,
        static_cast<uint32_t>(crc32(0, out.data() + body, static_cast<uInt>(out.size() - body))));
}

constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Only the exact value "1" turns rewriting on; any other value compares.
bool rewriting() {
  const char* v = std::getenv("VK_GOLDEN_REWRITE");
  return v && std::strcmp(v, "1") == 0;
}

}  // namespace

// Only the low 24 bits of each pixel are kept. A frame of more than 256 distinct colours returns
// false before anything is written.
bool png_indexed_write(const std::string& path, const std::vector<uint32_t>& pixels, int w, int h) {
  // The palette in the order the colours first appear, so the same frame gives the same file.
  std::map<uint32_t, uint8_t> index;
  std::vector<uint8_t> palette;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(h) * (w + 1));
  for (int y = 0; y < h; ++y) {
    // Each row starts with filter byte 0, so a row is w + 1 bytes; the reader relies on that size.
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
      auto it = index.find(p);
      if (it == index.end()) {
        if (index.size() == 256) return false;
        it = index.emplace(p, static_cast<uint8_t>(index.size())).first;
        palette.insert(palette.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                       static_cast<uint8_t>(p)});
      }
      raw.push_back(it->second);
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  // The buffer starts at compressBound and is cut to the size compress2 reports.
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    return false;
  packed.resize(packed_size);
  std::vector<uint8_t> out(SIGNATURE, SIGNATURE + 8);
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit indices into a palette
  chunk(out, "IHDR", ihdr);
  chunk(out, "PLTE", palette);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f.flush());
}

// Chunks are read as length, type, data and CRC; the CRCs are not checked.
bool png_indexed_read(const std::string& path, std::vector<uint32_t>& pixels, int& w, int& h,
                      std::string& why) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    why = "there is no " + path;
    return false;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
  if (bytes.size() < 8 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0) {
    why = path + " is no PNG";
    return false;
  }
  std::vector<uint8_t> palette, packed;
  bool header = false;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t n = get32(&bytes[at]);
    // A length that runs past the end of the file stops the scan; the chunks read so far are kept.
    if (n > bytes.size() - at - 12) break;
    const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
    const uint8_t* data = &bytes[at + 8];
    if (std::memcmp(type, "IHDR", 4) == 0 && n == 13) {
      w = static_cast<int>(get32(data));
      h = static_cast<int>(get32(data + 4));
      // Bit depth 8, palette colour type and no interlace, with sides from 1 to 4096, as the
      // writer makes them.
      header =
          data[8] == 8 && data[9] == 3 && data[12] == 0 && w > 0 && h > 0 && w <= 4096 && h <= 4096;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      palette.assign(data, data + n);
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      packed.insert(packed.end(), data, data + n);
    }
    at += 12 + n;
  }
  if (!header || palette.empty()) {
    why = path + " is not an 8-bit palette PNG as the rewrite makes them";
    return false;
  }
  std::vector<uint8_t> raw(static_cast<size_t>(h) * (w + 1));
  uLongf raw_size = static_cast<uLongf>(raw.size());
  // The inflated data must be exactly h × (w + 1) bytes; a shorter or longer stream is refused.
  if (uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      raw_size != raw.size()) {
    why = path + " has damaged image data";
    return false;
  }
  pixels.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &raw[static_cast<size_t>(y) * (w + 1)];
    if (row[0] != 0) {
      why = path + " uses a row filter the rewrite never writes";
      return false;
    }
    for (int x = 0; x < w; ++x) {
      // Each index takes three palette bytes; index 5 needs at least 18 of them.
      const size_t i = size_t{row[1 + x]} * 3;
      if (i + 2 >= palette.size()) {
        why = path + " indexes past its palette";
        return false;
      }
      pixels[static_cast<size_t>(y) * w + x] =
          uint32_t{palette[i]} << 16 | uint32_t{palette[i + 1]} << 8 | palette[i + 2];
    }
  }
  return true;
}

::testing::AssertionResult frame_matches_golden(const std::string& name,
                                                const std::vector<uint32_t>& frame) {
  const int w = vk::platform::SCREEN_W, h = vk::platform::SCREEN_H;
  if (frame.size() != static_cast<size_t>(w) * h)
    return ::testing::AssertionFailure() << name << ": no whole frame was presented";
  const std::string golden = std::string(VK_GOLDEN_DIR) + "/" + name + ".png";
  if (rewriting()) {
    if (!png_indexed_write(golden, frame, w, h))
      return ::testing::AssertionFailure() << "could not write " << golden;
    return ::testing::AssertionSuccess() << "rewrote " << golden;
  }
  std::vector<uint32_t> expected;
  int ew = 0, eh = 0;
  std::string why;
  if (!png_indexed_read(golden, expected, ew, eh, why))
    return ::testing::AssertionFailure() << why << " (VK_GOLDEN_REWRITE=1 writes it)";
  if (ew != w || eh != h)
    return ::testing::AssertionFailure() << golden << " is " << ew << " x " << eh;
  int differ = 0, first_x = -1, first_y = -1;
  // Pixels are scanned row by row; with w of 320, i of 650 gives the first difference at (10, 2).
  for (int i = 0; i < w * h; ++i) {
    if ((frame[i] & 0xFFFFFF) == expected[i]) continue;
    if (differ++ == 0) {
      first_x = i % w;
      first_y = i / w;
    }
  }
  if (differ == 0) return ::testing::AssertionSuccess();
  std::filesystem::create_directories(VK_GOLDEN_ACTUAL_DIR);
  const std::string actual = std::string(VK_GOLDEN_ACTUAL_DIR) + "/" + name + ".png";
  // The result of this write is ignored; the failure is reported either way.
  png_indexed_write(actual, frame, w, h);
  return ::testing::AssertionFailure()
         << name << ": " << differ << " pixels differ from " << golden << ", the first at ("
         << first_x << ", " << first_y << "); the frame is in " << actual
         << " (VK_GOLDEN_REWRITE=1 takes it after a deliberate change)";
}

}  // namespace harness
