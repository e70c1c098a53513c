// Cover of each side: what its troops, bases and buildings see around them.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "engine/vector_clones.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/slot_ends.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

const uint8_t side_bit_seen[5] = {0, 0x01, 0x02, 0x04, 0x08};
const uint8_t side_bit_radar[5] = {0, 0x10, 0x20, 0x40, 0x80};
const uint8_t side_bit_both[5] = {0, 0x11, 0x22, 0x44, 0x88};

bool search_cover_verify = false;
int search_cover_mismatches = 0;
// The check is in every build; only where it starts differs (search.h).
#ifdef NDEBUG
cover_check search_cover_check = cover_check::never;
#else
cover_check search_cover_check = cover_check::half_day;
#endif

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
enum : uint32_t { MARK_NONE = 0, MARK_SEEN = 1, MARK_RADAR = 2 };

// A mark in one word: x, y and radius in its low three bytes, its kind in the top one; the
// word of no mark is 0.
using cover_mark = uint32_t;

cover_mark mark_make(int x, int y, int r, uint32_t kind) {
  return static_cast<uint32_t>(x & 0xff) | static_cast<uint32_t>(y & 0xff) << 8 |
         static_cast<uint32_t>(r & 0xff) << 16 | kind << 24;
}
uint32_t mark_kind(cover_mark m) {
  return m >> 24;
}

struct side_cover {
  bool built;
  bool lists;     // whether the ring lists were there, which decides the hexes of every mark
  int towns_end;  // building slots the last build went through (up to the first empty record)
  // The call of game_loop whose build last wrote these bits into search_map whole or flip by
  // flip (0: a build outside game_loop). Nothing but the builds writes search_map while
  // game_loop runs, so a later build in the same call finds the side's bits there still and
  // flips only those that change; any other call, or a build outside one, writes them whole.
  unsigned map_call;
  // The call whose build last went through the buildings. Within one call only town_destroy
  // changes a building's code or owner, and it clears this, as does a change of the night (their
  // sight's radius); so a later build in the same call finds their marks laid.
  unsigned towns_call;
  // The bytes each troop's marks were last made from: its first eight but the icon and the seen
  // mask (side, aircraft, band, hex, radar). A troop whose bytes are as they were keeps its
  // marks, unmade. 0: none, as no troop with marks has side 0.
  uint64_t troop_inputs[TROOP_COUNT];
  // The night the kept marks above were made by.
  bool marks_night;
  // One past the last troop and base holding a mark: a build goes at least that far, to take
  // back the marks of objects that have left the used part of their table.
  int troops_marked_end, bases_marked_end;
  alignas(8) cover_mark marks[SLOT_COUNT];
  uint16_t count[2][MAP_CELLS];  // marks covering each hex: [0] sight, [1] radar
  uint8_t bits[MAP_CELLS];       // the side's bits of search_map that the counts give
};
side_cover covers[SIDE_COUNT];
// The sides whose next build search_cover_check asks to be held against the plain cover (bit
// side - 1).
uint8_t cover_checks_due = 0;

// Adds delta (+1 or -1) to the counts of hexes from..to of row hy, keeping the bits of the
// hexes whose count leaves or reaches 0, in search_map too. The flip there is all a build needs
// when search_map holds the side's bits already; otherwise the build writes them whole after,
// which makes the flip there of no account.
void row_apply(side_cover& c, uint16_t* count, int hy, int from, int to, int delta, uint8_t bit) {
  for (int i = map_index(from, hy), end = map_index(to, hy); i <= end; ++i) {
    if (delta > 0 ? count[i]++ == 0 : --count[i] == 0) {
      c.bits[i] ^= bit;
      search_map[i] ^= bit;
    }
  }
}

// Lays down (+1) or takes back (-1) one mark.
void mark_apply(side_cover& c, cover_mark m, int delta, uint8_t bit) {
  uint16_t* count = c.count[mark_kind(m) == MARK_RADAR];
  const int x = static_cast<int8_t>(m & 0xff), y = static_cast<int8_t>((m >> 8) & 0xff);
  hex_disc_rows(x, y, static_cast<int8_t>((m >> 16) & 0xff),
                [&](int hy, int from, int to) { row_apply(c, count, hy, from, to, delta, bit); });
}

// One run of a row of hexes, from..to (none when from > to).
struct hex_run {
  int from, to;
};

