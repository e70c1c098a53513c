#include "engine/step.h"

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"

namespace vk {

int step_depth = 0;
int step_phase[STEP_LEVELS];
char step_state[STEP_LEVELS];
int step_id[STEP_LEVELS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int step_pending = 0;

namespace {

// A chain pushed past the last level has already raised its nesting error; its levels share
// this scratch slot so that the frame can run on to its end without touching other memory.
int scratch_phase = STEP_FREE;
char scratch_state = LEVEL_NONE;
int scratch_id = -1;

bool level_valid(int level) {
  return level >= 0 && level < STEP_LEVELS;
}
int& phase_at(int level) {
  return level_valid(level) ? step_phase[level] : scratch_phase;
}
char& state_at(int level) {
  return level_valid(level) ? step_state[level] : scratch_state;
}
int& id_at(int level) {
  return level_valid(level) ? step_id[level] : scratch_id;
}

}  // namespace

void step_error() {
  if (quit_flag) return;
  quit_flag = 1;
  error_box("sub error");
}

int step_begin() {
  if (!step_pending) step_error();
  step_pending = 0;
  if (state_at(step_depth) == LEVEL_PUSHED) state_at(step_depth) = LEVEL_ENTERED;
  return 0;
}

int step_enter(int routine_id) {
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
  id_at(step_depth) = routine_id;
  return 1;
}

void step_push() {
  step_pending = 1;
  ++step_depth;
  if (!level_valid(step_depth)) step_error();
  if (phase_at(step_depth) == STEP_FREE) {
    phase_at(step_depth) = STEP_NEW;
    state_at(step_depth) = LEVEL_PUSHED;
    // A level freed under an ended parent still holds its old id; the new routine has none yet.
    id_at(step_depth) = -1;
  }
  step_overbook_check();
}

int step_pop() {
  if (step_pending) step_error();
  if (step_depth <= 0) {
    step_error();
    step_depth = 0;
    return 0;
  }
  if (phase_at(step_depth) == STEP_DONE) {
    phase_at(step_depth) = STEP_FREE;
    id_at(step_depth) = -1;
    --step_depth;
    return 1;
  }
  --step_depth;
  return 0;
}

void step_end() {
  if (phase_at(step_depth) == STEP_FREE) step_error();
  phase_at(step_depth) = STEP_DONE;
  for (int level = step_depth + 1; level < STEP_LEVELS; ++level) {
    if (level < 0) continue;
    step_phase[level] = STEP_FREE;
    step_state[level] = LEVEL_NONE;
  }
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
}

void step_overbook_check() {
  unsigned char counters[200];
  std::memset(counters, 0, sizeof(counters));
  int last = step_depth < STEP_LEVELS ? step_depth : STEP_LEVELS - 1;
  for (int level = 0; level <= last; ++level) {
    int id = step_id[level];
    if (id < 0 || id >= ROUTINE_COUNT) continue;
    if (counters[id]) {
      char text[64];
      std::snprintf(text, sizeof(text), "overbooking[%d:%s]", id, routine_names[id]);
      if (!quit_flag) {
        error_box(text);
        quit_flag = 1;
      }
      return;
    }
    ++counters[id];
  }
}

}  // namespace vk
