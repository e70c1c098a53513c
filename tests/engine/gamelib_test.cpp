// The game library's wrappers: boxes, outlines and their inverse redraws, the 8 x 8 number
// print, the screen pages and the work page, and the platform hooks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/hooks.h"
#include "engine/input.h"
#include "engine/pages.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "video_fixture.h"

namespace {

using namespace vk;
using Points = std::set<std::pair<int, int>>;

// SetUp clears both pages and the work surface to black and puts the shown page, the drawn page
// and the saved draw target back to page 0 and null, so each test starts from page 0.
class GamelibTest : public fakes::VideoTest {
 protected:
  void SetUp() override {
    fakes::VideoTest::SetUp();
    for (Surface* s : {lpBackBufferP0, lpBackBufferP1, work_surface})
      surface_fill(s, RECT{0, 0, PAGE_W, PAGE_H}, 0);
    page_shown_no = page_drawn_no = 0;
    draw_target_saved = nullptr;
  }
  // The pixels of s in the box (x0, y0)-(x1, y1) that are not black, and their colours.
  static Points lit(const Surface* s, int x0, int y0, int x1, int y1,
                    std::set<uint32_t>* colours = nullptr) {
    Points out;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (uint32_t p = s->row(y)[x]) {
          out.insert({x, y});
          if (colours) colours->insert(p);
        }
    return out;
  }
  // Both the box and the outline include both end points, like the inclusive corners box_fill_xy
  // and rect_draw take.
  static Points box(int x0, int y0, int x1, int y1) {
    Points out;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) out.insert({x, y});
    return out;
  }
  static Points outline(int x0, int y0, int x1, int y1) {
    Points out;
    for (int x = x0; x <= x1; ++x) {
      out.insert({x, y0});
      out.insert({x, y1});
    }
    for (int y = y0; y <= y1; ++y) {
      out.insert({x0, y});
      out.insert({x1, y});
    }
    return out;
  }
};

