// The target of a troop's mission picked on the map: the prompt box, the marks of the airports
// with room for a redeployment, the test each mission makes of the object picked, and the
// escort's choice of its bomber and their rendezvous.
#include <cstring>

#include "engine/gamelib.h"
#include "engine/step.h"
#include "mapview/map_view.h"
#include "screens/object_windows.h"
#include "screens/orders.h"
#include "toolkit/popup.h"
#include "toolkit/text_draw.h"
#include "toolkit/window_table.h"
#include "world/base.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/search.h"
#include "world/town.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Building codes from here on carry an owner side.
constexpr int OWNED_CODE = 32;

bool friendly(int side, int other) {
  return other == side ||
         (side >= 1 && side <= SIDE_COUNT && other != 0 && other == side_table[side - 1].ally);
}

void marks_redraw() {
  if (!(opt_block.view_flags & VIEW_LINE_MAP)) map_pane_redraw();
  if (!(opt_block.view_flags & VIEW_DETAIL)) sub_map_draw();
}

// Free places of each own airport after the troops already ordered there.
void airport_room(int side, int room[TOWN_COUNT]) {
  for (int i = 0; i < TOWN_COUNT; ++i) {
    room[i] = 0;
    const town_rec& a = town_table[i];
    if (a.code == 0) break;
    if (town_kind(a.code) != TOWN_AIRPORT || town_code_owner(a.code) != side) continue;
    for (uint8_t s : a.slots)
      if (s == 0) ++room[i];
  }
  for (const troop_rec& t : troop_table)
    if (t.side == side && t.planes > 0 && mission_of(t) == mission_kind::transfer &&
        t.target_kind == KIND_TOWN && room[t.target_b] > 0)  // a byte index: always in the table
      --room[t.target_b];
}

}  // namespace

int airports_free_mark() {
  int room[TOWN_COUNT];
  airport_room(cur_troop.side, room);
  int n = 0;
  for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i) {
    if (room[i] <= 0) continue;
    const town_rec& a = town_table[i];
    if (hex_on_map(a.x, a.y)) hex_flags[map_index(a.x, a.y)] |= HEX_MARK;
    ++n;
  }
  return n;
}

void pick_marks_clear() {
  hex_marks_clear();
  marks_redraw();
}

void pick_prompt_open(const char* word) {
  window_save_under(0, 200, 16, 76);
  frame_draw(0, 200, 14, 53, 1);
  text_put(2, 206, word, TEXT_MENU, 15);
  text_put(3, 225, "を指示して", TEXT_MENU, 15);
  text_put(4, 244, "ください", TEXT_MENU, 15);
}

void pick_prompt_close() {
  popup_restore();
}

namespace {

enum : int {
  CTP_START,
  CTP_PROMPT,
  CTP_PICK,
  CTP_RDV_PROMPT,
  CTP_RDV_PICK,
  CTP_MESSAGE,
};

// The target pick's own state, set when it starts.
struct target_pick_screen {
  int state = CTP_START;
  int next = CTP_START;
  int16_t end = -2;  // the result once a message closes; -2 goes on to next
  const char* text = "";
  int kind = 0, a = 0, b = 0;
  // The troop as it was when the pick began: a pick let go puts it back, so that an escort
  // whose bomber was being changed keeps its old bomber, rendezvous and take-off.
  troop_rec before{};
};
target_pick_screen ctp{};

// Puts the troop back as it was; true when anything had changed (the route shown is then
// drawn again).
bool orders_restore() {
  const bool changed = std::memcmp(&cur_troop, &ctp.before, sizeof cur_troop) != 0;
  cur_troop = ctp.before;
  return changed;
}

struct pick_rule {
  int mask;
  const char* word;
};

pick_rule rule_of(mission_kind mission) {
  switch (mission) {
    case mission_kind::high_bomb:
    case mission_kind::bomb: return {PICK_TOWN, "爆撃建物"};
    case mission_kind::low_bomb: return {PICK_BASES, "攻撃陣地"};
    case mission_kind::escort: return {PICK_STATIONED, "護衛部隊"};
    case mission_kind::transfer: return {PICK_TOWN, "転属空港"};
    case mission_kind::rest:
    case mission_kind::intercept:
    case mission_kind::defend:
    case mission_kind::patrol:
    case mission_kind::feint: return {PICK_POINT, "座標"};
  }
  return {PICK_POINT, "座標"};
}

enum pick_verdict { PICK_OK, PICK_REFUSED, PICK_AGAIN };

pick_verdict pick_test(int kind, int a, int b) {
  const troop_rec& t = cur_troop;
  switch (mission_of(t)) {
    case mission_kind::high_bomb:
    case mission_kind::bomb: {
      if (kind != KIND_TOWN || b < 0 || b >= TOWN_COUNT) return PICK_REFUSED;
      const town_rec& w = town_table[b];
      const int owner = w.owner & 0x07;
      if ((w.owner & TOWN_OUT) || owner == 0 || (w.code & 0x3f) < OWNED_CODE ||
          friendly(t.side, owner))
        return PICK_REFUSED;
      return PICK_OK;
    }
    case mission_kind::low_bomb:
      if (kind != KIND_BASE || b < 0 || b >= BASE_COUNT) return PICK_REFUSED;
      return friendly(t.side, base_table[b].side) ? PICK_REFUSED : PICK_OK;
    case mission_kind::escort: {
      if (kind != KIND_TROOP || b < 0 || b >= TROOP_COUNT || b == cur_troop_index)
        return PICK_REFUSED;
      const troop_rec& bomber = troop_table[b];
      if (!(bomber.roles & (ROLE_BOMB | ROLE_HIGH_BOMB)) || bomber.side != t.side)
        return PICK_REFUSED;
      return PICK_OK;
    }
    case mission_kind::transfer: {
      if (kind != KIND_TOWN || b < 0 || b >= TOWN_COUNT) return PICK_REFUSED;
      const town_rec& w = town_table[b];
      if ((w.code & 0x3f) < OWNED_CODE) return PICK_AGAIN;
      if (town_kind(w.code) != TOWN_AIRPORT || town_code_owner(w.code) != t.side ||
          !hex_on_map(w.x, w.y) || !(hex_flags[map_index(w.x, w.y)] & HEX_MARK))
        return PICK_REFUSED;
      for (uint8_t s : w.slots)
        if (s == 0) return PICK_OK;
      return PICK_REFUSED;
    }
    case mission_kind::rest:
    case mission_kind::intercept:
    case mission_kind::defend:
    case mission_kind::patrol:
    case mission_kind::feint: break;
  }
  return kind == KIND_POINT && hex_in_play(a, b) ? PICK_OK : PICK_REFUSED;
}

void show(const char* text, int next, int16_t end = -2) {
  ctp.text = text;
  ctp.next = next;
  ctp.end = end;
  ctp.state = CTP_MESSAGE;
}

int16_t ctp_finish(int16_t r) {
  step_end();
  return r;
}

}  // namespace

