// Hex distance, straight lines and the ring lists, held against a breadth-first search over the
// six neighbours.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <queue>
#include <utility>
#include <vector>

#include "world/hex.h"
#include "world/world.h"

namespace {

using Grid = std::array<int, vk::MAP_CELLS>;

Grid bfs_from(int x, int y) {
  Grid d;
  d.fill(-1);
  std::queue<std::pair<int, int>> q;
  d[vk::map_index(x, y)] = 0;
  q.push({x, y});
  while (!q.empty()) {
    auto [cx, cy] = q.front();
    q.pop();
    for (const auto& n : vk::hex_neighbour[cy & 1]) {
      int nx = cx + n[0], ny = cy + n[1];
      if (!vk::hex_on_map(nx, ny) || d[vk::map_index(nx, ny)] >= 0) continue;
      d[vk::map_index(nx, ny)] = d[vk::map_index(cx, cy)] + 1;
      q.push({nx, ny});
    }
  }
  return d;
}

bool neighbours(int x1, int y1, int x2, int y2) {
  for (const auto& n : vk::hex_neighbour[y1 & 1])
    if (x1 + n[0] == x2 && y1 + n[1] == y2) return true;
  return false;
}

TEST(Hex, DistanceMatchesBreadthFirstSearchForBothRowParities) {
  const int centres[][2] = {{10, 10}, {10, 11}, {0, 0}, {63, 63}, {31, 2}, {2, 61}, {40, 33}};
  for (const auto& c : centres) {
    Grid d = bfs_from(c[0], c[1]);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(vk::hex_distance(c[0], c[1], x, y), d[vk::map_index(x, y)])
            << "(" << c[0] << "," << c[1] << ")-(" << x << "," << y << ")";
  }
  EXPECT_EQ(vk::hex_distance(2, 2, 61, 2), 59);
  EXPECT_EQ(vk::hex_distance(10, 10, 10, 10), 0);
}

TEST(Hex, LineReachesItsEndInDistanceStepsThroughNeighbours) {
  int lines = 0;
  for (int y0 = 2; y0 < 62; y0 += 7)
    for (int x0 = 2; x0 < 62; x0 += 9)
      for (int y1 = 2; y1 < 62; y1 += 3)
        for (int x1 = 2; x1 < 62; x1 += 4) {
          if (x0 == x1 && y0 == y1) continue;
          int x = x0, y = y0, steps = 0, want = vk::hex_distance(x0, y0, x1, y1);
          while ((x != x1 || y != y1) && steps <= want) {
            int px = x, py = y;
            ASSERT_EQ(vk::hex_line_next(x0, y0, x1, y1, &x, &y), 0)
                << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") at " << px << "," << py;
            ASSERT_TRUE(neighbours(px, py, x, y))
                << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") " << px << "," << py
                << " -> " << x << "," << y;
            ASSERT_TRUE(vk::hex_on_map(x, y));
            ++steps;
          }
          ASSERT_EQ(steps, want) << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
          // The end of the line has no next hex.
          EXPECT_EQ(vk::hex_line_next(x0, y0, x1, y1, &x, &y), -1);
          ++lines;
        }
  EXPECT_GT(lines, 10000);
}

// The hexes of a line hex_line_next gives one by one from its start, at most `cap` of them.
std::vector<std::pair<int, int>> line_by_steps(int x0, int y0, int x1, int y1, size_t cap) {
  std::vector<std::pair<int, int>> hexes;
  int x = x0, y = y0;
  while (hexes.size() < cap && vk::hex_line_next(x0, y0, x1, y1, &x, &y) == 0)
    hexes.push_back({x, y});
  return hexes;
}

std::vector<std::pair<int, int>> line_in_one_pass(int x0, int y0, int x1, int y1, size_t cap) {
  std::vector<std::pair<int, int>> hexes;
  vk::hex_line_walk(x0, y0, x1, y1, [&](int x, int y) {
    hexes.push_back({x, y});
    return hexes.size() < cap;
  });
  return hexes;
}

// The one-pass walk is the line hex_line_next steps along: the same hexes in the same order for
// every pair of a dense block (all shapes, both row parities, both directions), for pairs across
// the whole map, and for ends off the map; and it stops where its caller says.
TEST(Hex, OnePassWalkGivesTheHexesOfTheStepByStepWalk) {
  auto same = [](int x0, int y0, int x1, int y1) {
    ASSERT_EQ(line_in_one_pass(x0, y0, x1, y1, 300), line_by_steps(x0, y0, x1, y1, 300))
        << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
  };
  for (int y0 = 20; y0 < 32; ++y0)
    for (int x0 = 20; x0 < 32; ++x0)
      for (int y1 = 20; y1 < 32; ++y1)
        for (int x1 = 20; x1 < 32; ++x1) same(x0, y0, x1, y1);
  uint32_t r = 12345;
  auto next = [&r](int n) {
    r = r * 1103515245u + 12345u;
    return static_cast<int>((r >> 8) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i < 20000; ++i) same(next(64), next(64), next(64), next(64));
  for (int i = 0; i < 5000; ++i) same(next(72) - 4, next(72) - 4, next(72) - 4, next(72) - 4);

  const auto whole = line_in_one_pass(3, 4, 58, 40, 300);
  ASSERT_GT(whole.size(), 5u);
  EXPECT_EQ(whole.back(), std::make_pair(58, 40));
  const auto first5 = line_in_one_pass(3, 4, 58, 40, 5);
  const std::vector<std::pair<int, int>> head(whole.begin(), whole.begin() + 5);
  EXPECT_EQ(first5, head);
  EXPECT_TRUE(line_in_one_pass(9, 9, 9, 9, 300).empty());
}

TEST(Hex, LineRefusesAHexOffTheLine) {
  int x = 30, y = 50;
  EXPECT_EQ(vk::hex_line_next(10, 10, 20, 10, &x, &y), -1);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 50);
  x = 10, y = 10;
  EXPECT_EQ(vk::hex_line_next(10, 10, 10, 10, &x, &y), -1);
  EXPECT_EQ(vk::hex_line_next(10, 10, 11, 10, &x, &y), 0);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 10);
}

