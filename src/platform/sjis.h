// Conversion between the game's Shift-JIS (code page 932) texts and UTF-8, for the host's
// message boxes, terminal output and typed text.
#pragma once
#include <string>

namespace vk::platform {

// Converts a NUL-terminated Shift-JIS text; bytes that do not convert become '?'.
std::string sjis_to_utf8(const char* sjis);
// Converts UTF-8 to Shift-JIS; false (and out unchanged) when any character has no CP932 code.
bool utf8_to_sjis(const char* utf8, std::string& out);

}  // namespace vk::platform
