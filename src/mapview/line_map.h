// The line map (線地図): each hex composed from line pieces that small drawing programs choose
// by terrain kind: railway, road, the outlines where mountains, hills, green belts and coasts
// end, and building symbols; each step's piece is one of 64, picked by a mask of the six
// neighbours. A precompute pass marks the hexes whose outlines draw nothing (HEX_TERRAIN).
#pragma once
#include <cstdint>

namespace vk {

// line_map_render modes.
enum line_detail : int {
  LINE_DETAIL_AREA = 0,
  LINE_DETAIL_HEX = 1,
  LINE_WHOLE_AREA = 2,
  LINE_WHOLE_HEX = 3,
  LINE_PRECOMPUTE = 0x04,
  LINE_NO_MARKERS = 0x08,
};

// A drawing program: its entry kind and up to four step numbers (6 x the step).
struct line_program_rec {
  int16_t kind;
  int16_t steps[4];
};
static_assert(sizeof(line_program_rec) == 10);

// One step: operation, piece set, feature mask, colour.
struct line_step_rec {
  uint8_t op, set, mask, colour;
};
static_assert(sizeof(line_step_rec) == 4);

constexpr int LINE_PROGRAMS = 24;
constexpr int LINE_STEPS = 7;
constexpr int VSTACK_SIZE = 64;

extern const uint8_t (&line_class_of)[256];    // feature bits of a terrain byte
extern const uint8_t (&line_program_of)[256];  // 10 x the program number of a terrain byte
extern const line_program_rec line_programs[LINE_PROGRAMS];
// Step sets: 0 whole-map even rows, 1 whole-map odd, 2 detail even, 3 detail odd.
extern const line_step_rec line_steps[4][LINE_STEPS];
extern const uint8_t line_building_colours[8];  // detail scale, by owner

// The number of steps a program's entry kind runs (the building step included): kinds 0-3 run
// four to one steps, 4-6 end with the building step, 7 runs nothing. Asked for every hex drawn.
inline int line_program_steps(int kind) {
  constexpr uint8_t counts[8] = {4, 3, 2, 1, 3, 2, 1, 0};
  return kind >= 0 && kind < 8 ? counts[kind] : 0;
}

// Draws an area or one hex (mode bits 0-1), or runs the precompute pass over the whole map
// (LINE_PRECOMPUTE; the other arguments but the features are then ignored).
void line_map_render(int col, int y, int hx, int hy, int ncols, int nrows, int features, int mode);

// The value stack of the renderer; a push on a full stack or a pop from an empty one only sets
// vstack_error.
extern int16_t vstack[VSTACK_SIZE];
extern int16_t vstack_top;
extern int16_t vstack_error;
void vstack_push(int value);
void vstack_pop(int* value);

}  // namespace vk
