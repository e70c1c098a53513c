// The game's texts are written in UTF-8 and stored as Shift-JIS by the build's own text pass, so
// every compiler gives the same bytes. The literals below pass through that pass as the game's
// do; the cases are the ones a careless converter gets wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "world/base.h"
#include "world/town.h"
#include "world/troop.h"

namespace {

std::vector<unsigned char> bytes(const char* text) {
  return std::vector<unsigned char>(text, text + std::strlen(text));
}

struct TextCase {
  const char* what;
  const char* text;
  std::vector<unsigned char> sjis;
};

TEST(Texts, AreShiftJisInEveryBuild) {
  const int thousand = 1'000;  // a digit separator is no character literal
  const TextCase cases[] = {
      {"a nation's name", vk::nation_names[1], {0x93, 0xFA, 0x96, 0x7B}},
      {"a mission",
       vk::mission_info(vk::mission_kind::high_bomb).name,
       {0x8D, 0x82, 0x8B, 0xF3, 0x94, 0x9A, 0x8C, 0x82}},
      {"half-width katakana", vk::base_class_names[4], {0xD0, 0xBB}},
      {"full-width letters", vk::wkind_names[3], {0x82, 0x60, 0x82, 0x60, 0x82, 0x6C}},
      {"a trail byte that is a backslash", "表示", {0x95, 0x5C, 0x8E, 0xA6}},
      {"the full-width tilde of code page 932", "～", {0x81, 0x60}},
      {"an escape beside a character", "\x41ソ\\", {0x41, 0x83, 0x5C, 0x5C}},
      {"joined literals",
       "日"
       "本",
       {0x93, 0xFA, 0x96, 0x7B}},
      {"digits after a character", "日1", {0x93, 0xFA, 0x31}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(bytes(c.text), c.sjis) << c.what;
  EXPECT_EQ(thousand, 1000);
  // A UTF-8 literal says so and is left as it is written, with the literals joined to it.
  const std::string utf8(
      reinterpret_cast<const char*>(u8"日"
                                    "本"));
  EXPECT_EQ(bytes(utf8.c_str()), (std::vector<unsigned char>{0xE6, 0x97, 0xA5, 0xE6, 0x9C, 0xAC}));
}

}  // namespace
