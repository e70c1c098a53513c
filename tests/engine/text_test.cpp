// Shift-JIS text on its fixed grid, from the game's font.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/font.h"
#include "video_fixture.h"

namespace {

using namespace vk;

class TextTest : public fakes::VideoTest {
 protected:
  void clear() { surface_fill(draw_target, RECT{0, 0, 640, 400}, 0); }
  // True when the page holds exactly the glyph of code at (x, y) in colour c, nothing else
  // in the glyph's cell.
  bool glyph_at(uint16_t code, int x, int y, int c) const {
    const platform::Glyph* g = platform::font_glyph(code);
    if (!g) return false;
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < g->width; ++i) {
        bool on = g->rows[j] & (0x8000u >> i);
        if (page(x + i, y + j) != (on ? BASE_COLOR_VALUES[c] : 0u)) return false;
      }
    return true;
  }
  int lit_columns(int x0, int x1, int y) const {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
      for (int j = 0; j < 16; ++j)
        if (page(x, y + j)) {
          ++n;
          break;
        }
    return n;
  }
};

TEST_F(TextTest, FontHasHalfAndFullWidthGlyphs) {
  const platform::Glyph* a = platform::font_glyph('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width, 8);
  const platform::Glyph* kana = platform::font_glyph(0xB1);  // half-width katakana A
  ASSERT_NE(kana, nullptr);
  EXPECT_EQ(kana->width, 8);
  const platform::Glyph* hira = platform::font_glyph(0x82A0);  // hiragana A
  ASSERT_NE(hira, nullptr);
  EXPECT_EQ(hira->width, 16);
  const platform::Glyph* kanji = platform::font_glyph(0x88A4);  // the kanji "ai"
  ASSERT_NE(kanji, nullptr);
  EXPECT_EQ(kanji->width, 16);
  // Greek capital alpha is a narrow glyph in the font: in its two-byte code it is centred in
  // the 16-pixel cell.
  const platform::Glyph* alpha = platform::font_glyph(0x839F);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->width, 16);
  uint16_t all = 0;
  for (uint16_t r : alpha->rows) all |= r;
  EXPECT_NE(all, 0);
  EXPECT_EQ(all & 0xF00F, 0);
  EXPECT_EQ(platform::font_glyph(0x8140 - 1), nullptr);  // no such code
  EXPECT_EQ(platform::font_glyph(0x85A0), nullptr);      // an empty row of the code page
}

TEST_F(TextTest, FixedAdvancesOfHalfAndFullWidthCharacters) {
  clear();
  text_out(
      "Aあ"
      "B",
      100, 40, 15);
  EXPECT_TRUE(glyph_at('A', 100, 40, 15));
  EXPECT_TRUE(glyph_at(0x82A0, 108, 40, 15));
  EXPECT_TRUE(glyph_at('B', 124, 40, 15));
  EXPECT_EQ(lit_columns(0, 99, 40) + lit_columns(132, 639, 40), 0);
  // Colour indices are masked.
  clear();
  text_out("A", 0, 0, 0x1C);
  EXPECT_TRUE(glyph_at('A', 0, 0, 12));
}

TEST_F(TextTest, SpacesAndALoneLeadByte) {
  clear();
  text_out(" ", 0, 0, 15);
  text_out("", 0, 0, 15);
  EXPECT_EQ(lit_columns(0, 639, 0), 0);
  text_out("  A", 0, 0, 15);  // two spaces advance 16
  EXPECT_TRUE(glyph_at('A', 16, 0, 15));
  clear();
  text_out("A\x82", 0, 20, 15);  // a lead byte without its trail byte ends the text
  EXPECT_TRUE(glyph_at('A', 0, 20, 15));
  EXPECT_EQ(lit_columns(8, 639, 20), 0);
}

TEST_F(TextTest, TextIsCutAtThePageEdges) {
  clear();
  text_out("WW", 632, 392, 15);
  text_out("W", -4, -8, 15);
  EXPECT_GT(lit_columns(632, 639, 392), 0);
  EXPECT_GT(lit_columns(0, 3, 0), 0);
}

// Glyphs wholly on a surface and glyphs its edges cut, at every offset around each edge and on
// noise, against the glyph's set pixels plotted one by one.
TEST_F(TextTest, GlyphsOnAndAcrossEveryEdgeAsPlottedPixelByPixel) {
  constexpr int W = 40, H = 36;
  struct Code {
    const char* text;
    uint16_t code;
  };
  const Code codes[] = {{"W", 'W'}, {"\xB1", 0xB1}, {"\x88\xA4", 0x88A4}, {"\x83\x9F", 0x839F}};
  std::vector<std::pair<int, int>> at;
  for (int d = -17; d <= 1; ++d) {
    at.push_back({d, 10});           // left edge
    at.push_back({W - 16 - d, 10});  // right edge
    at.push_back({12, d});           // top
    at.push_back({12, H - 16 - d});  // bottom
    at.push_back({d, H - 16 - d});   // a corner
  }
  Surface* s = surface_new(W, H, false);
  std::mt19937 rng(8);
  for (const Code& k : codes) {
    const platform::Glyph* g = platform::font_glyph(k.code);
    ASSERT_NE(g, nullptr);
    for (auto [x, y] : at) {
      for (uint32_t& p : s->pixels) p = rng() & 0xFFFFFF;
      std::vector<uint32_t> want = s->pixels;
      for (int j = 0; j < 16; ++j)
        for (int i = 0; i < g->width; ++i)
          if ((g->rows[j] & (0x8000u >> i)) && x + i >= 0 && x + i < W && y + j >= 0 && y + j < H)
            want[static_cast<size_t>(y + j) * W + x + i] = BASE_COLOR_VALUES[9];
      text_out_on(s, k.text, x, y, 9);
      EXPECT_TRUE(s->pixels == want) << k.code << " at " << x << "," << y;
    }
  }
  surface_free(s);
}

