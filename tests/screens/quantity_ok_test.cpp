// The development-complete window: its layout for a kit type, the fanfare, and the wait for a
// click that ends it.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sound.h"
#include "screens_fixture.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace {

class QuantityOk : public screentest::ScreenTest {};

TEST_F(QuantityOk, ShowsTheNewTypeAndWaitsForAClick) {
  const int type = kit_type(0);
  ASSERT_NE(type, 0);
  // The type's record goes into plane slot 2, and the speed and fuel fields below are overwritten
  // so the shown figures are known.
  ASSERT_EQ(vk::plane_load(2, type), 0);
  vk::plane_rec& p = vk::plane_slot[2];
  p.speed_cruise = 1200;
  p.speed_full = 1500;
  p.fuel = 800;
  p.fuel_cruise = 8;
  p.fuel_full = 0;
  // -1 is a value the window does not request, so a 5 afterwards proves the window asked for the
  // fanfare.
  vk::bgm_request = -1;
  auto win = [type] { vk::quantity_ok(static_cast<int16_t>(type)); };
  log_start();
  EXPECT_FALSE(frame(win));
  ASSERT_NE(find("開 発 完 了"), nullptr);
  EXPECT_EQ(find("開 発 完 了")->col, 21);
  EXPECT_EQ(find("開 発 完 了")->y, 108);
  // Worked numbers: speeds 1200 and 1500 show as 400 and 500, a third each, and the range shows
  // 800 / 8 = 100 next to 0 where fuel_full is 0.
  EXPECT_EQ(at(38, 168), filled("巡航速度 0000km", 400));
  EXPECT_EQ(at(38, 188), filled("最大速度 0000km", 500));
  EXPECT_EQ(at(38, 208), filled("航続距離 0000H0000H", 100, 0));
  // Weapon ids are 1-based: the id masked by WEAPON_ID_MASK minus one indexes weapon_table, and
  // the line must begin with that name of at most 16 bytes.
  const vk::weapon_rec& w = vk::weapon_table[(p.weapons[0].weapon & vk::WEAPON_ID_MASK) - 1];
  EXPECT_EQ(at(38, 228).rfind(std::string(w.name, strnlen(w.name, 16)), 0), 0u);
  EXPECT_EQ(vk::bgm_request, 5) << "the fanfare";

  // No timeout: the window stays open frame after frame until a button is pressed.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame(win)) << "it waits for the player";
  EXPECT_TRUE(click(win, 0, 0, 1));
}

TEST_F(QuantityOk, NoFanfareWithoutMusic) {
  const int type = kit_type(0);
  ASSERT_NE(type, 0);
  vk::opt_block.sound_flags = vk::SOUND_BGM_NONE;
  vk::bgm_request = -1;
  auto win = [type] { vk::quantity_ok(static_cast<int16_t>(type)); };
  EXPECT_FALSE(frame(win));
  EXPECT_EQ(vk::bgm_request, -1);
  EXPECT_TRUE(click(win, 0, 0, 2));
  // The fixture's SetUp does not reset sound_flags, so it is put back to 0 here for later tests.
  vk::opt_block.sound_flags = 0;
}

}  // namespace
