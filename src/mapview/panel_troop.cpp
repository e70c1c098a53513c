// The troop panel: 26 fields describing cur_troop in the left column while its command window
// is open, and the small target references it shows.
#include <algorithm>
#include <iterator>

#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "mapview/map_nav.h"
#include "mapview/map_view.h"
#include "mapview/panel.h"
#include "toolkit/emblem.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

// Draws the troop panel from cur_troop, the copy that troop_panel_draw loads by index and
// troop_panel_close stores back before setting cur_troop_index to -1. The panel has 26 fields,
// each with a layout record in troop_panel_layout and a drawer at the same index in field_drawers.
// troop_panel_field_draw clears one field's box and calls its drawer, so any field can be redrawn
// alone once cur_troop is loaded. troop_panel_items_set registers every field box as a window item
// at window_base plus the field index. target_ref_draw draws a target's tile or icon followed by
// its hex coordinates.
const panel_field_rec troop_panel_layout[TROOP_PANEL_FIELDS] = {
    {2, 18, 1, 3},   {2, 18, 5, 2},    {2, 18, 8, 2},    {22, 18, 1, 14},  {42, 18, 1, 10},
    {2, 18, 11, 4},  {62, 18, 1, 14},  {82, 18, 1, 9},   {82, 18, 11, 4},  {102, 18, 1, 4},
    {102, 18, 6, 4}, {102, 18, 11, 4}, {122, 18, 1, 14}, {142, 18, 1, 14}, {162, 18, 1, 7},
    {162, 18, 9, 6}, {190, 8, 1, 14},  {200, 8, 2, 12},  {210, 17, 1, 3},  {210, 17, 5, 6},
    {229, 10, 1, 6}, {229, 10, 9, 6},  {241, 10, 1, 6},  {241, 10, 9, 6},  {42, 18, 13, 2},
    {210, 17, 12, 3}};

