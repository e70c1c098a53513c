// Automatic set-up of a side after a scenario map is loaded: factory production, aircraft
// purchase, the map's initial troops and the placing of ground positions.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int DEPLOY_COUNT = 160;
constexpr int BASE_SPOT_COUNT = 100;

#pragma pack(push, 1)
struct deploy_rec {
  uint8_t type;  // aircraft type id; 0 = empty entry
  uint8_t side;  // 1-4
  uint8_t level;
  uint8_t unread3;
  uint8_t x;  // hex of the airport the troop starts at
  uint8_t y;
};

struct base_spot_rec {
  uint8_t side;
  uint8_t bclass;
  uint8_t x;
  uint8_t y;
};
#pragma pack(pop)

static_assert(sizeof(deploy_rec) == 6);
static_assert(offsetof(deploy_rec, type) == 0 && offsetof(deploy_rec, side) == 1);
static_assert(offsetof(deploy_rec, level) == 2 && offsetof(deploy_rec, x) == 4);
static_assert(offsetof(deploy_rec, y) == 5);
static_assert(sizeof(base_spot_rec) == 4);
static_assert(offsetof(base_spot_rec, bclass) == 1 && offsetof(base_spot_rec, x) == 2);
static_assert(offsetof(base_spot_rec, y) == 3);

extern deploy_rec deploy_table[DEPLOY_COUNT];
extern base_spot_rec base_spot_table[BASE_SPOT_COUNT];

// The last failure of the automatic set-up as its window showed it (empty after a success).
extern char auto_set_message[96];

// Step routines: 0, or -1 when a step failed (its message has been shown).
int16_t unit_auto_set();
int16_t store_unit_auto_set(int16_t side_index);
int16_t troop_auto_set(int16_t side_index);
// Places the side's unplaced positions; the number placed.
int base_auto_place(int side_index);
// 第N航空隊 into the 16-byte name.
void troop_name_make(char* name, int n);

// Marks (HEX_MARK) the hexes where a position of the side may stand.
void base_cells_mark(int side);

}  // namespace vk
