// The event report: which reports show, where the window opens beside the hex, the lines of each
// type, the wait and what a click does.
#include <cstring>

#include "battle/report.h"
#include "battle_fixture.h"
#include "engine/step.h"
#include "world/game_loop.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace battletest {
namespace {

using namespace vk;

class Report : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    troop_rec& t = troop_table[0];
    t.side = 1;
    t.planes = 4;
    t.icon = 3;
    t.level = 7;
    mission_set(t, mission_kind::intercept);
    std::strcpy(t.type_name, "FIGHTER");
    t.x = t.y = 20;
    cur_troop_load(0);
    troop_rec& e = troop_table[1];
    e.side = 2;
    e.planes = 2;
    e.seen = 0x01;
    std::strcpy(e.type_name, "BOMBER");
  }
  // The report run from its first frame; the frames it took.
  static int show(int x, int y, int kind, int index, int type) {
    return step_run([=] {
      report(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(kind),
             static_cast<int16_t>(index), static_cast<int16_t>(type));
    });
  }
};

TEST_F(Report, SwitchedOffCategoryAndBorderHexesCostNoFrame) {
  opt_block.report_mask = static_cast<uint8_t>(~REP_BATTLE);
  quiet_step = QUIET_UNSEEN;
  EXPECT_EQ(show(20, 20, KIND_TROOP, 1, REPORT_BATTLE), 1);
  EXPECT_EQ(show(20, 20, KIND_TROOP, 1, REPORT_BOMBING), 1);  // category 3 as well
  opt_block.report_mask = 0xff;
  EXPECT_EQ(show(1, 20, KIND_TROOP, 1, REPORT_FOUND), 1);
  EXPECT_EQ(show(20, 62, KIND_TROOP, 1, REPORT_FOUND), 1);
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(ui_flags, 0);
  EXPECT_EQ(quiet_step, QUIET_UNSEEN);  // the frame need not be presented
  show(20, 20, KIND_TROOP, 1, REPORT_FOUND);
  EXPECT_EQ(quiet_step, QUIET_SHOWN);
}

TEST_F(Report, OpensBesideTheHexOnEitherSideAndStaysOnTheMap) {
  struct Case {
    int hx, hy, left, top;
  } cases[] = {
      {20, 20, 292 + 60, 144 - 31},   // left part of the map: to the right of the hex
      {50, 20, 532 - 220, 144 - 31},  // screen x 401 or more: to the left
      {20, 2, 292 + 60, 20},          // near the top: kept at row 20
      {21, 61, 300 + 4 + 60, 330},    // near the bottom: kept at row 330 (odd row: 4 px right)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hx * 100 + c.hy);
    step_reset();
    int frames = 0;
    // The set-up frame and nine frames of the opening zoom, then the window itself.
    for (; frames < 11; ++frames)
      ASSERT_FALSE(step_frame([&] { report(c.hx, c.hy, KIND_TROOP, 1, REPORT_FOUND); }));
    const int l = c.left / 8 * 8;
    EXPECT_EQ(pixel(l, c.top), 15);
    EXPECT_EQ(pixel(l + 168, c.top + 62), 15);
    EXPECT_EQ(pixel(l + 1, c.top + 1), 7);
    EXPECT_EQ(pixel(l + 160, c.top + 55), 7);
    drawn_text title = text_find("発見");
    EXPECT_EQ(title.y, c.top + 4);
    EXPECT_EQ(title.col, l / 8 + 1 + 7);  // centred in 18 columns
    while (!step_frame([&] { report(c.hx, c.hy, KIND_TROOP, 1, REPORT_FOUND); }) && frames < 100)
      ++frames;
    EXPECT_LT(frames, 100);
  }
}