namespace {

// Indexed by t.alt. band_field draws nothing outside 0 to ALT_HIGH, so ALT_HIGH must not exceed 4
// for this five-entry table.
const char* const band_chars[5] = {"無", "地", "低", "中", "高"};
// The standing order's letter by bits 6-7; "!" marks an order of neither half day.
const char* const order_marks[4] = {"!", "D", "N", "A"};

constexpr int FIELD_COLOUR = COLOUR_WHITE;

// The text just drawn, inverted on the work page: the lit look of the field.
void text_done() {
  text_last_invert();
}

// Counts planes with hp above zero but below hp_max, so lost planes (hp 0) are not counted. For
// example, hp {10, 0, 7} with hp_max 10 gives 1. The loop stops at TROOP_PLANES_MAX even if
// planes_max is larger.
int troop_damaged(const troop_rec& t) {
  const int n = std::min<int>(t.planes_max, TROOP_PLANES_MAX);
  int count = 0;
  for (int i = 0; i < n; ++i) count += (t.hp[i] != 0 && t.hp[i] < t.hp_max) ? 1 : 0;
  return count;
}

// Combined inner and drop-tank fuel as a percentage of combined capacity, truncated, or 0 when
// there is no capacity. For example, fuel 300 and tank 100 against 400 + 200 gives 400 * 100 / 600
// = 66.
int fuel_percent(const troop_rec& t) {
  const int cap = t.fuel_max + t.tank_max;
  if (cap == 0) return 0;
  return (t.fuel + t.tank_fuel) * 100 / cap;
}

bool on_ground(const troop_rec& t) {
  return t.alt == ALT_NONE;
}

// A return threshold as "無視", "自動" or the percentage left before the troop turns home.
void threshold_draw(int col, int y, int threshold, bool below, int below_colour, bool automatic) {
  if (threshold == RETURN_IGNORE) {
    text_put(col, y, "無視", 0, FIELD_COLOUR);
  } else if (automatic && threshold == FUEL_RETURN_AUTO) {
    text_put(col, y, "自動", 0, FIELD_COLOUR);
  } else {
    // Shows the share left at the threshold, not the threshold itself: a threshold of 30 draws
    // 70%, in below_colour once the troop has fallen under it.
    template_draw(col, y, "000%", 0, below ? below_colour : FIELD_COLOUR, 100 - threshold, 0, 0, 0);
  }
  text_done();
}

// Where a field is drawn: its index, text column and row, width in columns and top line.
struct field_at {
  // top is the first pixel line of the field box, and y is one line below it, as
  // troop_panel_field_draw builds them.
  int k, col, y, w, top;
};

void emblem_field(const troop_rec& t, const field_at& at) {
  // Sides run from 1 to SIDE_COUNT and map to side_table[side - 1]; side 0 or a larger value draws
  // no emblem.
  if (t.side >= 1 && t.side <= SIDE_COUNT) emblem_draw(at.col, at.y, side_table[t.side - 1].nation);
}

void icon_field(const troop_rec& t, const field_at& at) {
  if (t.side != 0) icon_draw(at.col, at.y, t.icon, t.side & 7);
}

void band_field(const troop_rec& t, const field_at& at) {
  if (t.alt >= 0 && t.alt <= ALT_HIGH) {
    text_put(at.col, at.y, band_chars[t.alt], 0, FIELD_COLOUR);
    text_done();
  }
}

void type_field(const troop_rec& t, const field_at& at) {
  text_field_put(at.col, at.y, t.type_name, sizeof(t.type_name), at.w, 0, FIELD_COLOUR);
  text_done();
}

void planes_field(const troop_rec& t, const field_at& at) {
  if (t.planes == 0) {
    text_put(at.col + 3, at.y, "全滅", 0, 10);
  } else {
    template_draw(at.col, at.y, "00機(00機)", 0, FIELD_COLOUR, t.planes, troop_damaged(t), 0, 0);
  }
  text_done();
}

void level_field(const troop_rec& t, const field_at& at) {
  // Negative levels are clamped to 0 before the unsigned cast, so they cannot wrap to a large
  // number.
  num_draw_wide(at.col, at.y, static_cast<uint16_t>(std::max<int>(t.level, 0)), 2, 0, FIELD_COLOUR);
  text_done();
}

void name_field(const troop_rec& t, const field_at& at) {
  text_field_put(at.col, at.y, t.name, sizeof(t.name), at.w, 0, FIELD_COLOUR);
  text_done();
}

void mission_field(const troop_rec& t, const field_at& at) {
  // Bits 6 and up of the order pick the mark; an order of 0 draws none.
  if (t.order != 0) text_put(at.col, at.y, order_marks[t.order >> 6], 0, 14);
  if (mission_known(mission_of(t))) {
    text_put_centred(at.col + 1, at.y, mission_info(mission_of(t)).name, 8, 0, FIELD_COLOUR);
  }
  text_done();
}

void mission_state_field(const troop_rec& t, const field_at& at) {
  // State 0 has no name: the field stays empty.
  if (t.mission_state >= 1 && t.mission_state <= MSTATE_ALERT) {
    text_put(at.col, at.y, mission_state_names[t.mission_state], 0, 14);
    text_done();
  }
}

void damage_return_field(const troop_rec& t, const field_at& at) {
  // Drawn in colour 10 once the troop's condition is below its return threshold.
  threshold_draw(at.col, at.y, t.damage_return, troop_condition(t) < t.damage_return, 10, false);
}

void fuel_return_field(const troop_rec& t, const field_at& at) {
  // Only the fuel threshold can show the automatic setting. It turns colour 14 when fuel_percent
  // is below the threshold.
  threshold_draw(at.col, at.y, t.fuel_return, fuel_percent(t) < t.fuel_return, 14, true);
}

void radius_field(const troop_rec& t, const field_at& at) {
  if (t.radius == 0) {
    text_put(at.col, at.y, "指示", 0, FIELD_COLOUR);
  } else {
    num_draw_wide(at.col, at.y, t.radius, 2, 0, FIELD_COLOUR);
  }
  text_done();
}

void target_field(const troop_rec& t, const field_at& at) {
  // Without a target, the warning appears only for missions other than rest and intercept whose
  // state is still none; otherwise the field stays blank.
  if (t.target_kind != KIND_NONE) {
    target_ref_draw(at.col, at.y, t.target_kind, t.target_a, t.target_b);
  } else if (mission_of(t) != mission_kind::rest && mission_of(t) != mission_kind::intercept &&
             t.mission_state == MSTATE_NONE) {
    text_put_centred(at.col, at.y, "目標未設定", at.w, 0, FIELD_COLOUR);
    text_done();
  }
}

// On the ground: the take-off time of the troop's order; in the air: its phase and destination.
void take_off_field(const troop_rec& t, const field_at& at) {
  if (on_ground(t) && mission_of(t) != mission_kind::rest) {
    if (t.take_off_min == TAKE_OFF_NONE) {
      text_put_centred(at.col, at.y, "待機", at.w, 0, FIELD_COLOUR);
    } else {
      template_draw(at.col, at.y, "出撃 00:@@", 0, FIELD_COLOUR, t.take_off_hour, t.take_off_min, 0,
                    0);
    }
    text_done();
  } else if (t.dest_kind != KIND_NONE) {
    // The phase name is guarded against the six-entry phase_names table. The destination reference
    // starts four columns to the right.
    if (t.phase < 6) text_put(at.col, at.y, phase_names[t.phase], 0, FIELD_COLOUR);
    text_done();
    target_ref_draw(at.col + 4, at.y, t.dest_kind, t.dest_a, t.dest_b);
  }
}

void position_field(const troop_rec& t, const field_at& at) {
  if (t.x < 0 || t.y < 0) {
    text_put(at.col, at.y, "X--,Y--", 0, FIELD_COLOUR);
  } else {
    // Coordinates are shown one less than stored, so hex (1, 1) reads as 0, 0. A negative
    // coordinate shows dashes instead.
    template_draw(at.col, at.y, "X@@,Y@@", 0, FIELD_COLOUR, t.x - 1, t.y - 1, 0, 0);
  }
  text_done();
}

void flight_state_field(const troop_rec& t, const field_at& at) {
  // The clock's half of the day picks which order bit must be set. A grounded troop whose order
  // lacks that bit is resting, but servicing takes precedence.
  const bool night = night_of(map_hdr.hour) != 0;
  const uint8_t half = night ? ORDER_NIGHT : ORDER_DAY;
  if (t.service_wait != 0) {
    text_put(at.col, at.y, "整備中", 0, FIELD_COLOUR);
  } else if (on_ground(t) && t.order != 0 && !(t.order & half)) {
    text_put(at.col, at.y, "休息中", 0, FIELD_COLOUR);
  } else if (t.flight_state <= FLIGHT_GLIDE) {
    text_put(at.col, at.y, flight_state_names[t.flight_state], 0, FIELD_COLOUR);
  }
  text_done();
}

void speed_field(const troop_rec& t, const field_at& at) {
  const int row = at.top + 1;
  if (t.speed_mode == SPEED_CRUISE || t.speed_mode == SPEED_FULL) {
    const int speed = t.speed_mode == SPEED_FULL ? t.speed_full : t.speed_cruise;
    // The bar runs from pixel 8 for speed pixels, capped at 112, in colour 10 at full speed and 14
    // at cruise. The three ticks are drawn afterwards over the bar, so other modes show only the
    // ticks.
    box_fill_xy(8, row, 8 + std::min(speed, 112), row + 5, t.speed_mode == SPEED_FULL ? 10 : 14);
  }
  for (int x : {8, 58, 108}) line_draw(x, row, x, row + 6, 15);
}

void fuel_field(const troop_rec& t, const field_at& at) {
  const int row = at.top + 1;
  const int cap = t.fuel_max + t.tank_max;
  if (cap > 0) {
    // Both parts share one 96-pixel scale over the total capacity. For example, fuel 300 and tank
    // 100 of 600 give inner 48 (pixels 16 to 63) and tank 16 (64 to 79). The caps keep an overfull
    // troop inside the bar.
    const int inner = std::min(t.fuel * 96 / cap, 96);
    const int tank = std::min(t.tank_fuel * 96 / cap, 96 - inner);
    if (inner > 0) box_fill_xy(16, row, 16 + inner - 1, row + 5, 14);
    if (tank > 0) box_fill_xy(16 + inner, row, 16 + inner + tank - 1, row + 5, 12);
  }
}

void tank_field(const troop_rec& t, const field_at& at) {
  // Picture offset 0 means no drop tanks, 1 means empty tanks, and 2 means tanks holding fuel.
  sprite_col_put(at.col, at.top + 2,
                 PICTURE_DROP_TANKS + (t.tank_max == 0    ? 0
                                       : t.tank_fuel == 0 ? 1
                                                          : 2));
}

void range_field(const troop_rec& t, const field_at& at) {
  // Capped at 999 so the value fits three columns.
  num_draw_wide(at.col, at.y, static_cast<uint16_t>(std::min<int>(t.range, 999)), 3, 0,
                FIELD_COLOUR);
  text_done();
}

void weapon_field(const troop_rec& t, const field_at& at) {
  // The four weapon entries of field_drawers share this drawer; the weapon slot comes from the
  // field's index.
  const int m = at.k - TROOP_FIELD_WEAPON_FIRST;
  sprite_col_put(at.col, at.top, PICTURE_WEAPON_CLASS + t.wclass[m]);
  // The 8 x 8 glyphs take their ink from the colour given; the field's ground is black.
  number8_print(at.col * 8 + 32, at.y, t.ammo[m], 2, FIELD_COLOUR);
}

void fatigue_field(const troop_rec& t, const field_at& at) {
  // Colour 10 at FATIGUE_LIMIT or above and 14 from 30. For example, fatigue 45 draws a 4 in
  // colour 14.
  const int colour = t.fatigue >= FATIGUE_LIMIT ? 10 : t.fatigue >= 30 ? 14 : FIELD_COLOUR;
  // One digit: a fatigue of 100 or more shows 9, not its last digit.
  num_draw_wide(at.col, at.y, static_cast<uint16_t>(std::min(t.fatigue / 10, 9)), 1, 0, colour);
  text_done();
}

void plan_fuel_field(const troop_rec& t, const field_at& at) {
  if (t.plan_fuel == PLAN_FUEL_SHORT) {
    text_put(at.col, at.y, "OVR", 0, 10);
  } else {
    // Right-aligned in three columns, turning colour 10 from 100 upward.
    num_draw_right(at.col, at.y, t.plan_fuel, 3, 0, t.plan_fuel < 100 ? FIELD_COLOUR : 10);
  }
  text_done();
}

using field_draw_fn = void (*)(const troop_rec&, const field_at&);

// The drawer of each field, in the order of troop_panel_field.
const field_draw_fn field_drawers[] = {
    emblem_field,       icon_field,   band_field,    type_field,          planes_field,
    level_field,        name_field,   mission_field, mission_state_field, damage_return_field,
    fuel_return_field,  radius_field, target_field,  take_off_field,      position_field,
    flight_state_field, speed_field,  fuel_field,    tank_field,          range_field,
    weapon_field,       weapon_field, weapon_field,  weapon_field,        fatigue_field,
    plan_fuel_field,
};
// Keeps the drawer table the same length as the layout, since both are indexed by field.
static_assert(std::size(field_drawers) == TROOP_PANEL_FIELDS);

}  // namespace

