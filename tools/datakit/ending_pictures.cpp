// The pictures of the results at the end of a map: the backgrounds of the pages (light paper
// where the results are written, a nation's colours and aircraft along the edges) and the
// photographs of a victory by nation and era, or of a defeat; and the palette banks that go
// with them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plane_art.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

constexpr int PAGE_W = 640;
constexpr int PAGE_H = 400;
constexpr int PHOTO_W = 256;
constexpr int PHOTO_H = 272;
// Any colour: the pictures have no key, but the canvas needs one that the art avoids.
constexpr uint32_t NO_KEY = col(1, 2, 3);

struct Nation {
  int number;            // 1-6, whose marking the aircraft carry; 0 none
  const char* letter;    // of the file names
  uint32_t mark, mark3;  // the colours of the bands along the page
  uint32_t camo;         // aircraft colour of the older era
};
const Nation NATIONS[6] = {{1, "j", col(200, 20, 30), col(200, 20, 30), col(70, 92, 60)},
                           {2, "d", col(20, 20, 20), col(20, 20, 20), col(96, 104, 96)},
                           {3, "a", col(20, 40, 130), col(200, 30, 30), col(120, 120, 96)},
                           {4, "e", col(30, 40, 140), col(200, 30, 30), col(92, 96, 70)},
                           {5, "s", col(200, 20, 20), col(200, 20, 20), col(80, 100, 70)},
                           {6, "f", col(30, 50, 150), col(210, 30, 40), col(100, 110, 96)}};

// The pages of no nation in particular.
const Nation NEUTRAL = {0, "m", col(120, 120, 128), col(120, 120, 128), col(110, 112, 110)};

enum Era { ERA_PROP, ERA_EARLY_JET, ERA_JET };

// A deterministic pseudo-random number from a seed and an index.
int noise(uint32_t seed, int i) {
  uint32_t v = seed * 2654435761u + static_cast<uint32_t>(i) * 40503u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  v ^= v >> 15;
  return static_cast<int>(v & 0x7fff);
}

void gradient(Canvas& c, int y0, int y1, uint32_t top, uint32_t bottom) {
  for (int y = y0; y < y1; ++y) c.rect(0, y, c.w, 1, mix(top, bottom, (y - y0) * 100 / (y1 - y0)));
}

void cloud(Canvas& c, int x, int y, int size, uint32_t colour) {
  for (int i = 0; i < 5; ++i)
    c.ellipse(x + (i - 2) * size * 2 / 3, y - (i % 2) * size / 3, size, size * 2 / 3, colour);
}

// An aircraft seen from the side, nose left, length len, at (x, y) (the fuselage's centre).
void plane_side(Canvas& c, int x, int y, int len, Era era, bool bomber, const Nation& n,
                uint32_t body) {
  const int h = len / (bomber ? 7 : 9) + 1;
  const uint32_t dark = shade(body, 60);
  const uint32_t glass = col(120, 170, 210);
  // Fuselage, tapering to the tail.
  c.ellipse(x, y, len / 2, h, body);
  c.triangle(x + len / 4, y - h, x + len / 2 + len / 8, y - h / 2, x + len / 4, y + h / 2, body);
  // Fin and tailplane.
  if (era == ERA_PROP) {
    c.triangle(x + len / 2 - len / 10, y - h, x + len / 2 + len / 12, y - h * 3,
               x + len / 2 + len / 10, y - h / 2, body);
  } else {
    c.triangle(x + len / 3, y - h, x + len / 2 + len / 6, y - h * 4, x + len / 2 + len / 8,
               y - h / 2, body);
  }
  c.thick_line(x + len / 2 - len / 8, y, x + len / 2 + len / 10, y - h / 3, 1, dark);
  // Wing seen edge-on, slightly below the middle.
  if (era == ERA_JET)
    c.triangle(x - len / 8, y + h / 3, x + len / 4, y + h / 2, x + len / 5, y + h * 2, dark);
  else
    c.ellipse(x - len / 12, y + h / 2, len / 4, h / 3 + 1, dark);
  // Canopy.
  const int cx = bomber ? x - len / 3 : x - len / 8;
  c.ellipse(cx, y - h + 1, len / 12 + 1, h / 2 + 1, glass);
  if (era == ERA_PROP) {
    // Propeller disc and spinner.
    c.ellipse(x - len / 2 - 1, y, 1, h * 2, col(190, 190, 190));
    c.disc(x - len / 2, y, h / 2 + 1, dark);
    if (bomber)
      for (int e = 0; e < 2; ++e)
        c.ellipse(x - len / 5 + e * len / 6, y + h, len / 14, h / 2 + 1, dark);
  } else {
    c.ellipse(x + len / 2 + len / 8, y - h / 3, 2, h / 2 + 1, col(230, 140, 40));  // exhaust glow
  }
  // National marking on the fuselage.
  const int mx = x + len / 8, r = h - 1 > 2 ? h - 1 : 2;
  national_marking(c, n.number, era == ERA_PROP ? 0 : 1, mx + 0.5, y + 0.5, r);
}

