// The overlays' tests: a started program on the headless backend with the world cleared, the
// detail line map at origin 0, a troop of the installation's first aircraft type, and pixel
// counts of one colour over the drawing page.
#pragma once
#include <gtest/gtest.h>

#include "nav_fixture.h"

namespace overlaytest {

class OverlayTest : public navtest::NavTest {
 protected:
  void SetUp() override;
  // Builds troop `index` of side `side` from the kit's first aircraft type; false without one.
  static bool kit_troop(int index, int side);
  // The drawing page black.
  static void page_black();
  // Pixels of colour index c in the box (x1, y1)-(x2, y2), both corners included.
  static int count(int x1, int y1, int x2, int y2, int c);
  // The detail-scale centre of a hex at view origin (0, 0).
  static int cx(int hx, int hy) { return 152 + 16 * (hx - 2) + ((hy & 1) ? 8 : 0); }
  static int cy(int hy) { return 40 + 12 * (hy - 2); }
};

}  // namespace overlaytest
