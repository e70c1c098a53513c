// The aircraft picture sheets (one per group of nations, 640 x 400, every placement id drawn
// twice: nose up, and nose down at the point-mirrored place) and the missile sheet.
#include <cstdlib>

#include "engine/sprite.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

struct Livery {
  uint32_t body, under, mark, mark2;
};

// Liveries of the four aircraft sheets.
const Livery LIVERIES[4] = {
    {col(66, 96, 54), col(150, 150, 130), col(200, 20, 20), col(240, 240, 236)},
    {col(104, 114, 104), col(140, 160, 180), col(16, 16, 16), col(240, 240, 236)},
    {col(78, 86, 112), col(180, 184, 190), col(240, 240, 236), col(24, 40, 140)},
    {col(112, 96, 58), col(76, 104, 60), col(24, 40, 150), col(200, 24, 24)}};

enum Kind { FIGHTER, BOMBER, JET, SEAPLANE };

// The placement ids of each nation: its fighters (4 columns) first, then its bombers (8).
struct IdRange {
  int first, last;
};
const IdRange NATION_IDS[6] = {{1, 47}, {51, 93}, {101, 140}, {151, 163}, {164, 177}, {178, 190}};

// The look of a picture as the aircraft tables use it: of each nation's fighters and of its
// bombers the first half fly in the older era and the second half are jets; the last older
// bomber of a nation is its flying boat.
Kind kind_of(const vk::plane_place_rec& p) {
  const IdRange* nation = nullptr;
  for (const IdRange& r : NATION_IDS)
    if (p.id >= r.first && p.id <= r.last) nation = &r;
  if (!nation) return FIGHTER;
  int index = 0, count = 0;
  for (int i = 0; vk::plane_sprite_places[i].id != -1; ++i) {
    const vk::plane_place_rec& q = vk::plane_sprite_places[i];
    if (q.id < nation->first || q.id > nation->last || q.width != p.width) continue;
    if (q.id < p.id) ++index;
    ++count;
  }
  int older = (count + 1) / 2;
  if (index >= older) return JET;
  if (p.width <= 4) return FIGHTER;
  return index == older - 1 ? SEAPLANE : BOMBER;
}

void roundel(Canvas& c, int x, int y, const Livery& l) {
  c.disc(x, y, 2, l.mark2);
  c.disc(x, y, 1, l.mark);
}

// One aircraft seen from above, nose up, in a w x h box at (0, 0) of its own canvas.
void plane_draw(Canvas& c, int w, Kind k, int id, const Livery& l) {
  int cx = w / 2, v = id % 5;
  uint32_t body = shade(l.body, 90 + v * 6);
  uint32_t dark = shade(body, 55);
  uint32_t glass = col(60, 110, 170);
  switch (k) {
    case FIGHTER: {
      int wy = 9 + v % 3, span = w / 2 - 1 - v % 2;
      c.triangle(cx - span, wy + 1, cx + span, wy + 1, cx, wy - 2, body);
      c.rect(cx - span, wy, 2 * span + 1, 5, body);
      c.line(cx - span, wy + 5, cx + span, wy + 5, dark);
      c.rect(cx - 6, 25, 13, 3, body);
      c.ellipse(cx, 15, 2, 14, body);
      c.line(cx, 2, cx, 28, dark);
      c.ellipse(cx, 9, 1, 2, glass);
      c.line(cx - 4, 0, cx + 4, 0, col(40, 40, 40));
      roundel(c, cx - span + 4, wy + 2, l);
      roundel(c, cx + span - 4, wy + 2, l);
      break;
    }
    case BOMBER: {
      int wy = 10 + v % 2;
      c.rect(1, wy, w - 2, 6, body);
      c.triangle(1, wy, w - 2, wy, cx, wy - 3, body);
      c.line(1, wy + 6, w - 2, wy + 6, dark);
      int engines = v < 2 ? 2 : 4;
      for (int e = 0; e < engines; ++e) {
        int ex = engines == 2 ? (e ? cx + 11 : cx - 11) : 6 + e * (w - 12) / 3;
        c.ellipse(ex, wy + 1, 2, 4, dark);
        c.line(ex - 3, wy - 4, ex + 3, wy - 4, col(40, 40, 40));
      }
      c.rect(cx - 9, 25, 19, 3, body);
      c.ellipse(cx, 15, 3, 15, body);
      c.ellipse(cx, 3, 2, 2, glass);
      c.ellipse(cx, 8, 1, 2, glass);
      roundel(c, 6, wy + 3, l);
      roundel(c, w - 7, wy + 3, l);
      break;
    }
    case JET: {
      int sweep = 8 + v;
      c.triangle(cx, 8, 0, 8 + sweep + 4, cx, 8 + sweep, body);
      c.triangle(cx, 8, w - 1, 8 + sweep + 4, cx, 8 + sweep, body);
      c.triangle(cx, 22, cx - 7, 29, cx + 7, 29, body);
      c.ellipse(cx, 15, 2, 15, body);
      c.line(cx, 1, cx, 29, dark);
      c.ellipse(cx, 7, 1, 3, glass);
      c.rect(cx - 1, 29, 3, 2, col(230, 120, 30));
      roundel(c, cx - 8, 8 + sweep, l);
      roundel(c, cx + 8, 8 + sweep, l);
      break;
    }
    case SEAPLANE: {
      int wy = 8;
      c.rect(0, wy, w, 5, body);
      c.line(0, wy + 5, w - 1, wy + 5, dark);
      c.ellipse(cx - 10, 17, 2, 8, l.under);
      c.ellipse(cx + 10, 17, 2, 8, l.under);
      c.line(cx - 10, wy + 4, cx - 10, 12, dark);
      c.line(cx + 10, wy + 4, cx + 10, 12, dark);
      c.rect(cx - 7, 25, 15, 3, body);
      c.ellipse(cx, 15, 2, 14, body);
      c.ellipse(cx, 8, 1, 2, glass);
      c.line(cx - 4, 0, cx + 4, 0, col(40, 40, 40));
      roundel(c, 4, wy + 2, l);
      roundel(c, w - 5, wy + 2, l);
      break;
    }
  }
}