// A row of hangars and a control tower on the horizon.
void airfield(Canvas& c, int ground, uint32_t tone) {
  for (int i = 0; i < 4; ++i) {
    const int hx = 30 + i * 52;
    c.rect(hx, ground - 18, 40, 18, shade(tone, 70));
    c.ellipse(hx + 20, ground - 18, 20, 7, shade(tone, 60));
  }
  c.rect(c.w - 60, ground - 40, 14, 40, shade(tone, 65));
  c.rect(c.w - 64, ground - 48, 22, 9, shade(tone, 50));
  c.rect(0, ground, c.w, 6, shade(tone, 85));
}

void sepia(Canvas& c, int strength) {
  for (uint32_t& p : c.px) {
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    const int y = (r * 30 + g * 59 + b * 11) / 100;
    const uint32_t tone = col(y * 112 / 100 > 255 ? 255 : y * 112 / 100, y, y * 82 / 100);
    p = mix(p, tone, strength);
  }
}

void photo_frame(Canvas& c) {
  c.frame(0, 0, c.w, c.h, col(40, 36, 30));
  c.frame(1, 1, c.w - 2, c.h - 2, col(250, 248, 240));
  c.frame(2, 2, c.w - 4, c.h - 4, col(250, 248, 240));
  c.frame(3, 3, c.w - 6, c.h - 6, col(90, 84, 70));
}

// A victory photograph: the nation's aircraft of the era in formation over its country.
Canvas victory_photo(const Nation& n, Era era, uint32_t seed) {
  Canvas c(PHOTO_W, PHOTO_H, NO_KEY);
  const int horizon = 200 + noise(seed, 1) % 30;
  gradient(c, 0, horizon, era == ERA_JET ? col(70, 120, 190) : col(120, 160, 200),
           col(220, 228, 232));
  for (int i = 0; i < 6; ++i)
    cloud(c, noise(seed, 10 + i) % PHOTO_W, 40 + noise(seed, 20 + i) % (horizon - 60),
          8 + noise(seed, 30 + i) % 12, col(245, 245, 245));
  const bool sea = noise(seed, 2) % 2 == 0;
  gradient(c, horizon, PHOTO_H, sea ? col(60, 90, 120) : col(110, 130, 80),
           sea ? col(30, 50, 80) : col(70, 90, 50));
  if (!sea) {
    for (int i = 0; i < 40; ++i)
      c.ellipse(noise(seed, 40 + i) % PHOTO_W,
                horizon + 6 + noise(seed, 90 + i) % (PHOTO_H - horizon),
                6 + noise(seed, 140 + i) % 10, 2, col(80, 104, 60));
  } else {
    for (int i = 0; i < 60; ++i) {
      const int wx = noise(seed, 40 + i) % PHOTO_W,
                wy = horizon + 4 + noise(seed, 90 + i) % (PHOTO_H - horizon);
      c.line(wx, wy, wx + 6, wy, col(150, 170, 190));
    }
  }
  if (!sea) airfield(c, horizon, col(150, 140, 120));
  const uint32_t body = era == ERA_PROP        ? n.camo
                        : era == ERA_EARLY_JET ? col(176, 180, 184)
                                               : col(128, 136, 144);
  const int len = era == ERA_PROP ? 86 : 96;
  const int count = 3;
  for (int i = 0; i < count; ++i)
    plane_side(c, 92 + i * 58, 70 + i * 38 + noise(seed, 60 + i) % 8, len - i * 18, era, false, n,
               shade(body, 100 - i * 6));
  sepia(c, era == ERA_PROP ? 70 : era == ERA_EARLY_JET ? 35 : 0);
  photo_frame(c);
  return c;
}