// Adds delta to the counts of the hexes of run r of row hy outside run cut, keeping their bits.
void run_outside_apply(side_cover& c, uint16_t* count, int hy, hex_run r, hex_run cut, int delta,
                       uint8_t bit) {
  const auto apply = [&](int from, int to) { row_apply(c, count, hy, from, to, delta, bit); };
  if (r.from > r.to) return;
  if (cut.from > cut.to) {
    apply(r.from, r.to);
    return;
  }
  apply(r.from, std::min(r.to, cut.from - 1));
  apply(std::max(r.from, cut.to + 1), r.to);
}

// A mark of one kind and radius moved from was to now (mostly a hex). Taking it back and laying
// it down again changes only the counts of the hexes it leaves and of those it reaches, and the
// counts decide the bits; so only those are walked, row by row.
void mark_move(side_cover& c, cover_mark was, cover_mark now, uint8_t bit) {
  uint16_t* count = c.count[mark_kind(was) == MARK_RADAR];
  // The rows either disc may reach, every run empty until the walks fill them.
  const int r = static_cast<int8_t>((was >> 16) & 0xff);
  const int y0 = static_cast<int8_t>((was >> 8) & 0xff),
            y1 = static_cast<int8_t>((now >> 8) & 0xff);
  const int top = std::max(0, std::min(y0, y1) - r),
            bottom = std::min(MAP_H - 1, std::max(y0, y1) + r);
  hex_run old_runs[MAP_H], new_runs[MAP_H];
  for (int hy = top; hy <= bottom; ++hy) old_runs[hy] = new_runs[hy] = {1, 0};
  const auto runs_of = [&](cover_mark m, hex_run* runs) {
    const int x = static_cast<int8_t>(m & 0xff), y = static_cast<int8_t>((m >> 8) & 0xff);
    hex_disc_rows(x, y, r, [&](int hy, int from, int to) { runs[hy] = {from, to}; });
  };
  runs_of(was, old_runs);
  runs_of(now, new_runs);
  for (int hy = top; hy <= bottom; ++hy) {
    run_outside_apply(c, count, hy, old_runs[hy], new_runs[hy], -1, bit);
    run_outside_apply(c, count, hy, new_runs[hy], old_runs[hy], +1, bit);
  }
}

// Whether now is mark was somewhere else, the same kind and radius, and wide enough that
// walking what changed is shorter than walking both discs (a sight of a hex or two is not).
bool mark_moved(cover_mark was, cover_mark now) {
  return was != MARK_NONE && now != MARK_NONE && (was >> 16) == (now >> 16) &&
         ((was >> 16) & 0xff) >= 2;
}

// The bytes of troop t that its marks are made from.
uint64_t troop_inputs_of(const troop_rec& t) {
  static_assert(offsetof(troop_rec, icon) == 2 && offsetof(troop_rec, seen) == 7);
  uint64_t word;
  std::memcpy(&word, &t, sizeof(word));
  return word & ~(0xffull << 16 | 0xffull << 56);
}

// How many aircraft or launchers an object has: none means it sees nothing.
int aircraft(const troop_rec& t) {
  return t.planes;
}
int aircraft(const base_rec& b) {
  return b.count;
}

// One side's build: the marks of every slot as they are now against those of the last build.
struct cover_build {
  side_cover& c;
  int night;
  uint8_t seen_bit, radar_bit;