TEST_F(GamelibTest, BoxesAndOutlinesWithTheirInverseRedraws) {
  struct Case {
    const char* name;
    void (*draw)();
    void (*inverse)();
    Points pixels;
    int colour, inverse_colour;
  };
  // box_fill counts x and width in 8-pixel columns, so column 2 with a width of 3 covers x 16 to
  // 39, and rows 10 with a height of 5 cover 10 to 14. Each inverse colour in the table is 15
  // minus the low four bits of the colour: 1 gives 14, 0x37 gives 8, and 0x1F gives 0. line_draw
  // keeps the low 16 bits of 0x10005 as 5, leaves out its end point at 10, and masks 0x1C to 12.
  const Case cases[] = {
      {"box_fill in columns", [] { box_fill(2, 10, 3, 5, 1); }, nullptr, box(16, 10, 39, 14), 1, 0},
      {"box_fill_xy in pixels", [] { box_fill_xy(16, 10, 39, 14, 1); }, box_refill_inverse,
       box(16, 10, 39, 14), 1, 14},
      {"rect_draw", [] { rect_draw(10, 10, 20, 15, 7); }, rect_redraw_inverse,
       outline(10, 10, 20, 15), 7, 8},
      // A colour taken from a wider value is masked, and the inverse uses the low bits only.
      {"rect_draw masked", [] { rect_draw(10, 10, 20, 15, 0x37); }, rect_redraw_inverse,
       outline(10, 10, 20, 15), 7, 8},
      {"box_fill_xy masked", [] { box_fill_xy(3, 4, 3, 4, 0x1F); }, box_refill_inverse,
       box(3, 4, 3, 4), 15, 0},
      // Coordinates are 16-bit values.
      {"line_draw", [] { line_draw(0x10005, 3, 0x1000A, 3, 0x1C); }, nullptr, box(5, 3, 9, 3), 12,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_clear();
    c.draw();
    std::set<uint32_t> colours;
    EXPECT_EQ(lit(draw_target, 0, 0, 60, 40, &colours), c.pixels);
    EXPECT_EQ(colours, std::set<uint32_t>{BASE_COLOR_VALUES[c.colour]});
    // box_fill and line_draw have no inverse redraw.
    if (!c.inverse) continue;
    c.inverse();
    colours.clear();
    Points now = lit(draw_target, 0, 0, 60, 40, &colours);
    // An inverse colour of 0 draws black, so the box disappears from the page.
    if (c.inverse_colour == 0) {
      EXPECT_TRUE(now.empty());
    } else {
      EXPECT_EQ(now, c.pixels);
      EXPECT_EQ(colours, std::set<uint32_t>{BASE_COLOR_VALUES[c.inverse_colour]});
    }
  }
  // The inverse redraws go to the page drawn on now, at the remembered place.
  page_clear();
  rect_draw(10, 10, 20, 15, 7);
  // The inverse redraw goes to the page drawn on now, page 1, at the box that rect_draw
  // remembered. Page 0 keeps colour 7.
  draw_page_set(1);
  rect_redraw_inverse();
  EXPECT_EQ(lit(lpBackBufferP1, 0, 0, 60, 40), outline(10, 10, 20, 15));
  EXPECT_EQ(lpBackBufferP1->row(10)[10], BASE_COLOR_VALUES[8]);
  EXPECT_EQ(lpBackBufferP0->row(10)[10], BASE_COLOR_VALUES[7]);
}

TEST_F(GamelibTest, PageClearAndCompositeOutline) {
  surface_fill(draw_target, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[3]);
  page_clear();
  EXPECT_TRUE(lit(draw_target, 0, 0, 639, 399).empty());
  surface_fill(composite_surface, RECT{0, 0, PAGE_W, PAGE_H}, 0);
  // composite_rect draws on the composite surface only, with 0x12 masked to colour 2.
  composite_rect(100, 50, 103, 52, 0x12);
  EXPECT_EQ(lit(composite_surface, 90, 40, 120, 60), outline(100, 50, 103, 52));
  EXPECT_EQ(composite_surface->row(52)[103], BASE_COLOR_VALUES[2]);
  EXPECT_TRUE(lit(draw_target, 90, 40, 120, 60).empty());
}

TEST_F(GamelibTest, NumberPrintKeepsTheLastDigitsOfSixColumns) {
  struct Case {
    int value, digits;
    const char* shown;
  };
  // Padding never goes past six columns: 1234 in 9 gets only two spaces. Fewer digits than the
  // number has keep its last digits, so 1234567 in 3 gives 567. Zero or negative digits print
  // nothing, and the extremes of int print whole.
  const Case cases[] = {
      {1234, 3, "234"},
      {1234, 6, "  1234"},
      {-42, 3, "-42"},
      {0, 1, "0"},
      {1234567, 3, "567"},
      {1234, 9, "  1234"},
      {1234, 0, ""},
      {1234, -2, ""},
      {-123456, 7, "-123456"},
      {-2147483647 - 1, 11, "-2147483648"},
      {2147483647, 12, "2147483647"},
  };
  std::vector<uint32_t> expected(lpBackBufferP1->pixels.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.digits);
    // The same string through the 8 x 8 text print, drawn on page 1 for comparison.
    draw_page_set(1);
    page_clear();
    text8_print(40, 30, c.shown, 5);
    draw_page_set(0);
    page_clear();
    number8_print(40, 30, c.value, c.digits, 5);
    EXPECT_STREQ(last_text8, c.shown);
    EXPECT_TRUE(lpBackBufferP0->pixels == lpBackBufferP1->pixels);
  }
  // The leading spaces are drawn: their squares cover the back colour.
  page_clear();
  number8_print(40, 30, 1234, 6, 5);
  // Columns 40 to 55 hold the two leading spaces. All 16 × 8 of their pixels are lit, so a space
  // paints its cell rather than skipping it.
  EXPECT_EQ(lit(draw_target, 40, 30, 55, 37).size(), 16u * 8u);
  page_clear();
  char8_print(40, 30, '7', 5);
  EXPECT_STREQ(last_text8, "7");
  // One character fills exactly its 8 × 8 cell.
  EXPECT_EQ(lit(draw_target, 40, 30, 60, 40), box(40, 30, 47, 37));
}