// The photograph of a defeat: a fighter come down nose first in a field, smoke rising from it
// under a grey sky, and the dark wing torn off beside it.
Canvas defeat_photo() {
  Canvas c(PHOTO_W, PHOTO_H, NO_KEY);
  const int ground = 190;
  gradient(c, 0, ground, col(112, 112, 116), col(196, 196, 190));
  gradient(c, ground, PHOTO_H, col(120, 116, 100), col(74, 70, 60));
  for (int i = 0; i < 50; ++i)
    c.rect(noise(7, i) % PHOTO_W, ground + 6 + noise(8, i) % 70, 4 + noise(9, i) % 8, 2,
           col(60, 58, 50));
  c.rect(0, ground - 6, PHOTO_W, 6, col(96, 100, 88));  // a hedge on the far side of the field
  // The aircraft, drawn level apart and set down turned 30 degrees, nose into the earth.
  const int len = 150;
  Canvas art(len * 2, len, NO_KEY);
  plane_side(art, len, len / 2, len, ERA_PROP, false, NEUTRAL, col(96, 100, 92));
  const double a = -0.52, ca = std::cos(a), sa = std::sin(a);
  const int cx = 130, cy = ground + 4;
  for (int y = 0; y < PHOTO_H; ++y)
    for (int x = 0; x < PHOTO_W; ++x) {
      const double dx = x - cx, dy = y - cy;
      const int sx = static_cast<int>(dx * ca + dy * sa) + len;
      const int sy = static_cast<int>(-dx * sa + dy * ca) + len / 2;
      const uint32_t v = art.get(sx, sy);
      if (v != NO_KEY && y < ground + 16 + (x - 60) / 6) c.set(x, y, v);
    }
  // Earth thrown up round the nose, the torn wing, and smoke from the wreck.
  c.ellipse(70, ground + 18, 30, 8, col(70, 62, 50));
  c.triangle(186, ground + 26, 240, ground + 14, 236, ground + 30, col(70, 74, 68));
  for (int i = 0; i < 7; ++i)
    c.disc(150 + i * 8 + noise(11, i) % 6, 150 - i * 22, 12 + i * 5,
           col(84 - i * 4, 82 - i * 4, 80 - i * 4));
  sepia(c, 85);
  photo_frame(c);
  return c;
}

// An aircraft three quarters washed into the paper, so that nothing dark lies under text.
void ghost_plane(Canvas& c, int x, int y, int len, Era era, bool bomber, const Nation& n,
                 uint32_t paper) {
  Canvas art(len * 2, len, NO_KEY);
  plane_side(art, len, len / 2, len, era, bomber, n, n.camo);
  for (int py = 0; py < art.h; ++py)
    for (int px = 0; px < art.w; ++px) {
      const uint32_t v = art.get(px, py);
      if (v != NO_KEY) c.set(x - len + px, y - len / 2 + py, mix(v, paper, 78));
    }
}

// A page background: light paper, a band of the nation's colours at the top and the bottom,
// and faint aircraft along the left and right edges, outside the areas the pages write on.
Canvas page_background(const Nation* n, Era era) {
  Canvas c(PAGE_W, PAGE_H, NO_KEY);
  const uint32_t paper = col(246, 242, 230);
  c.rect(0, 0, PAGE_W, PAGE_H, paper);
  for (int i = 0; i < 900; ++i)
    c.set(noise(3, i) % PAGE_W, noise(4, i) % PAGE_H, col(236, 230, 214));  // paper grain
  const uint32_t band = n ? n->mark : col(90, 96, 110);
  const uint32_t band2 =
      n ? (n->mark3 != n->mark ? n->mark3 : col(200, 190, 150)) : col(160, 150, 120);
  c.rect(0, 46, PAGE_W, 4, band);
  c.rect(0, 51, PAGE_W, 2, band2);
  c.rect(0, PAGE_H - 4, PAGE_W, 4, band);
  // The tab row lies on a darker strip.
  gradient(c, 0, 46, col(70, 76, 90), col(140, 146, 156));
  // Faint silhouettes at the edges: drawn apart, then washed into the paper.
  const Nation& look = n ? *n : NEUTRAL;
  for (int i = 0; i < 3; ++i) {
    ghost_plane(c, 40, 110 + i * 100, 56, era, i == 1, look, paper);
    ghost_plane(c, 604, 130 + i * 96, 48, era, i == 2, look, paper);
  }
  // The nation's marking beside the tabs.
  if (n) national_marking(c, n->number, era == ERA_PROP ? 0 : 1, 608.5, 23.5, 10);
  c.frame(6, 56, PAGE_W - 12, PAGE_H - 64, col(200, 192, 170));
  return c;
}

}  // namespace