  void slot_set(int s, cover_mark now) {
    const cover_mark was = c.marks[s];
    if (was == now) return;
    if (mark_moved(was, now)) {
      mark_move(c, was, now, mark_kind(was) == MARK_RADAR ? radar_bit : seen_bit);
      c.marks[s] = now;
      return;
    }
    if (was != MARK_NONE)
      mark_apply(c, was, -1, mark_kind(was) == MARK_RADAR ? radar_bit : seen_bit);
    if (now != MARK_NONE)
      mark_apply(c, now, +1, mark_kind(now) == MARK_RADAR ? radar_bit : seen_bit);
    c.marks[s] = now;
  }
  // The marks of the first `end` objects of a troop or base table, whose slots start at
  // `first_slot`: one past the last object left holding a mark.
  template <typename Rec>
  int table_set(const Rec* table, int end, int first_slot, int side) {
    int marked_end = 0;
    for (int i = 0; i < end; ++i) {
      const Rec& r = table[i];
      const int s = first_slot + 2 * i;
      const bool on = r.side == side && r.alt != 0 && aircraft(r) != 0;
      if (!on && object_unmarked(s)) continue;
      if constexpr (std::is_same_v<Rec, troop_rec>) {
        const uint64_t in = troop_inputs_of(r);
        if (!on || c.troop_inputs[i] != in) {
          object_set(s, on, r.x, r.y, r.radar);
          c.troop_inputs[i] = on ? in : 0;
        }
      } else {
        object_set(s, on, r.x, r.y, r.radar);
      }
      if (!object_unmarked(s)) marked_end = i + 1;
    }
    return marked_end;
  }
  // Whether object slot s (even) holds no mark: its sight and radar marks read as one word.
  bool object_unmarked(int s) const {
    uint64_t pair;
    std::memcpy(&pair, &c.marks[s], sizeof(pair));
    return pair == 0;
  }
  // Sight and, when it has one, radar of one object on a hex (none off the map), or nothing.
  // Most objects are another side's or on the ground, and were so at the last build: the caller
  // passes over those, that have no mark to take back.
  void object_set(int s, bool on, int x, int y, int radar) {
    cover_mark sight = MARK_NONE, far = MARK_NONE;
    if (on && hex_on_map(x, y)) {
      sight = mark_make(x, y, night ? 0 : 1, MARK_SEEN);
      if (radar != 0)
        far = mark_make(x, y, radar < RADAR_RADIUS_MAX ? radar : RADAR_RADIUS_MAX, MARK_RADAR);
    }
    slot_set(s, sight);
    slot_set(s + 1, far);
  }
};

// The cover as the plain build makes it: the side's bits cleared, then every object's sight and
// radar walked over the ring lists.
void cover_plain(int side, int night, uint8_t* map) {
  const uint8_t seen_bit = side_bit_seen[side], radar_bit = side_bit_radar[side];
  const uint8_t keep = static_cast<uint8_t>(~(seen_bit | radar_bit));
  for (int i = 0; i < MAP_CELLS; ++i) map[i] &= keep;
  const auto spread = [&](int x, int y, int radar) {
    if (!hex_on_map(x, y)) return;
    hex_ring_walk(x, y, night ? 0 : 1, [&](int hx, int hy) { map[map_index(hx, hy)] |= seen_bit; });
    if (radar != 0)
      hex_ring_walk(x, y, radar < RADAR_RADIUS_MAX ? radar : RADAR_RADIUS_MAX,
                    [&](int hx, int hy) { map[map_index(hx, hy)] |= radar_bit; });
  };
  for (const troop_rec& t : troop_table)
    if (t.side == side && t.alt != 0 && t.planes != 0) spread(t.x, t.y, t.radar);
  for (const base_rec& b : base_table)
    if (b.side == side && b.alt != 0 && b.count != 0) spread(b.x, b.y, b.radar);
  for (const town_rec& t : town_table) {
    if (t.code == 0) break;
    // A building of an eliminated side carries TOWN_OUT and so never equals the side.
    if (t.code >= TOWN_CODE_OWNED && t.owner == side) spread(t.x, t.y, 0);
  }
}

// The side's bits of every hex of map replaced by bits, the other sides' kept (wider vector
// units where the processor has them).
VK_VECTOR_CLONES
void side_bits_write(uint8_t* __restrict map, const uint8_t* __restrict bits, uint8_t mask) {
  const uint8_t keep = static_cast<uint8_t>(~mask);
  for (int i = 0; i < MAP_CELLS; ++i) map[i] = static_cast<uint8_t>((map[i] & keep) | bits[i]);
}

// The marks of the buildings. They end at the first empty record; those the last build went
// through beyond it lose their marks.
void towns_set(cover_build& b, int side) {
  side_cover& c = b.c;
  int towns_end = 0;
  for (; towns_end < TOWN_COUNT; ++towns_end) {
    const town_rec& t = town_table[towns_end];
    if (t.code == 0) break;
    // A building of an eliminated side carries TOWN_OUT and so never equals the side.
    const bool on = t.code >= TOWN_CODE_OWNED && t.owner == side;
    if (!on && c.marks[SLOT_TOWNS + towns_end] == MARK_NONE) continue;
    b.slot_set(SLOT_TOWNS + towns_end, on && hex_on_map(t.x, t.y)
                                           ? mark_make(t.x, t.y, b.night ? 0 : 1, MARK_SEEN)
                                           : MARK_NONE);
  }
  for (int i = towns_end; i < c.towns_end; ++i) b.slot_set(SLOT_TOWNS + i, MARK_NONE);
  c.towns_end = towns_end;
}

