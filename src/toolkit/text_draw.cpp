// The game's one text routine and the name fields and centred texts drawn through it.
#include "toolkit/text_draw.h"

#include <cstring>

#include "engine/gamelib.h"
#include "engine/text.h"
#include "toolkit/window_table.h"

namespace vk {

namespace {

// Copies at most cap - 1 bytes and always terminates.
void copy_capped(char* dst, const char* src, size_t cap) {
  // cap must be at least 1, since the terminator is always written at dst[n].
  size_t n = 0;
  while (n + 1 < cap && src[n]) {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = 0;
}

// The full-width space "　" ends at byte i.
bool wide_space_at(const char* s, int i) {
  return i >= 1 && s[i] == 0x40 && static_cast<uint8_t>(s[i - 1]) == 0x81;
}

}  // namespace

void text_put(int col, int y, const char* text, int flags, int colour) {
  if (!text) text = "";
  const int len = static_cast<int>(std::strlen(text));
  // The text, its place, flags and colour are kept so that later calls can refer to the last text
  // drawn.
  copy_capped(last_text, text, sizeof(last_text));
  last_text_col = static_cast<int16_t>(col);
  last_text_y = static_cast<int16_t>(y);
  last_text_flags = static_cast<int16_t>(flags);
  last_text_colour = static_cast<int16_t>(colour);
  // The fill is byte length times 8 pixels wide, so a two-byte full-width character gets 16 px.
  if (flags & TEXT_FILL) box_fill_xy(col * 8, y, (col + len) * 8, y + 16, (colour >> 8) & 15);
  text_out_col(col, y, colour & 15, text, 1);
  text_log_put(col, y, text, flags, colour);
}

int16_t text_field_put(int col, int y, const char* text, int maxlen, int width, int flags,
                       int colour) {
  if (!text) return 0;
  if (maxlen > TEXT_FIELD_MAX) maxlen = TEXT_FIELD_MAX;
  char field[TEXT_FIELD_MAX + 1];
  int n = 0;
  while (n < maxlen && text[n]) {
    field[n] = text[n];
    ++n;
  }
  field[n] = 0;
  // Empty text, or text of spaces only, draws nothing and returns 0.
  if (n == 0) return 0;
  int h = n - 1;
  // Trailing narrow and full-width spaces are skipped, and h stops on the last byte of another
  // character.
  while (h >= 0) {
    if (wide_space_at(field, h))
      h -= 2;
    else if (field[h] == ' ')
      h -= 1;
    else
      break;
  }
  if (h < 0) return 0;
  // For example, width 10 and "ABC  " give h 2, so col moves right by 4. The trailing spaces are
  // still drawn.
  if (width > 0 && h < width) col += (width - h) >> 1;
  text_put(col, y, field, flags, colour);
  // The result is the index of the last shown byte, not a length.
  return static_cast<int16_t>(h);
}

int16_t text_field_put2(int col, int y, const char* text, int maxlen, int width, int flags,
                        int colour) {
  return text_field_put(col, y, text, maxlen, width, flags, colour);
}

int text_fit_len(const char* text, int maxlen, int room) {
  if (!text) return 0;
  int len = 0;
  while (len < maxlen && text[len] != 0) {
    // A lead byte counts with its following byte as one unit, so a pair is never split at room.
    // For example, room 3 with two full-width characters gives 2.
    const bool pair =
        sjis_lead_byte(static_cast<uint8_t>(text[len])) && len + 1 < maxlen && text[len + 1] != 0;
    const int n = pair ? 2 : 1;
    if (len + n > room) break;
    len += n;
  }
  return len;
}

void text_put_centred(int col, int y, const char* text, int width, int flags, int colour) {
  if (!text || width <= 0) return;
  const int cap = width > TEXT_FIELD_MAX ? TEXT_FIELD_MAX : width;
  char copy[TEXT_FIELD_MAX + 1];
  int len = 0;
  while (len < cap && text[len]) {
    copy[len] = text[len];
    ++len;
  }
  copy[len] = 0;
  if (len == 0) return;
  int shown = len;
  // shown leaves out the trailing spaces, but only to size the padding; the full copy is drawn.
  while (shown > 0) {
    if (wide_space_at(copy, shown - 1))
      shown -= 2;
    else if (copy[shown - 1] == ' ')
      shown -= 1;
    else
      break;
  }
  // A width past the page's 80 columns would only push the text further off it.
  char line[2 * TEXT_FIELD_MAX + 1];
  // For example, width 10 and "OK" give a pad of 4 spaces.
  int pad = shown < width ? (width - shown) >> 1 : 0;
  if (pad > TEXT_FIELD_MAX) pad = TEXT_FIELD_MAX;
  std::memset(line, ' ', static_cast<size_t>(pad));
  // The copy takes len + 1 bytes, so the NUL comes with it. Because pad and len are each capped at
  // TEXT_FIELD_MAX, the line buffer is large enough.
  std::memcpy(line + pad, copy, static_cast<size_t>(len) + 1);
  text_put(col, y, line, flags, colour);
}

}  // namespace vk