// A missile seen from the side, nose right, in a w x h box.
void missile_draw(Canvas& c, int w, int h, int id) {
  int v = id - 201, cy = h / 2;
  uint32_t body = v % 2 ? col(230, 230, 226) : col(200, 204, 190);
  int len = w - 2 - v % 3 * 2;
  c.rect(2, cy - 1, len - 4, 3, body);
  c.triangle(len - 3, cy - 1, len - 3, cy + 1, len + 1, cy, col(200, 40, 30));
  c.triangle(2, cy - 1, 6, cy - 1, 2, cy - 3 - v % 2, col(90, 90, 96));
  c.triangle(2, cy + 1, 6, cy + 1, 2, cy + 3 + v % 2, col(90, 90, 96));
  c.rect(0, cy, 2, 1, col(250, 170, 40));
  if (v >= 4) c.line(len / 2, cy - 2, len / 2 + 3, cy - 2, col(90, 90, 96));
}

// Copies a picture to (x, y) and its half-turned copy to the point-mirrored place.
void place_twice(Canvas& sheet, const Canvas& pic, int x, int y) {
  for (int j = 0; j < pic.h; ++j)
    for (int i = 0; i < pic.w; ++i) {
      uint32_t p = pic.get(i, j);
      if (p == pic.key) continue;
      sheet.set(x + i, y + j, p);
      sheet.set(640 - x - 1 - i, 400 - y - 1 - j, p);
    }
}

void draw_block(Canvas& sheet, int first, int livery) {
  int i = 0;
  while (vk::plane_sprite_places[i].id != -1 && vk::plane_sprite_places[i].id != first) ++i;
  for (; vk::plane_sprite_places[i].id > 0; ++i) {
    const vk::plane_place_rec& p = vk::plane_sprite_places[i];
    int w = p.width * 8, h = p.height;
    Canvas pic(w, h, sheet.key);
    if (first >= 201)
      missile_draw(pic, w, h, p.id);
    else
      plane_draw(pic, w, kind_of(p), p.id, LIVERIES[livery]);
    place_twice(sheet, pic, p.column * 8, p.y);
  }
}

// Sprite 1328: the small pointer picture every aircraft sheet carries at its corner.
void corner_mark(Canvas& c) {
  c.triangle(5, 0, 0, 12, 10, 12, col(230, 230, 226));
  c.line(5, 0, 0, 12, col(40, 40, 40));
  c.line(5, 0, 10, 12, col(40, 40, 40));
  c.rect(4, 12, 3, 4, col(200, 40, 30));
}

}  // namespace

bool write_plane_sheets(Kit& kit) {
  const int firsts[5] = {1, 51, 101, 151, 201};
  for (int slot = 0; slot < 5; ++slot) {
    Canvas c = sheet_canvas(slot);
    if (slot == 4) corner_mark(c);
    draw_block(c, firsts[slot], slot < 4 ? slot : 0);
    if (!sheet_write(kit, slot, c)) return false;
  }
  return true;
}

}  // namespace datakit
