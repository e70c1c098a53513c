// Numbers as text: right-aligned in a fixed width, bare, and in full-width digits.
#include <cstdio>
#include <cstring>

#include "toolkit/text_draw.h"

namespace vk {

// Spelled as bytes so that every compiler stores the Shift-JIS digits whatever its own charset.
const char wide_digits[10][3] = {"\x82\x4f", "\x82\x50", "\x82\x51", "\x82\x52", "\x82\x53",
                                 "\x82\x54", "\x82\x55", "\x82\x56", "\x82\x57", "\x82\x58"};

namespace {

constexpr char WIDE_SPACE[] = "　";
constexpr int WIDE_MAX16 = 6;
constexpr int WIDE_MAX32 = 10;

// Digits of a magnitude right-aligned in the 12-character buffer; returns the first one's index.
int digits_right(char* buffer, uint32_t magnitude, bool negative) {
  std::memset(buffer, ' ', NUM_BUF_DIGITS);
  buffer[NUM_BUF_DIGITS] = 0;
  int i = NUM_BUF_DIGITS;
  do {
    buffer[--i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && i > 0);
  if (negative && i > 0) buffer[--i] = '-';
  return i;
}

// The last `digits` characters of "%10d" turned into full-width characters.
void wide_draw(int col, int y, int32_t value, int digits, int flags, int colour) {
  if (digits <= 0) return;
  char narrow[16];
  std::snprintf(narrow, sizeof(narrow), "%10d", static_cast<int>(value));
  const int len = static_cast<int>(std::strlen(narrow));
  if (digits > len) digits = len;
  char wide[2 * WIDE_MAX32 + 1];
  int out = 0;
  for (int i = len - digits; i < len; ++i) {
    const char c = narrow[i];
    // A sign has no full-width digit: it shows as a blank, as the space before it would.
    const char* w = (c >= '0' && c <= '9') ? wide_digits[c - '0'] : WIDE_SPACE;
    wide[out++] = w[0];
    wide[out++] = w[1];
  }
  wide[out] = 0;
  text_put(col, y, wide, flags, colour);
}

// The last `width` characters (1-12) of a number buffer.
void tail_draw(int col, int y, const char* buf, int width, int flags, int colour) {
  if (width < 1) width = 1;
  if (width > NUM_BUF_DIGITS) width = NUM_BUF_DIGITS;
  text_put(col, y, buf + NUM_BUF_DIGITS - width, flags, colour);
}

}  // namespace

int num_to_text(char* buffer, int32_t value) {
  const bool negative = value < 0;
  const uint32_t magnitude =
      negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  return digits_right(buffer, magnitude, negative);
}

int num16_to_text(char* buffer, uint16_t value) {
  return digits_right(buffer, value, false);
}

void num_draw_right(int col, int y, int32_t value, int width, int flags, int colour) {
  char buf[NUM_BUF_DIGITS + 1];
  num_to_text(buf, value);
  tail_draw(col, y, buf, width, flags, colour);
}

void num16_draw_right(int col, int y, uint16_t value, int width, int flags, int colour) {
  char buf[NUM_BUF_DIGITS + 1];
  num16_to_text(buf, value);
  tail_draw(col, y, buf, width, flags, colour);
}

void num_draw(int col, int y, int32_t value, int flags, int colour) {
  char buf[NUM_BUF_DIGITS + 1];
  int first = num_to_text(buf, value);
  text_put(col, y, buf + first, flags, colour);
}

void num_draw_wide(int col, int y, uint16_t value, int digits, int flags, int colour) {
  wide_draw(col, y, value, digits > WIDE_MAX16 ? WIDE_MAX16 : digits, flags, colour);
}

void long_draw_wide(int col, int y, int32_t value, int digits, int flags, int colour) {
  wide_draw(col, y, value, digits > WIDE_MAX32 ? WIDE_MAX32 : digits, flags, colour);
}

}  // namespace vk