int16_t command_to_point() {
  step_begin();
  if (step_enter(ID_command_to_point)) {
    ctp = target_pick_screen{};
    ctp.before = cur_troop;
  }
  troop_rec& t = cur_troop;
  for (;;) {
    switch (ctp.state) {
      case CTP_START:
        if (mission_of(t) == mission_kind::transfer) {
          if (airports_free_mark() == 0) {
            show("空き空港がありません", CTP_START, -1);
            break;
          }
          marks_redraw();
          blink_set(BLINK_PLANS);
        }
        ctp.state = CTP_PROMPT;
        break;
      case CTP_PROMPT:
        pick_prompt_open(rule_of(mission_of(t)).word);
        ctp.state = CTP_PICK;
        break;
      case CTP_PICK: {
        int a = 0, b = 0;
        step_push();
        const int16_t kind = point_sel(&a, &b, rule_of(mission_of(t)).mask);
        if (!step_pop()) return -1;
        pick_prompt_close();
        if (kind < 0) {
          blink_set(BLINK_OFF);
          pick_marks_clear();
          if (orders_restore()) main_map_route_draw();
          return ctp_finish(-1);
        }
        const pick_verdict v = pick_test(kind, a, b);
        if (v != PICK_OK) {
          if (v == PICK_REFUSED) beep(1);
          ctp.state = CTP_PROMPT;
          break;
        }
        ctp.kind = kind;
        ctp.a = kind == KIND_POINT ? a : 255;
        ctp.b = b;
        if (mission_of(t) == mission_kind::transfer) {
          blink_set(BLINK_OFF);
          pick_marks_clear();
        }
        if (mission_of(t) == mission_kind::escort) {
          t.target_kind = KIND_TROOP;
          t.target_a = REF_INDEXED;
          t.target_b = static_cast<uint8_t>(b);
          main_map_route_draw();
          escort_course_mark(b);
          for (auto& p : t.route) p[0] |= ROUTE_PASSED;
          ctp.state = CTP_RDV_PROMPT;
          break;
        }
        t.target_kind = static_cast<uint8_t>(ctp.kind);
        t.target_a = static_cast<uint8_t>(ctp.a);
        t.target_b = static_cast<uint8_t>(ctp.b);
        return ctp_finish(0);
      }
      case CTP_RDV_PROMPT:
        pick_prompt_open("合流地点");
        ctp.state = CTP_RDV_PICK;
        break;
      case CTP_RDV_PICK: {
        int a = 0, b = 0;
        step_push();
        const int16_t kind = point_sel(&a, &b, PICK_POINT);
        if (!step_pop()) return -1;
        if (kind < 0 || !hex_in_play(a, b)) {
          // The bomber is to be picked again: until then the escort keeps its old orders.
          pick_marks_clear();
          pick_prompt_close();
          if (orders_restore()) main_map_route_draw();
          beep(1);
          ctp.state = CTP_PROMPT;
          break;
        }
        const int r = escort_rendezvous_set(a, b);
        if (r == RDV_SET || r == RDV_NO_FIT) {
          pick_marks_clear();
          pick_prompt_close();
          // A meeting no take-off of this phase can keep is still ordered, with the escort's
          // own take-off time; the player is told so.
          if (r == RDV_NO_FIT) {
            show("合流時間調整不可", CTP_START, 0);
            break;
          }
          return ctp_finish(0);
        }
        // A meeting off the bomber's course or that cannot be timed is refused as a whole
        // (nothing of either course changed) and the player points out another one.
        if (r == RDV_OFF_COURSE)
          show("合流失敗", CTP_RDV_PICK);
        else if (r == RDV_NO_TIMING)
          show("合流不可", CTP_RDV_PICK);
        break;
      }
      case CTP_MESSAGE:
        step_push();
        error_window(ctp.text);
        if (!step_pop()) return -1;
        if (ctp.end != -2) return ctp_finish(ctp.end);
        ctp.state = ctp.next;
        break;
      default: return ctp_finish(-1);
    }
  }
}

}  // namespace vk
