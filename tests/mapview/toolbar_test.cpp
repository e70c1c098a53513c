// The toolbar's pictures follow the view flags whatever state a button code names.
#include <gtest/gtest.h>

#include "mapview/map_nav.h"
#include "toolkit/window_table.h"
#include "world/options.h"

namespace {

// One case: a button code, the view flags set before the call, and the picture expected back.
struct code_case {
  int code;
  uint8_t flags;
  int picture;
};

// Codes pair up by the flag they show: '<' and '=' give 60, or 61 with VIEW_LINE_MAP; '>' and '?'
// give 62 or 63 by VIEW_DETAIL; '@' and 'A' give 64 or 65 by VIEW_RADAR_RINGS; 'D' answers
// VIEW_SIGHT_RINGS with 68 and VIEW_ALL_PLANS with 69.
TEST(ToolbarCodeSprite, EachButtonCodeGivesThePictureOfItsCurrentState) {
  const code_case cases[] = {
      {'<', 0, 60},
      {'=', 0, 60},
      {'<', vk::VIEW_LINE_MAP, 61},
      {'=', vk::VIEW_LINE_MAP, 61},
      {'>', 0, 62},
      {'?', 0, 62},
      {'>', vk::VIEW_DETAIL, 63},
      {'?', vk::VIEW_DETAIL | vk::VIEW_LINE_MAP, 63},
      {'@', 0, 64},
      {'A', 0, 64},
      {'@', vk::VIEW_RADAR_RINGS, 65},
      {'A', vk::VIEW_RADAR_RINGS, 65},
      {'B', vk::VIEW_RADAR_RINGS, 66},
      {'C', vk::VIEW_SIGHT_RINGS, 67},
      {'D', vk::VIEW_SIGHT_RINGS, 68},
      {'E', vk::VIEW_ALL_PLANS, 69},
      {'D', vk::VIEW_ALL_PLANS, 69},
      // Anything that is not a button code is a picture already.
      {10, 0xFF, 10},
      {'F', 0xFF, 'F'},
      {';', 0xFF, ';'},
      {112, 0, 112},
  };
  for (const code_case& c : cases) {
    vk::opt_block.view_flags = c.flags;
    EXPECT_EQ(vk::toolbar_code_sprite(c.code), c.picture)
        << "code " << c.code << " flags " << int(c.flags);
  }
  // The flags are a global option, so they are cleared to leave later tests unaffected.
  vk::opt_block.view_flags = 0;
}

}  // namespace

namespace {

// Each set bit of the mask draws one button and moves toolbar_item on by one: 0x1F has five bits,
// 5 to 10; 0x05 has two, 20 to 22; at -1 the bar is not registered and the item stays.
TEST(ToolbarDraw, EachDrawnButtonTakesTheNextItemWhileTheBarIsRegistered) {
  vk::toolbar_item = 5;
  vk::toolbar_draw(0x1F);
  EXPECT_EQ(vk::toolbar_item, 10);
  vk::toolbar_item = 20;
  vk::toolbar_draw(0x05);
  EXPECT_EQ(vk::toolbar_item, 22);
  vk::toolbar_item = -1;
  vk::toolbar_draw(0x1F);
  EXPECT_EQ(vk::toolbar_item, -1) << "drawing only";
}

}  // namespace
