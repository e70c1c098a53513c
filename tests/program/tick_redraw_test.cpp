// The clock's redraws drawn cell by cell leave the page exactly as the whole areas they stand for
// did: the busiest kit map runs its first half day of ticks twice in each tile and line view,
// once with every redraw forced to its whole area, and the page after every tick is the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay.h"
#include "datakit.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "harness/harness.h"
#include "harness/kit_install.h"
#include "mapview/cell_redraw.h"
#include "mapview/map_view.h"
#include "world/options.h"
#include "world/world.h"

namespace {

constexpr int BUSY_MAP = 3;

// A hash of a rectangle of a surface (inclusive corners).
size_t pixels_hash(const vk::Surface& s, int x0, int y0, int x1, int y1) {
  static std::vector<uint32_t> rows;
  rows.clear();
  for (int y = y0; y <= y1; ++y) rows.insert(rows.end(), s.row(y) + x0, s.row(y) + x1 + 1);
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(uint32_t)));
}

struct PageRun {
  std::vector<size_t> page;  // the whole page after each tick
  int sub_changes = 0;       // ticks that changed the sub pane
  int main_changes = 0;      // ticks that changed the main pane
  std::string error;
};

// The map's first half day of the real-time phase in a view, the page hashed after every tick.
PageRun ticks_run(const std::string& dir, uint8_t view, int origin_x, int origin_y, int ticks,
                  bool whole) {
  PageRun run;
  vk::redraw_whole_areas = whole;
  autoplay::Options opt;
  opt.install = dir;
  opt.map = BUSY_MAP;
  if (!autoplay::prepare(opt, run.error)) return run;
  vk::opt_block.view_flags = static_cast<uint8_t>(
      (vk::opt_block.view_flags & ~(vk::VIEW_DETAIL | vk::VIEW_LINE_MAP)) | view);
  vk::view_origin_x = static_cast<int16_t>(origin_x);
  vk::view_origin_y = static_cast<int16_t>(origin_y);
  vk::sub_map_draw();
  vk::map_pane_redraw();
  const vk::Surface& page = *vk::lpBackBufferP0;
  size_t sub = 0, main = 0;
  for (int t = 0; t < ticks && autoplay::tick(); ++t) {
    run.page.push_back(pixels_hash(page, 0, 0, vk::PAGE_W - 1, vk::PAGE_H - 1));
    const size_t s =
        pixels_hash(page, vk::SUB_PANE_X1, vk::SUB_PANE_Y1, vk::SUB_PANE_X2, vk::SUB_PANE_Y2);
    const size_t m =
        pixels_hash(page, vk::MAIN_PANE_X1, vk::MAIN_PANE_Y1, vk::MAIN_PANE_X2, vk::MAIN_PANE_Y2);
    run.sub_changes += s != sub;
    run.main_changes += m != main;
    sub = s;
    main = m;
  }
  vk::redraw_whole_areas = false;
  return run;
}

class TickRedraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = harness::temp_dir("tickdraw");
    datakit::Kit kit;
    kit.dir = dir_;
    ok_ = harness::kit_install(kit);
    error_ = kit.error;
  }
  static void TearDownTestSuite() {
    vk::redraw_whole_areas = false;
    autoplay::session_end();
    harness::remove_tree(dir_);
  }
  static std::string dir_;
  static bool ok_;
  static std::string error_;
};
std::string TickRedraw::dir_;
bool TickRedraw::ok_ = false;
std::string TickRedraw::error_;

TEST_F(TickRedraw, CellByCellTheTicksLeaveThePageAsTheWholeAreasDid) {
  ASSERT_TRUE(ok_) << error_;
  struct Case {
    const char* name;
    uint8_t view;
    int origin_x, origin_y;
    int ticks;
  } cases[] = {
      {"whole-map tile", 0, 20, 20, 1500},
      {"whole-map line", vk::VIEW_LINE_MAP, 30, 25, 1000},
      {"detail tile", vk::VIEW_DETAIL, 10, 10, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageRun want = ticks_run(dir_, c.view, c.origin_x, c.origin_y, c.ticks, true);
    ASSERT_EQ(want.error, "");
    const PageRun got = ticks_run(dir_, c.view, c.origin_x, c.origin_y, c.ticks, false);
    ASSERT_EQ(got.error, "");
    ASSERT_EQ(got.page.size(), want.page.size());
    ASSERT_EQ(want.page.size(), static_cast<size_t>(c.ticks));
    for (size_t t = 0; t < want.page.size(); ++t)
      ASSERT_EQ(got.page[t], want.page[t]) << "the page differs after tick " << t;
    // The ticks did redraw the panes: flyers crossed them and the clouds drifted.
    EXPECT_GT(want.main_changes, 20);
    if (!(c.view & vk::VIEW_DETAIL)) {
      EXPECT_GT(want.sub_changes, 5);
    }
  }
}

}  // namespace
