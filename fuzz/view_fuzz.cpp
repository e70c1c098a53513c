// The battle views' files: any bytes as TOWNTEBL.VKD give the scene of the battle hex when the
// file holds its record, else the scene shown last, with the guns of a base on their places, and
// draw by day and through the three night sheets without a fault; the picture files the views
// open unread (LFCHR1.VKD, LFCHR2.VKD, BOMBS.VKD, BOMBFLG.VKD) take the same bytes and raise no
// message. The input's first byte picks the scene; its second the night, the era (BOMBFLG.VKD
// is opened from the year 50) and the guns. An empty input stands for none of the files there:
// the view shows their messages and still ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/view_scene.h"
#include "engine/sprite.h"
#include "fuzz_support.h"
#include "platform/headless.h"
#include "world/world.h"

namespace {

constexpr int HEX_X = 20, HEX_Y = 20;
const char* const FILES[] = {"DATA1/TOWNTEBL.VKD", "DATA1/LFCHR1.VKD", "DATA1/LFCHR2.VKD",
                             "DATA2/BOMBS.VKD", "DATA2/BOMBFLG.VKD"};

enum Control : uint8_t { AT_NIGHT = 1, LATE_YEAR = 2, GUNS = 4 };

// A terrain code that shows each scene.
struct scene_codes {
  int code[vk::SCENE_COUNT] = {};
  scene_codes() {
    for (int c = 63; c >= 0; --c) code[vk::scene_of_code(c)] = c;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const scene_codes codes;
  static bool world_made = false;
  fuzz::game_start();
  if (!world_made) {
    fuzz::sample_world();
    world_made = true;
  }
  const int scene = size > 0 ? data[0] % vk::SCENE_COUNT : 0;
  const uint8_t control = size > 1 ? data[1] : 0;
  const int guns = (control & GUNS) ? control >> 3 : 0;
  for (const char* f : FILES) {
    if (size > 0)
      fuzz::write_input(f, data, size);
    else
      std::remove((fuzz::scratch_dir() + f).c_str());
  }
  const int code = codes.code[scene];
  vk::terrain_map[vk::map_index(HEX_X, HEX_Y)] = static_cast<uint8_t>(code);
  vk::night_flag = (control & AT_NIGHT) ? 1 : 0;
  vk::map_hdr.start_year = (control & LATE_YEAR) ? 50 : 42;

  // What the view must show: the record when the file holds it, else the scene shown last.
  uint8_t want[vk::SCENE_CHIPS];
  const size_t at = static_cast<size_t>(vk::SCENE_CHIPS) * scene;
  if (size >= at + vk::SCENE_CHIPS)
    std::memcpy(want, data + at, sizeof(want));
  else
    std::memcpy(want, vk::ground_chips, sizeof(want));
  for (int k = 0; k < guns; ++k) {
    const uint8_t* p = vk::gun_places[k % vk::GUN_PLACES];
    want[16 * p[1] + p[0]] = static_cast<uint8_t>(vk::gun_chip_of_code(code));
  }

  fuzz::logs_clear();
  fuzz::run_step([&] {
    vk::lfmap_open(HEX_X, HEX_Y, 0, guns, guns ? 3 : 0);
    return int16_t{0};
  });
  if (std::memcmp(vk::ground_chips, want, sizeof(want)) != 0) std::abort();
  // The frames of the view draw the scene again, through every night sheet in turn.
  for (int frame = 0; frame < 2; ++frame) vk::lfmap_draw();
  const bool missing = size == 0;
  if (!missing && !fuzz::game_start().boxes().empty()) std::abort();
  if (fuzz::box_shown("TOWNTEBL.VKD") != missing) std::abort();
  if (fuzz::box_shown(vk::night_flag ? "LFCHR2.VKD" : "LFCHR1.VKD") != missing) std::abort();
  if (fuzz::box_shown(vk::night_flag ? "LFCHR1.VKD" : "LFCHR2.VKD")) std::abort();
  if (fuzz::box_shown("BOMBS.VKD") != missing) std::abort();
  if (fuzz::box_shown("BOMBFLG.VKD") != (missing && (control & LATE_YEAR))) std::abort();
  return 0;
}
