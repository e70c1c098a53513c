// Nation emblems and the class label of an aircraft type: the sprites they draw and the label's
// words in their order, cut to the caller's maximum.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "toolkit/emblem.h"
#include "world/troop.h"

namespace {

struct LabelCase {
  int roles, class_flags, max_len;
  const char* want;
};

TEST(ClassLabel, WordsComeInTheirOrderAndTheLineIsCutToTheMaximum) {
  const LabelCase cases[] = {
      {0, 0, 16, "機"},
      {vk::ROLE_INTERCEPT, 0, 16, "戦闘機"},
      {vk::ROLE_DEFEND, vk::PLANE_JET, 16, "Ｊ戦闘機"},
      {vk::ROLE_HIGH_BOMB, vk::PLANE_NIGHT, 16, "夜間爆撃機"},
      {vk::ROLE_INTERCEPT | vk::ROLE_LOW_BOMB, vk::PLANE_STEALTH | vk::PLANE_R, 28,
       "ｽﾃﾙｽＲ戦闘爆撃機"},
      {vk::ROLE_ESCORT | vk::ROLE_PATROL | vk::ROLE_FEINT, 0, 16,
       "機"},  // no fighter or bomber bit
      {vk::ROLE_BOMB, vk::PLANE_PROTO | vk::PLANE_HIGH_ALT | vk::PLANE_NIGHT | vk::PLANE_SPECIAL,
       28, "試作高高度夜間爆撃機"},
      // Every word: 32 bytes, cut to 16 and to 20.
      {0xff, 0xff, 40, "試作高高度夜間ｽﾃﾙｽＲＪ戦闘爆撃機"},
      {0xff, 0xff, 16, "試作高高度夜間ｽﾃ"},
      {0xff, 0xff, 20, "試作高高度夜間ｽﾃﾙｽＲ"},
      // An odd maximum never leaves half a full-width character behind.
      {vk::ROLE_BOMB, vk::PLANE_PROTO, 5, "試作"},
      {vk::ROLE_BOMB, 0, 0, ""},
  };
  for (const LabelCase& c : cases) {
    char line[vk::CLASS_LINE_MAX + 1];
    int len = vk::plane_class_line(line, c.roles, c.class_flags, c.max_len);
    EXPECT_EQ(std::string(line), std::string(c.want)) << c.roles << " " << c.class_flags;
    EXPECT_EQ(len, static_cast<int>(std::string(c.want).size()));
    EXPECT_EQ(vk::plane_class_draw(3, 40, c.roles, c.class_flags, c.max_len, 15, 0), len);
  }
}

TEST(Emblem, NationsAreSpritesFromTwelveNinetySixAndTheLastIsRemembered) {
  vk::disp_list[0] = vk::disp_rec{};
  vk::emblem_draw(4, 30, 0);  // no nation: nothing drawn
  EXPECT_EQ(vk::disp_list[0].sprite, 0);
  for (int nation = 1; nation <= 6; ++nation) {
    vk::emblem_put(nation, nation, 10 * nation);
    EXPECT_EQ(vk::disp_list[0].sprite, 1295 + nation);
    EXPECT_EQ(vk::disp_list[0].x, 8 * nation);
    EXPECT_EQ(vk::disp_list[0].y, 10 * nation);
  }
  vk::emblem_draw(22, 37, 3);
  vk::emblem_put(6, 1, 1);  // drawn, not remembered
  vk::emblem_redraw();
  EXPECT_EQ(vk::disp_list[0].sprite, 1298);
  EXPECT_EQ(vk::disp_list[0].x, 22 * 8);
  EXPECT_EQ(vk::disp_list[0].y, 37);
  EXPECT_EQ(vk::emblem_nation, 3);

  vk::sprite_col_put(10, 202, 31 + 4);  // a weather icon: picture n is sprite n + 1
  EXPECT_EQ(vk::disp_list[0].sprite, 36);
  EXPECT_EQ(vk::disp_list[0].x, 80);
  EXPECT_EQ(vk::disp_list[0].y, 202);
}

}  // namespace
