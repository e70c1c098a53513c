// The tables of the line map: feature bits and drawing program of every terrain byte, the 24
// programs and the four step sets by scale and row parity.
#include "mapview/line_map.h"

namespace vk {

namespace {

constexpr uint8_t class_of_code(int code) {
  if (code >= 24) return 0x04;  // buildings
  switch (code) {
    case 1:
    case 2:
    case 3: return 0x01;
    case 4:
    case 5:
    case 6:
    case 7: return 0x02;  // coast
    case 8:
    case 9:
    case 16:
    case 17: return 0x09;  // green belt
    case 10:
    case 11:
    case 18:
    case 19: return 0x10;  // hills
    case 12:
    case 13:
    case 20:
    case 21: return 0x30;  // mountains (and hills)
    default: return 0;
  }
}

constexpr int program_of_code(int code) {
  if (code >= 24) return 5;
  switch (code) {
    case 12:
    case 13:
    case 20:
    case 21: return 0;
    case 10:
    case 11:
    case 18:
    case 19: return 1;
    case 8:
    case 9:
    case 16:
    case 17: return 2;
    case 4:
    case 5:
    case 6:
    case 7: return 3;
    default: return 4;
  }
}

struct byte_table {
  uint8_t v[256];
};

constexpr byte_table class_table() {
  byte_table t{};
  for (int b = 0; b < 256; ++b) t.v[b] = static_cast<uint8_t>(class_of_code(b & 0x3F) | (b & 0xC0));
  return t;
}

constexpr byte_table program_table() {
  byte_table t{};
  for (int b = 0; b < 256; ++b)
    t.v[b] = static_cast<uint8_t>(
        10 * (program_of_code(b & 0x3F) + ((b & 0x40) ? 6 : 0) + ((b & 0x80) ? 12 : 0)));
  return t;
}

constexpr byte_table CLASS = class_table();
constexpr byte_table PROGRAM = program_table();

}  // namespace

const uint8_t (&line_class_of)[256] = CLASS.v;
const uint8_t (&line_program_of)[256] = PROGRAM.v;

// Step numbers: 0 railway, 6 road, 12 mountains, 18 hills, 24 green belt, 30 coast, 36 building.
const line_program_rec line_programs[LINE_PROGRAMS] = {
    {2, {18, 12, 0, 0}},  // mountains: hill and mountain outlines
    {3, {18, 0, 0, 0}},   // hills
    {3, {24, 0, 0, 0}},   // green belt
    {3, {30, 0, 0, 0}},   // coast
    {7, {0, 0, 0, 0}},    // plain: nothing
    {6, {36, 0, 0, 0}},   // building
    {1, {18, 12, 6, 0}},  // mountains with road
    {2, {18, 6, 0, 0}},   // hills with road
    {2, {24, 6, 0, 0}},   // green with road
    {2, {30, 6, 0, 0}},   // coast with road
    {3, {6, 0, 0, 0}},    // road
    {5, {6, 36, 0, 0}},   // building with road
    {1, {18, 12, 0, 0}},  // mountains with railway
    {2, {18, 0, 0, 0}},   // hills with railway
    {2, {24, 0, 0, 0}},   // green with railway
    {2, {30, 0, 0, 0}},   // coast with railway
    {3, {0, 0, 0, 0}},    // railway
    {5, {0, 36, 0, 0}},   // building with railway
    {0, {18, 12, 6, 0}},  // mountains with road and railway
    {1, {18, 6, 0, 0}},   // hills with road and railway
    {1, {24, 6, 0, 0}},   // green with road and railway
    {1, {30, 6, 0, 0}},   // coast with road and railway
    {2, {6, 0, 0, 0}},    // road and railway
    {4, {0, 6, 36, 0}},   // building with railway and road
};

// op 0/1 neighbours carrying the feature (even/odd row), 2/3 neighbours without it (even/odd
// row), 4 whole-map building, 5 detail building.
const line_step_rec line_steps[4][LINE_STEPS] = {
    {{0, 0, 0x80, 7},
     {0, 1, 0x40, 9},
     {2, 2, 0x20, 2},
     {2, 2, 0x10, 6},
     {2, 2, 0x08, 4},
     {2, 2, 0x02, 5},
     {4, 3, 0x04, 15}},
    {{1, 0, 0x80, 7},
     {1, 1, 0x40, 9},
     {3, 2, 0x20, 2},
     {3, 2, 0x10, 6},
     {3, 2, 0x08, 4},
     {3, 2, 0x02, 5},
     {4, 3, 0x04, 15}},
    {{0, 4, 0x80, 7},
     {0, 5, 0x40, 9},
     {2, 6, 0x20, 2},
     {2, 6, 0x10, 6},
     {2, 6, 0x08, 4},
     {2, 6, 0x02, 5},
     {5, 7, 0x04, 15}},
    {{1, 4, 0x80, 7},
     {1, 5, 0x40, 9},
     {3, 6, 0x20, 2},
     {3, 6, 0x10, 6},
     {3, 6, 0x08, 4},
     {3, 6, 0x02, 5},
     {5, 7, 0x04, 15}},
};

// Neutral, then sides 1-4; the rest grey.
const uint8_t line_building_colours[8] = {8, 9, 10, 4, 6, 8, 8, 8};

}  // namespace vk
