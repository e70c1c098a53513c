// The aircraft picture sheets (one per group of nations, 640 x 400, every placement id drawn
// twice: nose left, and nose right at the point-mirrored place) and the missile sheet. Each
// placement shows the configuration the picture plan gave it; unused placements stay empty.
// The battle views fly the first set to the left and the half-turned copies to the right, so
// every picture points its nose to the left: trails and smoke then stream out behind it.
#include <algorithm>

#include "engine/sprite.h"
#include "plane_art.h"
#include "sheets_canvas.h"

namespace datakit {

namespace {

PlaneShape idle_shape(bool wide) {
  PlaneShape s;
  s.nose = NoseKind::INLINE;
  if (wide) {
    s.engines = 2, s.place = EnginePlace::WING, s.size = SizeClass::MEDIUM;
    s.nose = NoseKind::GLASS;
  }
  return s;
}

int nation_of_place(int id) {
  return id <= 47 ? 1 : id <= 93 ? 2 : id <= 140 ? 3 : id <= 163 ? 4 : id <= 177 ? 5 : 6;
}

// A missile seen from the side, nose left, in a w x h box: drawn nose right, then turned over.
void missile_draw(Canvas& out, int w, int h, int id) {
  Canvas c(w, h, out.key);
  int v = id - vk::PLACE_MISSILES, cy = h / 2;
  uint32_t body = v % 2 ? col(230, 230, 226) : col(200, 204, 190);
  int len = w - 2 - v % 3 * 2;
  c.rect(2, cy - 1, len - 4, 3, body);
  c.triangle(len - 3, cy - 1, len - 3, cy + 1, len + 1, cy, col(200, 40, 30));
  c.triangle(2, cy - 1, 6, cy - 1, 2, cy - 3 - v % 2, col(90, 90, 96));
  c.triangle(2, cy + 1, 6, cy + 1, 2, cy + 3 + v % 2, col(90, 90, 96));
  c.rect(0, cy, 2, 1, col(250, 170, 40));
  if (v >= 4) c.line(len / 2, cy - 2, len / 2 + 3, cy - 2, col(90, 90, 96));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (c.get(x, y) != c.key) out.set(w - 1 - x, y, c.get(x, y));
}

// An aircraft nose left in the w x h box: its plan view is drawn nose up across the box's
// height, turned a quarter to the left and set in the middle of the box's length.
void plane_draw(Canvas& out, const PlaneShape& shape, int nation, int era) {
  Canvas up(out.h, out.w, out.key);
  plane_art_draw(up, shape, nation, era);
  int first = up.h, last = -1;
  for (int y = 0; y < up.h; ++y)
    for (int x = 0; x < up.w; ++x)
      if (up.get(x, y) != up.key) first = std::min(first, y), last = std::max(last, y);
  const int shift = last < 0 ? 0 : (out.w - 1 - last - first) / 2;
  for (int y = 0; y < up.h; ++y)
    for (int x = 0; x < up.w; ++x)
      if (up.get(x, y) != up.key) out.set(y + shift, up.w - 1 - x, up.get(x, y));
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

void draw_block(Canvas& sheet, int first, const PicturePlan& plan) {
  int i = 0;
  while (vk::plane_sprite_places[i].id != -1 && vk::plane_sprite_places[i].id != first) ++i;
  for (; vk::plane_sprite_places[i].id > 0; ++i) {
    const vk::plane_place_rec& p = vk::plane_sprite_places[i];
    int w = p.width * 8, h = p.height;
    Canvas pic(w, h, sheet.key);
    if (first >= vk::PLACE_MISSILES) {
      missile_draw(pic, w, h, p.id);
    } else {
      // A placement no type uses keeps a plain picture of its nation and size, so that a
      // record naming it still shows an aircraft.
      const PictureSlot& slot = plan.slots[p.id];
      plane_draw(pic, slot.used ? slot.shape : idle_shape(p.width > 4),
                 slot.used ? slot.nation : nation_of_place(p.id), slot.era);
    }
    place_twice(sheet, pic, p.column * 8, p.y);
  }
}

// SPRITE_PLANES: the small pointer picture every aircraft sheet carries at its corner.
void corner_mark(Canvas& c) {
  c.triangle(5, 0, 0, 12, 10, 12, col(230, 230, 226));
  c.line(5, 0, 0, 12, col(40, 40, 40));
  c.line(5, 0, 10, 12, col(40, 40, 40));
  c.rect(4, 12, 3, 4, col(200, 40, 30));
}

}  // namespace

bool write_plane_sheets(Kit& kit) {
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  MountProfiles mounts;
  PicturePlan plan;
  if (!weapons_build(kit, weapons, mounts) || !picture_plan_make(kit, mounts, plan)) return false;
  for (int slot = 0; slot < vk::PLACE_SHEETS; ++slot) {
    Canvas c = sheet_canvas(slot);
    if (slot == cell_of(vk::SPRITE_PLANES).slot) corner_mark(c);
    draw_block(c, vk::place_block_first(slot), plan);
    if (!sheet_write(kit, slot, c)) return false;
  }
  return true;
}

}  // namespace datakit