// The glyphs of the codes met lately are kept: thousands of codes, many of them sharing a place,
// drawn in one order and then the other, are each still their own glyph.
TEST_F(TextTest, EveryGlyphDrawnAgainIsStillItsOwn) {
  std::vector<uint16_t> codes;
  for (int c = 0x20; c <= 0xDF; ++c) codes.push_back(static_cast<uint16_t>(c));
  for (int lead : {0x81, 0x82, 0x83, 0x88, 0x8A, 0xE0})
    for (int trail = 0x40; trail <= 0xFC; ++trail)
      codes.push_back(static_cast<uint16_t>(lead << 8 | trail));
  Surface* s = surface_new(16, 16, false);
  auto drawn_as_font = [s](uint16_t code) {
    const platform::Glyph* g = platform::font_glyph(code);
    surface_fill(s, RECT{0, 0, 16, 16}, 0);
    const char text[3] = {static_cast<char>(code > 255 ? code >> 8 : code),
                          static_cast<char>(code > 255 ? code & 255 : 0), 0};
    text_out_on(s, text, 0, 0, 12);
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 16; ++i) {
        const bool on = g && i < g->width && (g->rows[j] & (0x8000u >> i));
        if (s->row(j)[i] != (on ? BASE_COLOR_VALUES[12] : 0u)) return false;
      }
    return true;
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (uint16_t code : codes) EXPECT_TRUE(drawn_as_font(code)) << std::hex << code;
    std::reverse(codes.begin(), codes.end());
  }
  surface_free(s);
}

// A glyph's half rows put eight pixels at a time leave what its pixels put one by one leave:
// every code of the font, over noise, in each colour, wholly inside, flush with the right and
// the bottom edge, and one pixel across them.
TEST_F(TextTest, GlyphsPutByHalfRowsAreThePlainGlyphs) {
  constexpr int W = 48, H = 40;
  std::vector<std::string> texts;
  for (int c = 0x21; c <= 0xDF; ++c) texts.push_back(std::string(1, static_cast<char>(c)));
  for (int lead : {0x81, 0x82, 0x83, 0x84, 0x88, 0x8A, 0x93, 0x9F, 0xE0, 0xEA})
    for (int trail = 0x40; trail <= 0xFC; ++trail)
      texts.push_back({static_cast<char>(lead), static_cast<char>(trail)});
  const int at[][2] = {{3, 5}, {W - 16, 2}, {W - 8, H - 16}, {W - 15, 1}, {W - 7, H - 15}};
  Surface* s = surface_new(W, H, false);
  std::mt19937 rng(11);
  int compared = 0;
  for (size_t t = 0; t < texts.size(); ++t) {
    const auto [x, y] = at[t % 5];
    std::vector<uint32_t> noise(s->pixels.size());
    for (uint32_t& p : noise) p = rng() & 0xFFFFFF;
    std::vector<uint32_t> pages[2];
    for (int plain = 0; plain < 2; ++plain) {
      s->pixels = noise;
      text_glyphs_plain = plain == 1;
      text_out_on(s, texts[t].c_str(), x, y, static_cast<int>(t % 16));
      text_glyphs_plain = false;
      pages[plain] = s->pixels;
    }
    compared += pages[0] != noise;
    EXPECT_TRUE(pages[0] == pages[1]) << std::hex << int(static_cast<unsigned char>(texts[t][0]))
                                      << " at " << std::dec << x << "," << y;
  }
  EXPECT_GT(compared, 1000);  // the font has these glyphs: the pages were drawn on
  surface_free(s);
}

TEST_F(TextTest, PauseLinesReachTheWindow) {
  pause_text_paint();
  const std::vector<uint32_t>& f = backend.last_frame();
  ASSERT_EQ(f.size(), 640u * 400u);
  auto row_lit = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 640; ++x) n += f[static_cast<size_t>(y) * 640 + x] != 0;
    return n;
  };
  EXPECT_GT(row_lit(0, 16), 100);
  EXPECT_GT(row_lit(18, 34), 100);
  EXPECT_EQ(row_lit(34, 400), 0);
  // Black text on white: the first line is ten full-width characters, 160 pixels wide; the
  // second eighteen, 288 pixels.
  int right0 = 0, right1 = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 640; ++x) {
      if (f[static_cast<size_t>(y) * 640 + x]) right0 = std::max(right0, x);
      if (f[static_cast<size_t>(y + 18) * 640 + x]) right1 = std::max(right1, x);
    }
  EXPECT_EQ(right0, 159);
  EXPECT_EQ(right1, 287);
  EXPECT_EQ(f[0], 0xFFFFFFu);
}

}  // namespace
