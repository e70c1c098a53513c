/*
 * Builds a fake installation and brings the engine's video up against it for each drawing test.
 * Once per suite, every sprite sheet is written as a 24-bit BMP of its pattern into a temporary
 * directory named after the process, and the directory is removed afterwards. Each test resets the
 * engine on that directory, clears the display flags and requires video_init to succeed. TearDown
 * releases video and surfaces and unsets the backend.
 */
#include "video_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/catalogue.h"
#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/tile_memo.h"
#include "engine/video.h"
#include "engine/video_setup.h"
#include "game_fakes.h"

namespace fakes {

std::string VideoTest::dir;

void bmp24_write(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
  // Each BMP row is padded to a multiple of 4 bytes; for example, w = 5 gives 15 bytes, rounded up
  // to 16.
  size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
  std::vector<uint8_t> b(54 + stride * h, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = px[static_cast<size_t>(y) * w + x];
      // BMP rows are stored bottom-up, so px row 0 goes last in the file.
      size_t at = 54 + stride * (h - 1 - y) + x * 3;
      // Each pixel is stored low byte first: blue, then green, then red.
      b[at] = static_cast<uint8_t>(p);
      b[at + 1] = static_cast<uint8_t>(p >> 8);
      b[at + 2] = static_cast<uint8_t>(p >> 16);
    }
  FILE* f = std::fopen(path.c_str(), "wb");
  // ASSERT_NE returns from this void function on failure, so nothing is written.
  ASSERT_NE(f, nullptr);
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
}

void VideoTest::SetUpTestSuite() {
  // The process id keeps concurrent test runs from sharing or removing each other's sheets.
  dir = (std::filesystem::temp_directory_path() / ("velkora-video-" + std::to_string(getpid())))
            .string() +
        "/";
  std::filesystem::create_directories(dir + "vlk_bmp16");
  for (int slot = 0; slot < vk::SHEET_COUNT; ++slot) {
    int w, h;
    vk::sheet_extent(slot, w, h);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = sheet_pixel(x, y, slot);
    bmp24_write(dir + "vlk_bmp16/" + vk::sheet_names[slot] + ".bmp", w, h, px);
  }
}

void VideoTest::TearDownTestSuite() {
  std::filesystem::remove_all(dir);
}

void VideoTest::SetUp() {
  engine_reset(backend, dir.c_str());
  std::snprintf(vk::data_dir, sizeof(vk::data_dir), "%s", dir.c_str());
  vk::dd_error_shown = 1;
  vk::night_flag = 0;
  vk::blink_phase = 0;
  vk::compose_scroll = 0;
  vk::color_tables_init();
  ASSERT_EQ(vk::video_init(), 1);
}

void VideoTest::TearDown() {
  vk::video_release();
  vk::dd_surfaces_release(1);
  vk::platform::backend_set(nullptr);
}

uint32_t VideoTest::page(int x, int y) const {
  // Reads outside the 640 x 400 page give 0; comp has no such bounds check.
  if (x < 0 || y < 0 || x >= 640 || y >= 400) return 0;
  return vk::draw_target->row(y)[x];
}

uint32_t VideoTest::comp(int x, int y) const {
  return vk::composite_surface->row(y)[x];
}

void memo_check_stops(void (*fill)(), void (*finds)(), const char* message) {
  struct Case {
    const char* name;
    vk::memo_check check;
    bool stops;
  };
  const Case cases[] = {
      {"every find", vk::memo_check::every_find, true},
      {"one find in so many", vk::memo_check::sometimes, true},
      {"never", vk::memo_check::never, false},
  };
  // The threadsafe style re-runs the test binary for each death test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const vk::memo_check kept = vk::memo_checks;
  int changes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vk::tile_memo_clear();
    vk::memo_checks = vk::memo_check::every_find;  // the memo as it should be passes
    fill();
    // Raising changes makes each case's fill different from the last; the first case fills rgb(9,
    // 9, 10).
    ++changes;  // pixels no sheet held before
    for (vk::Surface* sheet : vk::lpSprite)
      if (sheet)
        for (uint32_t& p : sheet->pixels) p = vk::rgb(9, 9, 9 + changes);
    vk::memo_checks = c.check;
    if (c.stops)
      EXPECT_DEATH(finds(), message);
    else
      finds();
  }
  // Restores the setting saved before the loop so later tests see it unchanged.
  vk::memo_checks = kept;
}

}  // namespace fakes