// The kept cover of the side, as search_map_build has just written it, against the plain build
// from the same tables: the first hex whose bits differ, or -1.
int cover_difference(int side, int night, uint8_t mask, const side_cover& c) {
  static uint8_t plain[MAP_CELLS];
  std::memcpy(plain, search_map, sizeof(plain));
  cover_plain(side, night, plain);
  for (int i = 0; i < MAP_CELLS; ++i)
    if ((plain[i] & mask) != c.bits[i] || (search_map[i] & mask) != c.bits[i]) return i;
  return -1;
}

// A kept cover that is not the plain one is a fault of the shortcuts, and every later detection
// would build on it: the program stops at once.
[[noreturn]] void cover_fault(int side, int hex) {
  std::fprintf(stderr, "search cover of side %d kept wrong at hex %d,%d\n", side, hex % MAP_W,
               hex / MAP_W);
  std::abort();
}

}  // namespace

bool search_cover_full = false;

void search_cover_check_due() {
  cover_checks_due = (1u << SIDE_COUNT) - 1;
}

void search_map_build(int side, int night) {
  if (side < 1 || side > SIDE_COUNT) return;
  const uint8_t seen_bit = side_bit_seen[side], radar_bit = side_bit_radar[side];
  const uint8_t mask = static_cast<uint8_t>(seen_bit | radar_bit);
  side_cover& c = covers[side - 1];
  const bool lists = hr_pairs_within(1) != 0;
  if (!c.built || c.lists != lists) {
    std::memset(c.count, 0, sizeof(c.count));
    std::memset(c.bits, 0, sizeof(c.bits));
    for (cover_mark& m : c.marks) m = MARK_NONE;
    c.built = true;
    c.lists = lists;
    c.towns_end = 0;
    c.troops_marked_end = c.bases_marked_end = 0;
    c.map_call = c.towns_call = 0;
    std::memset(c.troop_inputs, 0, sizeof(c.troop_inputs));
  }
  // Marks made by another night are not this night's.
  if (c.marks_night != (night != 0)) {
    std::memset(c.troop_inputs, 0, sizeof(c.troop_inputs));
    c.towns_call = 0;
    c.marks_night = night != 0;
  }
  // The number of this call of game_loop, or 0 outside one: no build outside matches another.
  const unsigned call = slot_ends_live && !search_cover_full ? loop_calls : 0;
  cover_build b{c, night, seen_bit, radar_bit};
  c.troops_marked_end =
      b.table_set(troop_table, std::max(troops_end(), c.troops_marked_end), SLOT_TROOPS, side);
  c.bases_marked_end =
      b.table_set(base_table, std::max(bases_end(), c.bases_marked_end), SLOT_BASES, side);
  if (call == 0 || c.towns_call != call) towns_set(b, side);
  c.towns_call = call;
  if (call == 0 || c.map_call != call) side_bits_write(search_map, c.bits, mask);
  c.map_call = call;
  if (search_cover_verify && cover_difference(side, night, mask, c) >= 0) ++search_cover_mismatches;
  const uint8_t due = static_cast<uint8_t>(1u << (side - 1));
  if (search_cover_check == cover_check::every_build ||
      (search_cover_check == cover_check::half_day && (cover_checks_due & due))) {
    cover_checks_due = static_cast<uint8_t>(cover_checks_due & ~due);
    const int hex = cover_difference(side, night, mask, c);
    if (hex >= 0) cover_fault(side, hex);
  }
}

void search_towns_changed() {
  for (side_cover& c : covers) c.towns_call = 0;
}

int16_t blink_on = 0;

// Callers pass 0 to stop the blinking and 20, 40 or 50 to start it.
void blink_set(blink_switch on) {
  blink_on = on;
}

void search_map_update(int side) {
  if (side == 0) {
    for (int s = 1; s <= SIDE_COUNT; ++s) search_map_build(s, night_flag);
    return;
  }
  search_map_build(side, night_flag);
}

}  // namespace vk
