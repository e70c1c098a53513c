#include "engine/step.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "engine/app_state.h"

namespace vk {

int step_depth = 0;
int step_phase[STEP_LEVELS];
char step_state[STEP_LEVELS];
int step_id[STEP_LEVELS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int step_pending = 0;
int step_ids_checked = 0;

namespace {

// A chain pushed past the last level has already raised its nesting error; its levels share
// this scratch slot so that the frame can run on to its end without touching other memory.
int scratch_phase = STEP_FREE;
char scratch_state = LEVEL_NONE;
int scratch_id = -1;

bool level_valid(int level) {
  return level >= 0 && level < STEP_LEVELS;
}
// The deepest level that may hold anything but a free level: every level above it is free, so
// ending a routine frees only up to here. Raised by every write in this file that makes a level
// busy, lowered only where everything above a level is freed.
int busy_top = -1;

void busy_mark(int level) {
  if (level_valid(level) && level > busy_top) busy_top = level;
}

int& phase_at(int level) {
  return level_valid(level) ? step_phase[level] : scratch_phase;
}
char& state_at(int level) {
  return level_valid(level) ? step_state[level] : scratch_state;
}
// The overbooking check runs on every push, and between two pushes mostly only the deepest
// level's id changed. So the ids met on the levels below each level are kept: ids_below[L] holds
// the bits of the ids of levels 0..L-1, right for every L up to step_ids_checked, and levels below
// step_ids_checked hold no id twice. Every write of an id goes through id_set, which takes the kept
// sets back to below the level written.
constexpr int WORD_BITS = 64;
using id_set_bits = uint64_t[(ROUTINE_COUNT + WORD_BITS - 1) / WORD_BITS];
id_set_bits ids_below[STEP_LEVELS + 1];

void id_set(int level, int id) {
  if (!level_valid(level)) {
    scratch_id = id;
    return;
  }
  step_id[level] = id;
  if (level < step_ids_checked) step_ids_checked = level;
}

// The deepest level the overbooking check looks at.
int overbook_last() {
  return step_depth < STEP_LEVELS ? step_depth : STEP_LEVELS - 1;
}

}  // namespace

void step_error() {
  if (quit_flag) return;
  quit_flag = 1;
  error_box("sub error");
}

int step_begin_full() {
  if (!step_pending) step_error();
  step_pending = 0;
  if (state_at(step_depth) == LEVEL_PUSHED) state_at(step_depth) = LEVEL_ENTERED;
  return 0;
}

int step_enter_full(int routine_id) {
  if (state_at(step_depth) != LEVEL_ENTERED || phase_at(step_depth) == STEP_FREE) {
    step_error();
    return 0;
  }
  if (phase_at(step_depth) != STEP_NEW) return 0;
  phase_at(step_depth) = STEP_RUN;
  if (routine_id < 0 || routine_id >= ROUTINE_COUNT) {
    step_error();
    routine_id = -1;
  }
  id_set(step_depth, routine_id);
  return 1;
}

void step_push_full() {
  step_pending = 1;
  ++step_depth;
  if (!level_valid(step_depth)) step_error();
  if (phase_at(step_depth) == STEP_FREE) {
    phase_at(step_depth) = STEP_NEW;
    state_at(step_depth) = LEVEL_PUSHED;
    busy_mark(step_depth);
    // A level freed under an ended parent still holds its old id; the new routine has none yet.
    id_set(step_depth, -1);
  }
  // Between two pushes mostly nothing below the new level changed: the kept sets already
  // cover every level, and the check has nothing to walk.
  if (step_ids_checked <= overbook_last()) step_overbook_check();
}

int step_pop_full() {
  if (step_pending) step_error();
  if (step_depth <= 0) {
    step_error();
    step_depth = 0;
    return 0;
  }
  if (phase_at(step_depth) == STEP_DONE) {
    phase_at(step_depth) = STEP_FREE;
    id_set(step_depth, -1);
    --step_depth;
    return 1;
  }
  --step_depth;
  return 0;
}

void step_end() {
  if (phase_at(step_depth) == STEP_FREE) step_error();
  phase_at(step_depth) = STEP_DONE;
  for (int level = step_depth + 1 < 0 ? 0 : step_depth + 1; level <= busy_top; ++level) {
    step_phase[level] = STEP_FREE;
    step_state[level] = LEVEL_NONE;
  }
  if (step_depth < busy_top) busy_top = step_depth < 0 ? -1 : step_depth;
  busy_mark(step_depth);
}

void step_reset() {
  step_depth = 0;
  step_pending = 0;
  for (int level = 0; level < STEP_LEVELS; ++level) {
    step_id[level] = -1;
    step_phase[level] = STEP_FREE;
    step_state[level] = LEVEL_NONE;
  }
  scratch_phase = STEP_FREE;
  scratch_state = LEVEL_NONE;
  scratch_id = -1;
  busy_top = -1;
  step_ids_checked = 0;
}

void step_overbook_check() {
  const int last = overbook_last();
  for (int level = step_ids_checked; level <= last; ++level) {
    const id_set_bits& below = ids_below[level];
    id_set_bits& next = ids_below[level + 1];
    std::copy(std::begin(below), std::end(below), std::begin(next));
    const int id = step_id[level];
    if (id >= 0 && id < ROUTINE_COUNT) {
      const uint64_t bit = uint64_t{1} << (id % WORD_BITS);
      if (below[id / WORD_BITS] & bit) {
        char text[64];
        std::snprintf(text, sizeof(text), "overbooking[%d:%s]", id, routine_names[id]);
        if (!quit_flag) {
          error_box(text);
          quit_flag = 1;
        }
        return;
      }
      next[id / WORD_BITS] |= bit;
    }
    step_ids_checked = level + 1;
  }
}

}  // namespace vk
