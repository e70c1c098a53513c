// The aircraft picture sheets (one per group of nations, 640 x 400, every placement id drawn
// twice: nose up, and nose down at the point-mirrored place) and the missile sheet. Each
// placement shows the configuration the picture plan gave it; unused placements stay empty.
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

void draw_block(Canvas& sheet, int first, const PicturePlan& plan) {
  int i = 0;
  while (vk::plane_sprite_places[i].id != -1 && vk::plane_sprite_places[i].id != first) ++i;
  for (; vk::plane_sprite_places[i].id > 0; ++i) {
    const vk::plane_place_rec& p = vk::plane_sprite_places[i];
    int w = p.width * 8, h = p.height;
    Canvas pic(w, h, sheet.key);
    if (first >= 201) {
      missile_draw(pic, w, h, p.id);
    } else {
      // A placement no type uses keeps a plain picture of its nation and size, so that a
      // record naming it still shows an aircraft.
      const PictureSlot& slot = plan.slots[p.id];
      plane_art_draw(pic, slot.used ? slot.shape : idle_shape(p.width > 4),
                     slot.used ? slot.nation : nation_of_place(p.id), slot.era);
    }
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
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  MountProfiles mounts;
  PicturePlan plan;
  if (!weapons_build(kit, weapons, mounts) || !picture_plan_make(kit, mounts, plan)) return false;
  const int firsts[5] = {1, 51, 101, 151, 201};
  for (int slot = 0; slot < 5; ++slot) {
    Canvas c = sheet_canvas(slot);
    if (slot == 4) corner_mark(c);
    draw_block(c, firsts[slot], plan);
    if (!sheet_write(kit, slot, c)) return false;
  }
  return true;
}

}  // namespace datakit
