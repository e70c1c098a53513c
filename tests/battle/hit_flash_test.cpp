// A hit's number copied from an earlier hit's, against the same hits drawn piece by piece: the
// flash and the window's colour in turn, strengths that repeat and ones that do not, numbers
// wider than their three places, boxes the page's bounds cut, and the font's pictures changed
// between the hits (a hole of the composition's key, a picture moved on its sheet).
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "battle/quick_windows.h"
#include "battle_fixture.h"
#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/tile_memo.h"
#include "engine/video.h"

namespace battletest {
namespace {

using namespace vk;

class HitFlash : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    hit_flash_skip = 1;  // no waits for the mouse between the hits
  }
  void TearDown() override {
    hit_flash_plain = false;
    hit_flash_skip = 0;
    BattleTest::TearDown();
  }
};

struct Hit {
  int column, y, value, colour;
};

struct Drawn {
  std::vector<uint32_t> page, corner;
  disp_rec entry;
  int top_opaque;
  last_rect_rec box;
  std::string text;
  int text_at[3];
};

Drawn hits(bool plain, const std::vector<Hit>& list) {
  hit_flash_plain = plain;
  std::mt19937 rng(7);
  for (uint32_t& p : draw_target->pixels) p = rng() & 0xFFFFFF;
  compose_top_opaque = 7;
  for (const Hit& h : list) hit_flash(h.column, h.y, h.value, h.colour);
  return Drawn{draw_target->pixels,
               composite_surface->pixels,
               disp_list[0],
               compose_top_opaque,
               last_box,
               last_text8,
               {last_text8_x, last_text8_y, last_text8_back}};
}

void expect_same(const char* what, const std::vector<Hit>& list) {
  SCOPED_TRACE(what);
  const Drawn plain = hits(true, list);
  const Drawn copied = hits(false, list);
  EXPECT_TRUE(plain.page == copied.page);
  EXPECT_TRUE(plain.corner == copied.corner);
  EXPECT_EQ(0, std::memcmp(&plain.entry, &copied.entry, sizeof(disp_rec)));
  EXPECT_EQ(plain.top_opaque, copied.top_opaque);
  EXPECT_EQ(0, std::memcmp(&plain.box, &copied.box, sizeof(last_rect_rec)));
  EXPECT_EQ(plain.text, copied.text);
  EXPECT_EQ(0, std::memcmp(plain.text_at, copied.text_at, sizeof(plain.text_at)));
}

struct Case {
  const char* what;
  std::vector<Hit> list;
};

const Case cases[] = {
    {"flash then the window's colour, twice over",
     {{20, 100, 30, 10}, {20, 100, 30, 1}, {23, 100, 30, 10}, {23, 100, 30, 1}}},
    {"each strength once", {{20, 100, 5, 10}, {20, 100, 17, 1}, {26, 129, 250, 10}}},
    {"the same strength in other colours", {{20, 100, 8, 10}, {20, 100, 8, 1}, {20, 100, 8, 4}}},
    {"none left and the largest", {{20, 100, 0, 10}, {20, 129, 255, 10}, {29, 158, 0, 10}}},
    {"wider than three places", {{20, 100, 1234, 10}, {20, 100, 1234, 10}, {20, 100, -7, 1}}},
    {"the box cut at the right", {{77, 100, 12, 10}, {77, 100, 12, 10}, {76, 100, 12, 10}}},
    {"the box cut at the bottom", {{20, 391, 12, 10}, {20, 391, 12, 10}, {20, 390, 12, 10}}},
    {"the box cut at the left and top", {{-1, 100, 12, 10}, {20, -3, 12, 10}, {20, 0, 12, 10}}},
};

TEST_F(HitFlash, CopiedNumbersAreWhatTheirOwnDrawsWouldPut) {
  const long copies = hit_flash_copies;
  for (const Case& c : cases) expect_same(c.what, c.list);
  EXPECT_GT(hit_flash_copies, copies);  // the copies were made, not just passed by
}

// Between two hits of one strength the font's pictures change: the copy must not outlive them.
TEST_F(HitFlash, ChangedPicturesAreDrawnAgain) {
  const int three = 201 + ('3' - ' ');
  const std::vector<Hit> list{{20, 100, 33, 10}, {20, 100, 33, 10}};
  struct Change {
    const char* what;
    void (*apply)(int sprite);
  };
  const Change changes[] = {
      {"a hole of the composition's key",
       [](int sprite) {
         const sprite_info_rec& s = spriteInfo[sprite];
         s.surface->row(s.top + 3)[s.left + 2] = key_rgb;
         tile_memo_clear();
       }},
      {"the picture moved on its sheet without a clear",
       [](int sprite) {
         spriteInfo[sprite].left += 8;
         spriteInfo[sprite].right += 8;
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const sprite_info_rec kept = spriteInfo[three];
    const uint32_t pixel = kept.surface->row(kept.top + 3)[kept.left + 2];
    hits(false, list);  // the strength kept before the change
    c.apply(three);
    expect_same(c.what, list);
    // The font as it was, for the cases after.
    spriteInfo[three] = kept;
    kept.surface->row(kept.top + 3)[kept.left + 2] = pixel;
    tile_memo_clear();
  }
}

}  // namespace
}  // namespace battletest
