// A started program on the headless backend for the command and information screens: the world
// cleared, the installation's aircraft types and weapons at hand, a frame driver for step
// routines, and the texts a screen drew, caught through the toolkit's text log.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/started_game.h"

namespace screentest {

struct drawn_text {
  int col = 0;
  int y = 0;
  int colour = 0;
  std::string text;
};

class ScreenTest : public harness::SuiteGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The mouse as the next frame's latch will have it (bit 0 left, bit 1 right).
  static void mouse(int x, int y, int buttons);
  // One frame of a step routine on its own level: true when it ended.
  static bool frame(const std::function<void()>& routine);
  // Moves to (x, y), presses `buttons` there and lets go, a frame each; true when the routine
  // ended on one of them.
  static bool click(const std::function<void()>& routine, int x, int y, int buttons);

  // Texts drawn since the last log_start.
  static void log_start();
  static std::vector<drawn_text> logged();
  // The first text drawn that holds `part`; nullptr none.
  static const drawn_text* find(const std::string& part);
  // The text drawn last at (col, y); empty when none.
  static std::string at(int col, int y);
  // The items of the top window level drawn lit (relative indices).
  static std::vector<int> lit_items();
  // A template as the toolkit expands it.
  static std::string filled(const char* tmpl, int v1, int v2 = 0, int v3 = 0, int v4 = 0);

  // The first type of the era's file with aircraft, at least one weapon and a picture when
  // `with_picture` is set; 0 none.
  static int kit_type(int era, bool with_picture = false);
};

}  // namespace screentest
