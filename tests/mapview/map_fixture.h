// The map view's tests: one started program over a data-kit installation for the whole suite
// (its sprite sheets and maps), a small hand-made world for each test, and a reference model of
// the engine's tile cache that says what a cell composed from given layers must look like.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "harness/started_game.h"

namespace uitest {

// A colour no sheet uses: what the page holds where nothing was drawn.
constexpr uint32_t SENTINEL = 0x010203;

class MapTest : public harness::SuiteGameTest {
 public:
  // The program started, and its first frame run.
  static void SetUpTestSuite();
  // World cleared to a field of plain hexes (code 1), options of a fresh start, the view at
  // origin (0, 0) in whole-map tile scale, the map screen's entries, blink lists empty, page 0
  // filled with SENTINEL.
  void SetUp() override;

  static uint32_t px(int x, int y, int page = 0);
  static void page_fill(int x1, int y1, int x2, int y2, uint32_t v, int page = 0);
  // Pixels of page 0 in the rectangle (both corners included) that are not SENTINEL.
  static int drawn(int x1, int y1, int x2, int y2, int page = 0);
  static std::vector<uint32_t> snapshot(int x1, int y1, int x2, int y2);
  // Sets a terrain byte and a troop, salvo or base standing on a hex.
  static void terrain(int x, int y, uint8_t byte);
  static void troop_at(int index, int side, int icon, int x, int y, uint8_t seen);
  static void missile_at(int index, int side, int icon, int x, int y, uint8_t seen);
  static void base_at(int index, int side, int icon, int x, int y, uint8_t seen);
  // Loads the terrain of a data-kit map into the world.
  static void kit_map_load(int number);
  // Presents page 0 and writes the frame as a PNG below the test's folder (for looking at it).
  static void page_dump(const char* name);
};

// What the tile cache holds after the given layers, as the engine composes them: each layer is
// built at the composition's corner (cleared to holes, an optional opaque colour square first)
// and laid into the cache, holes letting the layers below show.
class CellModel {
 public:
  CellModel(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0) {}
  void cell(int n, bool big);                // a terrain cell (the night cells while night_flag)
  void sprite(int sprite, int square = -1);  // a sprite, over the colour square when given
  void cell_mount(int n, int mount);         // a 16 x 12 cell with edge overlay 698 + mount
  // The model against page 0 at (x, y); columns from x_from to x_to - 1 of the cell only.
  ::testing::AssertionResult on_page(int x, int y, int x_from = 0, int x_to = -1) const;
  uint32_t at(int i, int j) const { return px_[static_cast<size_t>(j) * w_ + i]; }

 private:
  void lay(const std::vector<uint32_t>& corner, bool opaque);
  int w_, h_;
  std::vector<uint32_t> px_;
};

}  // namespace uitest