TEST_F(GamelibTest, ShownAndDrawnPagesAreIndependent) {
  show_page_set(1);
  EXPECT_EQ(show_page, lpBackBufferP1);
  EXPECT_EQ(draw_target, lpBackBufferP0);
  EXPECT_EQ(page_shown_no, 1);
  EXPECT_EQ(page_drawn_no, 0);
  // Drawing goes on into page 0 while the frames show page 1.
  box_fill(0, 0, 2, 2, 10);
  surface_fill(lpBackBufferP1, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[4]);
  // The frame is composed from the shown page, page 1, not from the page being drawn on.
  frame_compose();
  EXPECT_EQ(composite_surface->row(0)[0], BASE_COLOR_VALUES[4]);
  EXPECT_EQ(lpBackBufferP0->row(0)[0], BASE_COLOR_VALUES[10]);

  // Each change of page first composes the frame from the pages as they are.
  pages_reset();
  EXPECT_EQ(composite_surface->row(0)[0], BASE_COLOR_VALUES[4]);
  EXPECT_EQ(show_page, lpBackBufferP0);
  EXPECT_EQ(draw_target, lpBackBufferP0);
  EXPECT_EQ(page_shown_no, 0);
  EXPECT_EQ(page_drawn_no, 0);
  page_select(-1, -1);
  EXPECT_EQ(composite_surface->row(0)[0], BASE_COLOR_VALUES[10]);
  EXPECT_EQ(show_page, lpBackBufferP0);

  draw_page_set(1);
  EXPECT_EQ(draw_target, lpBackBufferP1);
  EXPECT_EQ(show_page, lpBackBufferP0);
  pages_set(1);
  EXPECT_EQ(show_page, lpBackBufferP1);
  EXPECT_EQ(draw_target, lpBackBufferP1);
  // The first argument picks the shown page and the second the drawn page.
  page_select_call(0, 1);
  EXPECT_EQ(show_page, lpBackBufferP0);
  EXPECT_EQ(draw_target, lpBackBufferP1);
  EXPECT_EQ(page_shown_no, 0);
  EXPECT_EQ(page_drawn_no, 1);

  // Whole-page copies in both directions.
  surface_fill(lpBackBufferP0, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[6]);
  // page_copy(0) copies page 0 onto page 1, and page_copy(1) copies page 1 onto page 0.
  page_copy(0);
  EXPECT_EQ(lpBackBufferP1->row(399)[639], BASE_COLOR_VALUES[6]);
  surface_fill(lpBackBufferP1, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[9]);
  page_copy(1);
  EXPECT_EQ(lpBackBufferP0->row(0)[0], BASE_COLOR_VALUES[9]);
}

TEST_F(GamelibTest, WorkPageComesBackToThePageItReplaced) {
  draw_page_set(1);
  // Saves the current target, page 1, and moves drawing onto the work surface.
  draw_page_work(1);
  EXPECT_EQ(draw_target, work_surface);
  EXPECT_EQ(draw_target_saved, lpBackBufferP1);
  // A second call on the work page keeps the page to come back to.
  draw_page_work(1);
  draw_page_work(0);
  EXPECT_EQ(draw_target, lpBackBufferP1);

  // Leaving with draw_page_scroll(0) lands on page 0, although page 1 was the target before.
  draw_page_scroll(1);
  EXPECT_EQ(draw_target, work_surface);
  draw_page_scroll(0);
  EXPECT_EQ(draw_target, lpBackBufferP0);

  // The video set up again releases every surface: the remembered page is gone with it, and
  // drawing goes back to page 0 instead of into released memory.
  draw_page_work(1);
  // Setting up the video again recreates the surfaces, which also clears the saved target.
  ASSERT_EQ(video_init(), 1);
  draw_page_work(0);
  EXPECT_EQ(draw_target, lpBackBufferP0);
  box_fill(0, 0, 1, 1, 1);
  EXPECT_EQ(lpBackBufferP0->row(0)[0], BASE_COLOR_VALUES[1]);
}