bool write_ending_pictures(Kit& kit) {
  static const struct {
    const char* name;
    int nation;  // 0 none
    Era era;
  } BACKGROUNDS[] = {{"end_base", 0, ERA_PROP},
                     {"send_j", 1, ERA_PROP},
                     {"send_d", 2, ERA_PROP},
                     {"send_a", 3, ERA_PROP},
                     {"send_e", 4, ERA_PROP},
                     {"send_s", 5, ERA_PROP},
                     // France's page, which the game also shows for Germany from 1950 on.
                     {"send_d3", 6, ERA_PROP}};
  for (const auto& b : BACKGROUNDS) {
    Canvas c = page_background(b.nation ? &NATIONS[b.nation - 1] : nullptr, b.era);
    if (!write_bmp24(kit, std::string("vlk_bmp16/") + b.name + ".bmp", c)) return false;
  }
  if (!write_bmp24(kit, "vlk_bmp16/phot_m.bmp", defeat_photo())) return false;
  // The Soviet photograph serves every era; the others have one of each.
  for (int n : {0, 1, 2, 3, 5})
    for (int e = 0; e < 3; ++e) {
      const std::string name =
          std::string("vlk_bmp16/phot_") + NATIONS[n].letter + std::to_string(e + 1) + ".bmp";
      if (!write_bmp24(kit, name, victory_photo(NATIONS[n], static_cast<Era>(e), 100 + n * 10 + e)))
        return false;
    }
  return write_bmp24(kit, "vlk_bmp16/phot_s.bmp", victory_photo(NATIONS[4], ERA_EARLY_JET, 140));
}

// ENDINGP.VKD: bank 0 the greys of a defeat; for nation n = 1..5 bank 4n - 3 its pages and
// banks 4n - 2 .. 4n its victory by era, each the game's 16 colours warmed or cooled a little.
bool write_ending_palettes(Kit& kit) {
  static const uint8_t BASE[16][3] = {
      {0, 0, 0},     {0, 0, 179},     {179, 0, 0},     {238, 238, 238}, {0, 179, 0}, {0, 179, 179},
      {179, 179, 0}, {170, 170, 170}, {102, 102, 102}, {0, 0, 255},     {255, 0, 0}, {255, 0, 255},
      {0, 255, 0},   {0, 255, 255},   {255, 255, 0},   {255, 255, 255}};
  std::vector<uint8_t> bytes(21 * 48);
  for (int bank = 0; bank < 21; ++bank) {
    const int nation = bank == 0 ? 0 : (bank + 3) / 4;
    const int step = bank == 0 ? 0 : (bank + 3) % 4;  // 0 pages, 1-3 victory by era
    for (int i = 0; i < 16; ++i) {
      int r = BASE[i][0], g = BASE[i][1], b = BASE[i][2];
      if (bank == 0) {
        r = g = b = (r * 30 + g * 59 + b * 11) / 100;
      } else {
        const int warm = (nation * 7 + step * 5) % 24 - 12;
        r = std::clamp(r + warm, 0, 255);
        b = std::clamp(b - warm, 0, 255);
      }
      bytes[bank * 48 + i * 3] = static_cast<uint8_t>(r);
      bytes[bank * 48 + i * 3 + 1] = static_cast<uint8_t>(g);
      bytes[bank * 48 + i * 3 + 2] = static_cast<uint8_t>(b);
    }
  }
  return write_file(kit, "DATA1/ENDINGP.VKD", bytes.data(), bytes.size());
}

}  // namespace datakit