// The exact hexes of a few lines of each shape, in both directions and from both row parities:
// which of two equally near hexes a line takes is part of every route.
TEST(Hex, LinesTakeTheirOwnHexesAtEveryTie) {
  struct LineCase {
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> hexes;  // after the origin, up to the end
  } cases[] = {
      {10, 10, 14, 11, {{11, 10}, {12, 10}, {12, 11}, {13, 11}, {14, 11}}},  // flat
      {10, 11, 14, 10, {{11, 11}, {12, 10}, {13, 10}, {14, 10}}},
      {10,
       10,
       16,
       13,
       {{11, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}, {15, 12}, {15, 13}, {16, 13}}},
      {40,
       20,
       33,
       24,
       {{39, 20}, {38, 21}, {37, 21}, {37, 22}, {36, 22}, {35, 23}, {34, 23}, {34, 24}, {33, 24}}},
      {5, 5, 9, 9, {{6, 6}, {7, 6}, {7, 7}, {8, 7}, {9, 8}, {9, 9}}},  // medium
      {9, 9, 5, 5, {{9, 8}, {8, 8}, {7, 7}, {6, 7}, {6, 6}, {5, 5}}},
      {30,
       31,
       22,
       27,
       {{29, 31},
        {29, 30},
        {28, 30},
        {27, 29},
        {26, 29},
        {25, 29},
        {25, 28},
        {24, 28},
        {23, 27},
        {22, 27}}},
      {10, 10, 11, 16, {{10, 11}, {10, 12}, {10, 13}, {11, 14}, {10, 15}, {11, 16}}},  // steep
      {11, 11, 10, 5, {{11, 10}, {11, 9}, {11, 8}, {10, 7}, {11, 6}, {10, 5}}},
      {20, 10, 16, 10, {{19, 10}, {18, 10}, {17, 10}, {16, 10}}},
  };
  for (const LineCase& c : cases) {
    int x = c.x0, y = c.y0;
    for (const auto& [wx, wy] : c.hexes) {
      ASSERT_EQ(vk::hex_line_next(c.x0, c.y0, c.x1, c.y1, &x, &y), 0) << c.x0 << "," << c.y0;
      EXPECT_EQ(x, wx) << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
      EXPECT_EQ(y, wy) << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
      x = wx, y = wy;
    }
    EXPECT_EQ(vk::hex_line_next(c.x0, c.y0, c.x1, c.y1, &x, &y), -1);
  }
}

