/*
 * Writes an RGB or RGBA PNG without a compression library. Each row is stored unfiltered, and the
 * rows are wrapped in a zlib stream of stored deflate blocks ending in an Adler-32. The file is
 * the signature followed by IHDR, IDAT and IEND chunks, each closed by a CRC-32 over its type and
 * data. The whole file is built in memory and written in one call.
 */
#include "platform/png_write.h"

#include <cstdio>
#include <vector>

namespace vk::platform {

namespace {

// Filled on the first call to crc32.
uint32_t crc_table[256];
bool crc_ready = false;

// c starts at all ones, and the caller inverts the result (chunk) to finish the CRC.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
  if (!crc_ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t v = i;
      for (int k = 0; k < 8; ++k) v = (v & 1) ? 0xEDB88320u ^ (v >> 1) : v >> 1;
      crc_table[i] = v;
    }
    crc_ready = true;
  }
  for (size_t i = 0; i < n; ++i) c = crc_table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c;
}

// PNG integers are big-endian.
void put32(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x >> 24));
  v.push_back(static_cast<uint8_t>(x >> 16));
  v.push_back(static_cast<uint8_t>(x >> 8));
  v.push_back(static_cast<uint8_t>(x));
}

// The length excludes the type; the CRC covers type and data.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// RGB, or RGBA with the alpha from the top byte of each pixel.
bool png_write(const char* path, const uint32_t* pixels, int w, int h, int pitch, bool alpha) {
  if (w <= 0 || h <= 0) return false;
  std::vector<uint8_t> raw;
  // Each row holds one filter byte plus 3 or 4 bytes a pixel, so w = 2 in RGB gives 7 bytes.
  raw.reserve(static_cast<size_t>(h) * (w * (alpha ? 4 : 3) + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      // pitch counts pixels, not bytes.
      uint32_t p = pixels[static_cast<size_t>(y) * pitch + x];
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
      if (alpha) raw.push_back(static_cast<uint8_t>(p >> 24));
    }
  }
  // zlib stream of stored blocks
  std::vector<uint8_t> z{0x78, 0x01};
  size_t pos = 0;
  // Adler-32 over the uncompressed bytes, modulo 65521, with a starting at 1.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes. For example, 70000 bytes make a block of 65535 and a
  // final block of 4465; the first header byte marks the final block.
  do {
    size_t n = raw.size() - pos;
    if (n > 65535) n = 65535;
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // The complement of LEN, little-endian like LEN itself.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(pos),
             raw.begin() + static_cast<long>(pos + n));
    pos += n;
  } while (pos < raw.size());
  put32(z, (b << 16) | a);

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), and no compression method, filter or interlace
  // beyond the defaults.
  ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // The result of fclose counts too, since buffered data may fail to reach the file only when it
  // closes.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool png_write_xrgb(const char* path, const uint32_t* pixels, int w, int h, int pitch) {
  return png_write(path, pixels, w, h, pitch, false);
}

bool png_write_argb(const char* path, const uint32_t* pixels, int w, int h, int pitch) {
  return png_write(path, pixels, w, h, pitch, true);
}

}  // namespace vk::platform