void target_ref_draw(int col, int y, int kind, int a, int b) {
  if (kind == KIND_NONE) return;
  // A point takes (a, b) as its hex, and a town takes b as its town_table index. A town index out
  // of range gives -1, which fails hex_on_map and draws tile code 0. Only the low six bits of the
  // terrain pick the tile.
  if (kind == KIND_POINT || kind == KIND_TOWN) {
    int hx = a, hy = b;
    if (kind == KIND_TOWN) {
      hx = b >= 0 && b < TOWN_COUNT ? town_table[b].x : -1;
      hy = b >= 0 && b < TOWN_COUNT ? town_table[b].y : -1;
    }
    const int code = hex_on_map(hx, hy) ? terrain_map[map_index(hx, hy)] & 0x3f : 0;
    tile_icon_draw(col, y + 2, code);
    tile_icon_show();
    // The outline is drawn and at once redrawn inverted, so the tile sits in a black frame.
    rect_draw(col * 8 - 1, y + 1, col * 8 + 16, y + 14, 15);
    rect_redraw_inverse();
  } else if (b >= 0) {
    int icon = 0, side = 0;
    // An index past its table, or any other kind, leaves icon 0 and side 0.
    if (kind == KIND_BASE && b < BASE_COUNT) {
      icon = base_table[b].icon;
      side = base_table[b].side;
    } else if (kind == KIND_MISSILE && b < MISSILE_COUNT) {
      icon = missile_table[b].icon;
      side = missile_table[b].side;
    } else if ((kind == KIND_TROOP || kind == KIND_UFO) && b < TROOP_COUNT) {
      const troop_rec& t = troop_table[b];
      // A troop or contact shows its true icon only when search is off, the player has seen it, or
      // it shares cur_troop's side; otherwise a blank icon is drawn.
      const bool known = (opt_block.map_options & MAP_SEARCH_OFF) || (t.seen & player_mask_seen) ||
                         t.side == cur_troop.side;
      icon = known ? t.icon : 0;
      side = known ? t.side : 0;
    }
    icon_draw(col, y, icon, side & 7);
    icon_last_invert();
  }
  int hx = a, hy = b;
  // target_pos_get resolves the reference to a hex, starting from (a, b). A negative result or an
  // off-map hex shows dashes.
  if (target_pos_get(kind, &hx, &hy) >= 0 && hex_on_map(hx, hy)) {
    // Unlike the troop's own position, a reference's hex is space-padded.
    template_draw(col + 3, y, "X00,Y00", 0, FIELD_COLOUR, hx - 1, hy - 1, 0, 0);
  } else {
    text_put(col + 3, y, "X--,Y--", 0, FIELD_COLOUR);
  }
  text_done();
}

