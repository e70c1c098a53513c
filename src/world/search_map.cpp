// Cover of each side: what its troops, bases and buildings see around them.
#include <cstring>

#include "world/hex.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

const uint8_t side_bit_seen[5] = {0, 0x01, 0x02, 0x04, 0x08};
const uint8_t side_bit_radar[5] = {0, 0x10, 0x20, 0x40, 0x80};
const uint8_t side_bit_both[5] = {0, 0x11, 0x22, 0x44, 0x88};

bool search_cover_verify = false;
int search_cover_mismatches = 0;

namespace {

// A cover is rebuilt after every move of one of the side's troops, and mostly only that troop's
// marks differ from the build before. So each side keeps the marks of its last build, one slot
// per mark an object can make, with how many of them cover each hex and the side's bits that
// follow from those counts; a build takes back the marks that changed and lays down their new
// ones, a hex's bit going on and off with its count, and then writes the side's bits into
// search_map. Other routines use search_map as a scratch buffer between builds (terrain, saved
// games); that changes nothing kept here, since the kept bits replace the side's bits whole.
enum : int {
  SLOT_TROOPS = 0,                             // sight, radar of troop i: 2i, 2i + 1
  SLOT_BASES = SLOT_TROOPS + 2 * TROOP_COUNT,  // the same of base i
  SLOT_TOWNS = SLOT_BASES + 2 * BASE_COUNT,    // sight of building i
  SLOT_COUNT = SLOT_TOWNS + TOWN_COUNT,
};
enum : uint8_t { MARK_NONE = 0, MARK_SEEN = 1, MARK_RADAR = 2 };

struct cover_mark {
  int8_t x, y, r;
  uint8_t kind;
  bool operator==(const cover_mark&) const = default;
};
static_assert(sizeof(cover_mark) == 4);

struct side_cover {
  bool built;
  bool lists;  // whether the ring lists were there, which decides the hexes of every mark
  cover_mark marks[SLOT_COUNT];
  uint16_t count[2][MAP_CELLS];  // marks covering each hex: [0] sight, [1] radar
  uint8_t bits[MAP_CELLS];       // the side's bits of search_map that the counts give
};
side_cover covers[SIDE_COUNT];
cover_mark marks_now[SLOT_COUNT];

// Sight and, when it has one, radar of one object on a hex, into its two slots.
void object_marks(cover_mark* slot, int x, int y, int radar, int night) {
  slot[0] = slot[1] = cover_mark{};
  if (!hex_on_map(x, y)) return;
  const auto at = [x, y](int r, uint8_t kind) {
    return cover_mark{static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<int8_t>(r), kind};
  };
  slot[0] = at(night ? 0 : 1, MARK_SEEN);
  if (radar != 0) slot[1] = at(radar < RADAR_RADIUS_MAX ? radar : RADAR_RADIUS_MAX, MARK_RADAR);
}

void marks_collect(int side, int night) {
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& t = troop_table[i];
    cover_mark* slot = &marks_now[SLOT_TROOPS + 2 * i];
    if (t.side == side && t.alt != 0 && t.planes != 0)
      object_marks(slot, t.x, t.y, t.radar, night);
    else
      slot[0] = slot[1] = cover_mark{};
  }
  for (int i = 0; i < BASE_COUNT; ++i) {
    const base_rec& b = base_table[i];
    cover_mark* slot = &marks_now[SLOT_BASES + 2 * i];
    if (b.side == side && b.alt != 0 && b.count != 0)
      object_marks(slot, b.x, b.y, b.radar, night);
    else
      slot[0] = slot[1] = cover_mark{};
  }
  bool listed = true;  // the buildings end at the first empty record
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& t = town_table[i];
    cover_mark* slot = &marks_now[SLOT_TOWNS + i];
    *slot = cover_mark{};
    if (t.code == 0) listed = false;
    // A building of an eliminated side carries TOWN_OUT and so never equals the side.
    if (!listed || t.code < TOWN_CODE_OWNED || t.owner != side || !hex_on_map(t.x, t.y)) continue;
    *slot = cover_mark{static_cast<int8_t>(t.x), static_cast<int8_t>(t.y),
                       static_cast<int8_t>(night ? 0 : 1), MARK_SEEN};
  }
}