TEST(Hex, NeighboursComeInTheirOrderForBothRowParities) {
  const int even[6][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}};
  const int odd[6][2] = {{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(vk::hex_neighbour[0][k][0], even[k][0]) << k;
    EXPECT_EQ(vk::hex_neighbour[0][k][1], even[k][1]) << k;
    EXPECT_EQ(vk::hex_neighbour[1][k][0], odd[k][0]) << k;
    EXPECT_EQ(vk::hex_neighbour[1][k][1], odd[k][1]) << k;
  }
}

// A hex is on the map when both coordinates lie in 0..63: every pair of coordinates around the
// edges, and the far values a signed byte or an int can hold.
TEST(Hex, OnTheMapExactlyWithinBothEdges) {
  const int values[] = {INT32_MIN, -129, -128, -65, -64, -63, -2,  -1,  0,       1,        31,
                        62,        63,   64,   65,  127, 128, 255, 256, 1 << 20, INT32_MAX};
  for (int x : values)
    for (int y : values)
      EXPECT_EQ(vk::hex_on_map(x, y), x >= 0 && x < 64 && y >= 0 && y < 64) << x << "," << y;
}

class HexRings : public ::testing::Test {
 protected:
  void SetUp() override {
    vk::world_tables_clear();
    vk::hr_dat_build(vk::hr_dat);
    ASSERT_EQ(vk::hr_dat_check(vk::hr_dat, vk::HR_DAT_SIZE), nullptr);
    vk::hr_radius_index = reinterpret_cast<const int16_t*>(vk::hr_dat + 6);
    vk::hr_even_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40);
    vk::hr_odd_list = reinterpret_cast<const int8_t*>(vk::hr_dat + 40 + 1632);
  }
  void TearDown() override { vk::world_tables_clear(); }
};

TEST_F(HexRings, RingOfRadiusRHasSixRHexesAllAtDistanceR) {
  for (int parity = 0; parity < 2; ++parity) {
    const int8_t* list = parity ? vk::hr_odd_list : vk::hr_even_list;
    int cx = 31, cy = 30 + parity;
    for (int r = 1; r <= vk::HR_RADIUS_MAX; ++r) {
      int from = vk::hr_pairs_within(r - 1), to = vk::hr_pairs_within(r);
      ASSERT_EQ(to - from, 6 * r);
      bool seen[64][64] = {};
      for (int i = from; i < to; ++i) {
        int x = cx + list[2 * i], y = cy + list[2 * i + 1];
        ASSERT_EQ(vk::hex_distance(cx, cy, x, y), r) << "parity " << parity << " r " << r;
        ASSERT_FALSE(seen[y][x]);
        seen[y][x] = true;
      }
    }
  }
}

TEST_F(HexRings, MarkRadiusMarksExactlyTheHexesWithinAndStaysOnTheMap) {
  const int cases[][3] = {{30, 30, 3}, {0, 0, 4}, {63, 1, 16}, {5, 63, 20}, {20, 21, 0}};
  for (const auto& c : cases) {
    vk::hex_marks_clear();
    vk::hex_mark_radius(c[0], c[1], c[2]);
    int r = c[2] > 16 ? 16 : c[2];  // the lists reach radius 16
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ((vk::hex_flags[vk::map_index(x, y)] & vk::HEX_MARK) != 0,
                  vk::hex_distance(c[0], c[1], x, y) <= r)
            << c[0] << "," << c[1] << " r " << c[2] << " at " << x << "," << y;
  }
}