void troop_panel_field_draw(int k) {
  // Indexes outside the layout are ignored.
  if (k < 0 || k >= TROOP_PANEL_FIELDS) return;
  const panel_field_rec& f = troop_panel_layout[k];
  const field_at at{k, f.col, f.y + PANEL_TOP + 1, f.w, f.y + PANEL_TOP};
  // The box reaches two pixels left of the field and one past its right edge. It is cleared and
  // then inverted, so each redraw starts from an empty field.
  box_fill_xy(f.col * 8 - 2, at.top, (f.col + f.w) * 8 + 1, f.y + f.h + PANEL_TOP - 1, 0);
  box_last_invert();
  // Drawers read cur_troop, so cur_troop_load must already have run.
  field_drawers[k](cur_troop, at);
}

void troop_panel_items_set() {
  // Opens a new window level for the field items. Each field's rectangle becomes item window_base
  // + k, with RECT_NO_HILITE added to its left edge.
  window_level_push();
  for (int k = 0; k < TROOP_PANEL_FIELDS; ++k) {
    const panel_field_rec& f = troop_panel_layout[k];
    window_rect_set(window_base + k, (f.col * 8 - 1) + RECT_NO_HILITE, f.y + PANEL_TOP + 1,
                    (f.col + f.w) * 8, f.y + f.h + PANEL_TOP - 2);
  }
}

void troop_panel_draw(int index) {
  // Loaded first because every field drawer reads cur_troop.
  cur_troop_load(index);
  box_fill_xy(0, PANEL_TOP, 126, 399, 5);
  for (int k = 0; k < TROOP_PANEL_FIELDS; ++k) troop_panel_field_draw(k);
  // Black: grey ink would hardly show on the panel's teal ground.
  text8_print(44, 329, "SPEED", 0);
  char8_print(4, 347, 'E', 10);
  char8_print(117, 347, 'F', 15);
  if (opt_block.view_flags & VIEW_ALL_PLANS) {
    // The plans of every troop give way to this troop's own.
    hex_marks_clear();
    blink_set(BLINK_OFF);
    main_map_draw();
  }
}

void troop_panel_close() {
  // Stored before the index is reset to -1, which marks that no troop panel is open.
  cur_troop_store();
  status_panel_draw();
  cur_troop_index = -1;
  if (opt_block.view_flags & VIEW_ALL_PLANS) {
    // Restores the airport marks and plan blinking that troop_panel_draw cleared, then redraws the
    // map.
    airport_marks_set();
    blink_set(BLINK_PLANS);
    main_map_draw();
  }
}

}  // namespace vk