// Lays down (+1) or takes back (-1) one mark, keeping the bits of the hexes whose count leaves
// or reaches 0.
void mark_apply(side_cover& c, const cover_mark& m, int delta, uint8_t bit) {
  uint16_t* count = c.count[m.kind == MARK_RADAR];
  hex_disc_rows(m.x, m.y, m.r, [&](int hy, int from, int to) {
    for (int i = map_index(from, hy), end = map_index(to, hy); i <= end; ++i) {
      if (delta > 0 ? count[i]++ == 0 : --count[i] == 0) c.bits[i] ^= bit;
    }
  });
}

// The cover as the plain build makes it: the side's bits cleared, then every mark ORed in.
void cover_plain(int side, uint8_t* map) {
  const uint8_t seen_bit = side_bit_seen[side], radar_bit = side_bit_radar[side];
  const uint8_t keep = static_cast<uint8_t>(~(seen_bit | radar_bit));
  for (int i = 0; i < MAP_CELLS; ++i) map[i] &= keep;
  for (const cover_mark& m : marks_now) {
    if (m.kind == MARK_NONE) continue;
    const uint8_t bit = m.kind == MARK_RADAR ? radar_bit : seen_bit;
    hex_disc_rows(m.x, m.y, m.r, [map, bit](int hy, int from, int to) {
      for (int hx = from; hx <= to; ++hx) map[map_index(hx, hy)] |= bit;
    });
  }
}

}  // namespace

void search_map_build(int side, int night) {
  if (side < 1 || side > SIDE_COUNT) return;
  const uint8_t seen_bit = side_bit_seen[side], radar_bit = side_bit_radar[side];
  const uint8_t mask = static_cast<uint8_t>(seen_bit | radar_bit);
  marks_collect(side, night);
  side_cover& c = covers[side - 1];
  const bool lists = hr_pairs_within(1) != 0;
  if (!c.built || c.lists != lists) {
    std::memset(c.count, 0, sizeof(c.count));
    std::memset(c.bits, 0, sizeof(c.bits));
    for (cover_mark& m : c.marks) m = cover_mark{};
    c.built = true;
    c.lists = lists;
  }
  for (int s = 0; s < SLOT_COUNT; ++s) {
    const cover_mark& was = c.marks[s];
    const cover_mark& now = marks_now[s];
    if (was == now) continue;
    if (was.kind != MARK_NONE)
      mark_apply(c, was, -1, was.kind == MARK_RADAR ? radar_bit : seen_bit);
    if (now.kind != MARK_NONE)
      mark_apply(c, now, +1, now.kind == MARK_RADAR ? radar_bit : seen_bit);
    c.marks[s] = now;
  }
  if (search_cover_verify) {
    static uint8_t plain[MAP_CELLS];
    std::memcpy(plain, search_map, sizeof(plain));
    cover_plain(side, plain);
    for (int i = 0; i < MAP_CELLS; ++i)
      if ((plain[i] & mask) != c.bits[i]) {
        ++search_cover_mismatches;
        break;
      }
  }
  const uint8_t keep = static_cast<uint8_t>(~mask);
  for (int i = 0; i < MAP_CELLS; ++i)
    search_map[i] = static_cast<uint8_t>((search_map[i] & keep) | c.bits[i]);
}

int16_t blink_on = 0;

// Callers pass 0 to stop the blinking and 20, 40 or 50 to start it.
void blink_set(int on) {
  blink_on = static_cast<int16_t>(on);
}

void search_map_update(int side) {
  if (side == 0) {
    for (int s = 1; s <= SIDE_COUNT; ++s) search_map_build(s, night_flag);
    return;
  }
  search_map_build(side, night_flag);
}

}  // namespace vk
