/*
 * Converts between CP932 and UTF-8 with iconv through one helper, which pushes the input through a
 * 256-byte buffer until none is left; decoding to UTF-8 turns bad bytes into '?', while encoding
 * to CP932 rejects the whole text.
 */
#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace vk::platform {

namespace {

// Runs iconv over the whole input; on a byte that does not convert either gives up or emits '?'.
bool convert(const char* to, const char* from, const char* in, std::string& out, bool lenient) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  size_t in_left = std::strlen(in);
  char* src = const_cast<char*>(in);
  char buf[256];
  bool ok = true;
  while (in_left > 0) {
    char* dst = buf;
    size_t out_left = sizeof(buf);
    size_t r = iconv(cd, &src, &in_left, &dst, &out_left);
    result.append(buf, static_cast<size_t>(dst - buf));
    // E2BIG only means the buffer filled, so the loop drains it and goes on; any other stop skips
    // one input byte, so the loop always advances.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      if (!lenient) {
        ok = false;
        break;
      }
      result.push_back('?');
      ++src;
      --in_left;
    }
  }
  iconv_close(cd);
  if (ok) out = result;
  return ok;
}

}  // namespace

std::string sjis_to_utf8(const char* sjis) {
  std::string out;
  convert("UTF-8", "CP932", sjis, out, true);
  return out;
}

bool utf8_to_sjis(const char* utf8, std::string& out) {
  return convert("CP932", "UTF-8", utf8, out, false);
}

}  // namespace vk::platform
