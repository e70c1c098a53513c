// Number templates: format strings whose runs of placeholders take values, as every figure of
// every screen is drawn. A run of '0' takes a space-padded value, a run of '@' a zero-padded one
// and a run of full-width "０" a value in full-width digits.
#include <cstring>

#include "engine/gamelib.h"
#include "toolkit/text_draw.h"

namespace vk {

namespace {

constexpr uint8_t WIDE_LEAD = 0x82;  // "０" is 0x82 0x4F, "９" 0x82 0x58
constexpr uint8_t WIDE_ZERO = 0x4F;

enum Run { RUN_NONE, RUN_SPACE, RUN_ZERO, RUN_WIDE };

// Writes the value into a run of full-width positions from the right, units first, stopping
// after its last significant digit; the positions left keep their two spaces.
void wide_run_fill(char* run, int positions, uint16_t value) {
  for (int k = positions - 1; k >= 0; --k) {
    run[2 * k] = static_cast<char>(WIDE_LEAD);
    run[2 * k + 1] = static_cast<char>(WIDE_ZERO + value % 10);
    value /= 10;
    if (value == 0) break;
  }
}

bool wide_zero_at(const char* t, int i) {
  return i + 1 < TEMPLATE_LEN && static_cast<uint8_t>(t[i]) == WIDE_LEAD &&
         static_cast<uint8_t>(t[i + 1]) == WIDE_ZERO;
}

// The one pass over the template. `limit` is the number of values there are (-1: the caller
// guarantees one for every run); once they are used, the rest is copied as it stands.
void expand(char* dst, const char* t, const int16_t* values, int limit) {
  Run run = RUN_NONE;
  int start = 0;
  int p = 0;
  int i = 0;
  bool ended = false;
  while (i < TEMPLATE_LEN) {
    // The end of the template comes first: nothing past its NUL is read.
    if (i > 0 && dst[i - 1] == 0) {
      ended = true;
      break;
    }
    if (limit >= 0 && p == limit) {
      while (i < TEMPLATE_LEN) {
        dst[i] = t[i];
        if (t[i] == 0) {
          ended = true;
          break;
        }
        ++i;
      }
      break;
    }
    const char b = t[i];
    dst[i] = b;
    if (run == RUN_SPACE || run == RUN_ZERO) {
      const char mark = run == RUN_SPACE ? '0' : '@';
      if (b == mark) {
        ++i;
        continue;
      }
      template_digits(dst + start, i - start, static_cast<uint16_t>(values[p]),
                      run == RUN_ZERO ? 1 : 0);
      ++p;
      run = RUN_NONE;
      ++i;
      continue;
    }
    if (run == RUN_WIDE) {
      if (wide_zero_at(t, i)) {
        dst[i] = dst[i + 1] = ' ';
        i += 2;
        continue;
      }
      wide_run_fill(dst + start, (i - start) / 2, static_cast<uint16_t>(values[p]));
      ++p;
      run = RUN_NONE;
      ++i;
      continue;
    }
    if (b == 0) {
      ended = true;
      break;
    }
    if (b == '0') {
      run = RUN_SPACE;
      start = i;
    } else if (b == '@' && (i == 0 || static_cast<uint8_t>(t[i - 1]) < 0x80)) {
      run = RUN_ZERO;
      start = i;
    } else if (wide_zero_at(t, i)) {
      run = RUN_WIDE;
      start = i;
      dst[i] = dst[i + 1] = ' ';
      i += 2;
      continue;
    }
    ++i;
  }
  // A template of 80 bytes or more without its NUL is cut, so the result always ends.
  if (!ended) dst[TEMPLATE_LEN - 1] = 0;
}

void expanded_draw(int col, int y, const char* text, int flags, int colour) {
  if (flags & TEXT_SMALL_FONT)
    text8_print(col * 8, y, text, colour);
  else
    text_put(col, y, text, flags & 0xFF, colour);
}

}  // namespace

void template_digits(char* buffer, int n, uint16_t value, int zero_fill) {
  if (n <= 0) return;
  std::memset(buffer, (zero_fill & 1) ? '0' : ' ', static_cast<size_t>(n));
  for (int k = n - 1; k >= 0; --k) {
    buffer[k] = static_cast<char>('0' + value % 10);
    value /= 10;
    if (value == 0) break;
  }
}

void template_fill(char* destination, const char* tmpl, int v1, int v2, int v3, int v4) {
  const int16_t values[4] = {static_cast<int16_t>(v1), static_cast<int16_t>(v2),
                             static_cast<int16_t>(v3), static_cast<int16_t>(v4)};
  expand(destination, tmpl ? tmpl : "", values, 4);
}

void template_draw(int col, int y, const char* tmpl, int flags, int colour, int v1, int v2, int v3,
                   int v4) {
  char text[TEMPLATE_LEN];
  template_fill(text, tmpl, v1, v2, v3, v4);
  expanded_draw(col, y, text, flags, colour);
}

void template_draw_array(int col, int y, const char* tmpl, const int16_t* values, int flags,
                         int colour) {
  char text[TEMPLATE_LEN];
  static const int16_t none[1] = {0};
  expand(text, tmpl ? tmpl : "", values ? values : none, values ? -1 : 0);
  expanded_draw(col, y, text, flags, colour);
}

}  // namespace vk