TEST_F(Report, LinesOfEachType) {
  struct Line {
    const char* text;
    int dy, colour;
  };
  struct Case {
    int type, kind, index;
    std::vector<Line> lines;
  } cases[] = {
      {REPORT_FOUND, KIND_TROOP, 1, {{"発見", 0, 15}, {"BOMBER", 28, 15}}},
      {REPORT_INTERCEPT,
       KIND_TROOP,
       1,
       {{"FIGHTER", 0, 15}, {"迎撃します", 19, 15}, {"BOMBER", 38, 15}}},
      {REPORT_ABORT, 0, 0, {{"FIGHTER", 0, 15}, {"迎撃", 28, 15}, {"中止", 28, 15}}},
      {REPORT_BATTLE, KIND_TROOP, 1, {{"戦闘発生", 19, 15}, {"BOMBER", 38, 15}}},
      {REPORT_CRASH, 0, 0, {{"FIGHTER", 0, 15}, {"墜落！", 28, 10}}},
      {REPORT_PROMOTION, 0, 0, {{"　７", 19, 15}, {"練度が上がりました", 38, 10}}},
      {REPORT_LAUNCH, KIND_TROOP, 1, {{"目標へミサイル発射", 0, 15}, {"BOMBER", 28, 15}}},
      {REPORT_IDENTIFIED, KIND_TROOP, 1, {{"確認", 0, 15}}},
      {REPORT_FAILED, 0, 0, {{"迎撃", 24, 15}, {"失敗", 24, 15}}},
      {REPORT_BOMBING, KIND_TOWN, 3, {{"爆撃", 19, 15}, {"工場", 38, 15}}},
      {REPORT_TAKE_OFF_LOST,
       5,
       0,
       {{"事故により", 19, 14}, {"　５", 38, 10}, {"機 離陸失敗", 38, 14}}},
      {REPORT_MISSILE_HIT, KIND_BASE, 2, {{"ミサイル命中", 0, 15}, {"SITE", 28, 15}}},
  };
  town_table[3].code = TOWN_CODE_FIRST + 8 * 2 + TOWN_FACTORY;
  base_table[2].side = 2;
  std::strcpy(base_table[2].name, "SITE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    texts_clear();
    ASSERT_GT(show(20, 20, c.kind, c.index, c.type), 10);
    for (const Line& l : c.lines) {
      drawn_text t = text_find(l.text);
      EXPECT_EQ(t.y, 113 + 4 + l.dy) << l.text;
      EXPECT_EQ(t.colour & 15, l.colour) << l.text;
    }
  }
  // Columns: the mission name and its outcome, the accident count and its words.
  texts_clear();
  show(20, 20, 0, 0, REPORT_ABORT);
  EXPECT_EQ(text_find("迎撃").col, 45);
  EXPECT_EQ(text_find("中止").col, 53);
  texts_clear();
  show(20, 20, 5, 0, REPORT_TAKE_OFF_LOST);
  EXPECT_EQ(text_find("　５").col, 47);
  EXPECT_EQ(text_find("機 離陸失敗").col, 51);
}

TEST_F(Report, UnidentifiedTroopIsNamedUnlessSearchingIsOff) {
  troop_table[1].seen = 0x02;  // identified by another side only
  show(20, 20, KIND_TROOP, 1, REPORT_FOUND);
  EXPECT_EQ(text_find("　未確認機").y, 145);
  EXPECT_EQ(text_find("BOMBER").y, -1);
  texts_clear();
  opt_block.map_options = MAP_SEARCH_OFF;
  show(20, 20, KIND_TROOP, 1, REPORT_FOUND);
  EXPECT_EQ(text_find("BOMBER").y, 145);
  texts_clear();
  show(20, 20, KIND_TROOP, -1, REPORT_FOUND);
  EXPECT_EQ(text_find("　未確認機").y, 145);
}

TEST_F(Report, WaitAndClicks) {
  auto routine = [] { report(20, 20, KIND_TROOP, 1, REPORT_FOUND); };
  // Ordinary wait: display_time x 10 frames, no stop.
  const int timed_out = step_run(routine);
  EXPECT_GE(timed_out, 10 + 10);
  EXPECT_EQ(ui_flags, 0);
  opt_block.display_time = 3;
  EXPECT_GE(step_run(routine), timed_out + 20);
  // A left click closes it; a right click also stops the real-time phase.
  for (int buttons : {1, 2}) {
    step_reset();
    ui_flags = 0;
    for (int i = 0; i < 12; ++i) step_frame(routine);
    mouse_set(0, 0, buttons);
    step_frame(routine);
    mouse_set(0, 0, 0);
    EXPECT_GT(step_run(routine, 5), 0) << buttons;
    EXPECT_EQ(ui_flags & UI_BREAK, buttons == 2 ? UI_BREAK : 0) << buttons;
  }
  // Stop on report: every shown report stops the phase, even when it timed out.
  step_reset();
  ui_flags = 0;
  opt_block.stop_mode = STOP_ON_REPORT | TURN_SKIP_DAY;
  EXPECT_GE(step_run(routine), 10 + 200);
  EXPECT_EQ(ui_flags & UI_BREAK, UI_BREAK);
}

TEST_F(Report, LeavesTheWorldAsItWas) {
  const std::vector<uint8_t> before = world_bytes();
  for (int type = 0; type < 16; ++type) show(30, 30, KIND_TROOP, 1, type);
  EXPECT_TRUE(world_bytes() == before);
}

}  // namespace
}  // namespace battletest