TEST_F(HexRings, ACentreOffTheMapStillMarksTheHexesAroundItOnTheMap) {
  vk::hex_mark_radius(-1, 10, 2);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ((vk::hex_flags[vk::map_index(x, y)] & vk::HEX_MARK) != 0,
                vk::hex_distance(-1, 10, x, y) <= 2)
          << x << "," << y;
  EXPECT_TRUE(vk::hex_flags[vk::map_index(1, 10)] & vk::HEX_MARK);
  EXPECT_FALSE(vk::hex_flags[vk::map_index(63, 9)] & vk::HEX_MARK);  // no wrap to the row above
}

// The search marks OR whole rows of a disc; they must reach the very hexes the ring walk reaches,
// for centres on and off the map on both row parities, every radius, and without the ring lists.
TEST_F(HexRings, SearchMarkReachesTheHexesOfTheRingWalk) {
  const int coords[] = {-18, -17, -3, -1, 0, 1, 2, 15, 31, 32, 61, 62, 63, 64, 66, 79, 80};
  static uint8_t want[vk::MAP_CELLS];
  for (int lists = 0; lists < 2; ++lists) {
    if (lists == 0) vk::hr_even_list = nullptr;  // before the table is loaded: the centre only
    if (lists == 1) SetUp();
    for (int y : coords)
      for (int x : coords)
        for (int r = -1; r <= vk::HR_RADIUS_MAX + 2; ++r) {
          std::memset(want, 0x40, sizeof(want));
          std::memset(vk::search_map, 0x40, sizeof(vk::search_map));
          vk::hex_ring_walk(x, y, r, [](int hx, int hy) { want[vk::map_index(hx, hy)] |= 0x05; });
          vk::search_mark(x, y, r, 0x05);
          ASSERT_EQ(std::memcmp(vk::search_map, want, sizeof(want)), 0)
              << "lists " << lists << " centre " << x << "," << y << " r " << r;
        }
  }
}

TEST_F(HexRings, ThreatAddWrapsBytesAndRadiusZeroTouchesOnlyTheCentre) {
  uint8_t map[vk::MAP_CELLS] = {};
  vk::threat_add(10, 10, 0, map, 7);
  int touched = 0;
  for (uint8_t v : map) touched += v != 0;
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(map[vk::map_index(10, 10)], 7);
  map[vk::map_index(11, 10)] = 250;
  vk::threat_add(10, 10, 1, map, 10);
  EXPECT_EQ(map[vk::map_index(11, 10)], 4);
  EXPECT_EQ(map[vk::map_index(10, 10)], 17);
}

TEST_F(HexRings, DamagedFilesAreRefused) {
  uint8_t data[vk::HR_DAT_SIZE];
  std::memcpy(data, vk::hr_dat, sizeof(data));
  EXPECT_NE(vk::hr_dat_check(data, 3000), nullptr);  // odd list cut short
  data[4] = 0xF0;                                    // odd list far past the end
  data[5] = 0x0C;
  EXPECT_NE(vk::hr_dat_check(data, vk::HR_DAT_SIZE), nullptr);
  std::memcpy(data, vk::hr_dat, sizeof(data));
  data[0] = 0xFF;  // negative index offset
  data[1] = 0xFF;
  EXPECT_NE(vk::hr_dat_check(data, vk::HR_DAT_SIZE), nullptr);
  std::memcpy(data, vk::hr_dat, sizeof(data));
  data[6 + 32] = 0x00;  // idx[16] far beyond a list
  data[6 + 33] = 0x40;
  EXPECT_NE(vk::hr_dat_check(data, vk::HR_DAT_SIZE), nullptr);
}

}  // namespace