TEST_F(GamelibTest, WorkRectSwapExchangesOnlyTheRectangle) {
  surface_fill(lpBackBufferP0, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[2]);
  surface_fill(work_surface, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[12]);
  // The right and bottom are exclusive: the swap covers x 10 to 29 and y 20 to 24, and (30, 25) is
  // left alone.
  work_rect_swap(10, 20, 30, 25);
  // Every pixel has colour 2 or 12, so nothing in the 51 × 51 square is black.
  EXPECT_EQ(lit(lpBackBufferP0, 0, 0, 50, 50).size(), 51u * 51u);
  std::set<uint32_t> inside;
  for (const auto& p : box(10, 20, 29, 24)) inside.insert(lpBackBufferP0->row(p.second)[p.first]);
  EXPECT_EQ(inside, std::set<uint32_t>{BASE_COLOR_VALUES[12]});
  EXPECT_EQ(lpBackBufferP0->row(25)[30], BASE_COLOR_VALUES[2]);
  EXPECT_EQ(lpBackBufferP0->row(19)[10], BASE_COLOR_VALUES[2]);
  EXPECT_EQ(work_surface->row(24)[29], BASE_COLOR_VALUES[2]);
  EXPECT_EQ(work_surface->row(24)[30], BASE_COLOR_VALUES[12]);
  // Swapping again puts both back.
  work_rect_swap(10, 20, 30, 25);
  EXPECT_EQ(lpBackBufferP0->row(20)[10], BASE_COLOR_VALUES[2]);
  EXPECT_EQ(work_surface->row(20)[10], BASE_COLOR_VALUES[12]);
  // A rectangle running off the page exchanges the part on it; an empty one nothing.
  work_rect_swap(630, 390, 700, 500);
  EXPECT_EQ(lpBackBufferP0->row(399)[639], BASE_COLOR_VALUES[12]);
  EXPECT_EQ(lpBackBufferP0->row(389)[639], BASE_COLOR_VALUES[2]);
  // With an exclusive right edge at 0, no column is on the page, so nothing is exchanged.
  work_rect_swap(-5, -5, 0, 3);
  EXPECT_EQ(lpBackBufferP0->row(0)[0], BASE_COLOR_VALUES[2]);
  // Still 1, so no error box was shown during the swaps.
  EXPECT_EQ(dd_error_shown, 1);  // no blit was refused
}

TEST_F(GamelibTest, EveryHookChangesNothing) {
  surface_fill(lpBackBufferP0, RECT{0, 0, PAGE_W, PAGE_H}, BASE_COLOR_VALUES[5]);
  const std::vector<uint32_t> page0 = lpBackBufferP0->pixels;
  uint32_t colours_before[16];
  std::memcpy(colours_before, base_colors, sizeof(colours_before));
  uint8_t glyph[32];
  std::memset(glyph, 0xA5, sizeof(glyph));
  uint8_t fade[48];
  std::memset(fade, 7, sizeof(fade));
  int16_t mx = 0, my = 0;
  // The mouse is read before the loop so that the end of the test can show the hooks did not move
  // it or change its buttons.
  int16_t buttons = mouse_read(mx, my);
  // Zero, negative, 16-bit and wider values check that the hooks ignore whatever arguments they
  // are given.
  const int args[] = {0, 1, -1, 15, 639, 0x7FFF, -32768, 1 << 30};
  for (int a : args) {
    SCOPED_TRACE(a);
    cursor_show_hook();
    cursor_hide_hook();
    cursor_move_hook(a, -a);
    cursor_range_hook(a, a, -a, 399);
    mouse_speed_hook(a, a);
    key_flush_hook();
    beep_on_hook();
    beep_off_hook();
    palette_set_hook(fade, a);
    palette_set_hook(nullptr, 0xFFFF);
    palette_entry_hook(a, a, 15, -a);
    font_glyph_hook(a, glyph, a & 1);
    font_glyph_hook(a, nullptr, 1);
    text_clear_hook();
    music_stop_hook();
    EXPECT_EQ(music_absent_hook(), 0);
    EXPECT_EQ(buffer_base_hook(glyph, a, a), 0);
    EXPECT_EQ(buffer_base_hook(nullptr, 0, 0xFFFF), 0);
    EXPECT_EQ(drive_empty_hook(a), 0);
    EXPECT_EQ(current_drive_hook(), 0);
  }
  EXPECT_TRUE(lpBackBufferP0->pixels == page0);
  EXPECT_EQ(draw_target, lpBackBufferP0);
  EXPECT_EQ(show_page, lpBackBufferP0);
  // The palette hooks leave the base colours as they were.
  EXPECT_EQ(std::memcmp(colours_before, base_colors, sizeof(colours_before)), 0);
  for (uint8_t b : glyph) EXPECT_EQ(b, 0xA5);
  for (uint8_t b : fade) EXPECT_EQ(b, 7);
  int16_t mx2 = 0, my2 = 0;
  EXPECT_EQ(mouse_read(mx2, my2), buttons);
  EXPECT_EQ(mx2, mx);
  EXPECT_EQ(my2, my);
}

}  // namespace
