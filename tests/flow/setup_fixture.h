// A kit map loaded and set up automatically, with the player's side emptied as a new game
// without Shift leaves it, and a driver that runs one set-up screen as a step child and clicks
// at its pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "world_fixture.h"

namespace setuptest {

class SetupTest : public flowtest::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The screen under test: frames run it as a child until it ends.
  void open(const std::function<int16_t()>& screen);
  // One frame; true when the screen ended (its result in result()).
  bool frame();
  // Frames with the mouse resting at (x, y); true when the screen ended.
  bool rest(int x, int y, int frames);
  // Moves to (x, y), presses `buttons` and lets go; then a few frames; true when it ended.
  bool click(int x, int y, int buttons = 1, int frames = 3);
  // Answers a message window with the right button.
  bool dismiss();
  int16_t result() const { return result_; }
  bool ended() const { return ended_; }
  // The text drawn last, as the message windows leave it.
  static std::string last_text();
  // Presents the frame and, when VK_SETUP_SHOTS names a folder, writes it there as name.png.
  void shot(const char* name);
  // Pixels of the colour on the drawing page in the box (x1, y1)-(x2, y2), corners included.
  static int pixels(int x1, int y1, int x2, int y2, int colour);

  // The player's side and its factories, airports and types of the kit map.
  int side_ = 0;
  // Empties the player's side as a new game without Shift does, keeping its preset types.
  static void side_empty(int side);
  // Type ids of the nation's aircraft of the kit, in type order.
  static int kit_type(int n);

 private:
  std::function<int16_t()> screen_;
  int16_t result_ = 0;
  bool ended_ = false;
};

}  // namespace setuptest
