// The quick battle windows: where they open, what their panels show, the order of the flashed
// hits, the building's count and bar, the final wait, and that the world stays as it was.
#include <cstring>

#include "battle/quick_windows.h"
#include "battle_fixture.h"
#include "engine/draw.h"
#include "engine/gamelib.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "world/game_loop.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace battletest {
namespace {

using namespace vk;

fight_side party(uint8_t kind, uint8_t index, int side, std::vector<int> hp) {
  fight_side f;
  std::memset(&f, 0, sizeof(f));
  f.kind = kind;
  f.index = index;
  f.side = static_cast<int8_t>(side);
  f.icon = 2;
  f.count = static_cast<uint8_t>(hp.size());
  for (size_t i = 0; i < hp.size(); ++i) f.hp[i] = static_cast<uint8_t>(hp[i]);
  return f;
}

class Quick : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle_hex_make();
    troop_table[0].fatigue = 25;
    cur_troop_load(0);
  }
  // Whether the number of element k of a panel whose grid starts at (column, grid_top) shows
  // the green of a fresh hit.
  static bool flashing(int column, int grid_top, int k) {
    return pixel(8 * (column + 3 * (k % 6)) + 4, grid_top + 29 * (k / 6) + 19 + 8) == 10;
  }
};

// Window at the hex (20, 20): screen point (292, 144); column 292/8 - 19 - 1 = 16 is raised to
// 18, top 144 - 160 - 8 is raised to 32. Left panel from column 19, grids 128 below row 40.
TEST_F(Quick, FightPanelsAndTheOrderOfTheHits) {
  fight_side a = party(KIND_TROOP, 0, 1, {30, 30});
  fight_side d = party(KIND_TROOP, 1, 2, {20, 30});
  a.slots[0] = {1, 55, 10, 2};
  a.targets[0] = 1;
  a.targets[1] = 2;
  uint8_t ah[FIGHT_ELEMENTS] = {25, HIT_EVADED};
  uint8_t dh[FIGHT_ELEMENTS] = {10, 40};
  const std::vector<uint8_t> before = world_bytes();
  auto routine = [&] {
    battle_view_run(battle_view::speed_fight,
                    {.first = &a, .second = &d, .first_hits = ah, .second_hits = dh});
  };
  std::vector<std::string> seen;
  int frames = 0;
  while (!step_frame(routine) && ++frames < 2000) {
    std::string f;
    for (int k = 0; k < 2; ++k) {
      const char digit = static_cast<char>('0' + k);
      if (flashing(19, 168, k)) f.append({'a', digit});
      if (flashing(38, 168, k)) f.append({'d', digit});
    }
    if (!f.empty()) seen.push_back(f);
  }
  ASSERT_LT(frames, 2000);
  // Attacker 1 hits defender 1 and takes its return fire; attacker 2 is evaded and takes
  // defender 2's fire.
  EXPECT_EQ(seen, (std::vector<std::string>{"d0", "a0", "a1"}));
  EXPECT_EQ(fight_place.column, 18);
  EXPECT_EQ(fight_place.top, 32);
  EXPECT_EQ(text_find("SIDE1").y, 58);
  EXPECT_EQ(text_find("SIDE1").col, 20);
  EXPECT_EQ(text_find("X19,Y19 練３ 疲２").y, 76);
  EXPECT_EQ(text_find("FIGHTER").y, 94);
  EXPECT_EQ(text_find("1ST WING").y, 112);
  EXPECT_EQ(text_find("10( 55%)x 2").col, 23);
  EXPECT_EQ(text_find("10( 55%)x 2").y, 130);
  EXPECT_EQ(text_find("SIDE2").col, 39);
  EXPECT_TRUE(world_bytes() == before);
  // The handed records are not touched either.
  EXPECT_EQ(d.hp[0], 20);
  EXPECT_EQ(a.hp[0], 30);
}

TEST_F(Quick, PlacementNearTheEdgesAndOffTheView) {
  fight_side a = party(KIND_TROOP, 0, 1, {30});
  fight_side d = party(KIND_TROOP, 1, 2, {30});
  uint8_t none[FIGHT_ELEMENTS] = {};
  struct Case {
    int hx, hy, column, top;
  } cases[] = {
      {60, 60, 77 - 38, 380 - 320},  // right and bottom: moved left and up
      {0, 0, 39, 60},                // off the view: the last position, no zoom
  };
  for (const Case& c : cases) {
    cur_troop.x = static_cast<int8_t>(c.hx);
    cur_troop.y = static_cast<int8_t>(c.hy);
    step_reset();
    int frames = step_run([&] {
      battle_view_run(battle_view::speed_fight,
                      {.first = &a, .second = &d, .first_hits = none, .second_hits = none});
    });
    EXPECT_EQ(fight_place.column, c.column);
    EXPECT_EQ(fight_place.top, c.top);
    if (c.hx == 0) {
      EXPECT_LT(frames, 20 + 10 + 20);  // no zoom frames
    }
  }
}

// The zoom's outlines filled as boxes give rect_draw's pixels and its remembered rectangle,
// inside the page, across its edges, off it, and for outlines that do not run right and down.
TEST_F(Quick, ZoomOutlinesAreTheOutlinesOfRectDraw) {
  const int rects[][5] = {
      {100, 50, 300, 200, 15},  {10, 10, 11, 12, 0},    {-5, -8, 40, 30, 15},
      {600, 380, 700, 450, 15}, {-50, 20, -10, 60, 7},  {200, 100, 200, 150, 15},
      {300, 200, 250, 150, 15}, {120, 90, 140, 90, 31}, {65536 + 20, 30, 65536 + 60, 70, 15},
  };
  std::vector<uint32_t> plain;
  last_rect_rec plain_rect{};
  for (const auto& r : rects) {
    for (int fast = 0; fast < 2; ++fast) {
      std::fill(draw_target->pixels.begin(), draw_target->pixels.end(), pen_colors[1]);
      last_rect = last_rect_rec{};
      zoom_outline_plain = fast == 0;
      zoom_outline(r[0], r[1], r[2], r[3], r[4]);
      zoom_outline_plain = false;
      if (fast == 0) {
        plain = draw_target->pixels;
        plain_rect = last_rect;
        continue;
      }
      EXPECT_TRUE(draw_target->pixels == plain)
          << r[0] << "," << r[1] << " " << r[2] << "," << r[3];
      EXPECT_EQ(std::memcmp(&last_rect, &plain_rect, sizeof(last_rect)), 0) << r[0] << "," << r[1];
    }
  }
}

// A zoom step put in one walk gives the page and last_rect of its two outlines drawn by rect_draw
// in turn: wide and tall, the smallest steps whose outlines stay apart and the ones where they
// meet, on the page's edges and across them, and over a page that is not blank.
TEST_F(Quick, ZoomStepsAreTheirTwoOutlinesInTurn) {
  const int W = draw_target->width - 1, H = draw_target->height - 1;
  const int steps[][4] = {
      {100, 50, 420, 386},  {200, 100, 203, 103}, {200, 100, 202, 140}, {200, 100, 260, 102},
      {200, 100, 201, 101}, {200, 100, 200, 100}, {0, 0, W, H},         {0, 0, W + 1, H},
      {-1, 5, 40, 30},      {30, -1, 60, 70},     {600, 400, W, H + 1}, {300, 200, 250, 150},
  };
  std::vector<uint32_t> start(draw_target->pixels.size());
  for (size_t i = 0; i < start.size(); ++i) start[i] = pen_colors[(i * 7 + i / 640) % 16];
  for (const auto& s : steps) {
    std::vector<uint32_t> pages[2];
    last_rect_rec rects[2]{};
    for (int fast = 0; fast < 2; ++fast) {
      draw_target->pixels = start;
      last_rect = last_rect_rec{};
      zoom_outline_plain = fast == 0;
      zoom_step_outlines(s[0], s[1], s[2], s[3]);
      zoom_outline_plain = false;
      pages[fast] = draw_target->pixels;
      rects[fast] = last_rect;
    }
    EXPECT_TRUE(pages[0] == pages[1]) << s[0] << "," << s[1] << " " << s[2] << "," << s[3];
    EXPECT_EQ(std::memcmp(&rects[0], &rects[1], sizeof(last_rect_rec)), 0) << s[0] << "," << s[1];
    EXPECT_FALSE(pages[1] == start);
  }
}

// A whole window drawn both ways leaves the same page after every frame of it.
TEST_F(Quick, WindowsDrawTheSamePagesFrameByFrameWithTheZoomAsBoxes) {
  fight_side a = party(KIND_TROOP, 0, 1, {30, 30, 30});
  fight_side d = party(KIND_TROOP, 1, 2, {20, 30});
  a.targets[0] = 1;
  a.targets[1] = 2;
  a.targets[2] = 1;
  uint8_t ah[FIGHT_ELEMENTS] = {25, 10, 5};
  uint8_t dh[FIGHT_ELEMENTS] = {10, 40};
  const int hexes[][2] = {{20, 20}, {60, 60}};  // the zoom from the hex, and pushed from an edge
  std::vector<uint32_t> start = draw_target->pixels;
  const quick_place place = fight_place;
  for (const auto& hex : hexes) {
    // A first run leaves the view and the page as both runs after it find them.
    std::vector<uint64_t> pages[3];
    for (int run = 0; run < 3; ++run) {
      if (run == 1) start = draw_target->pixels;
      draw_target->pixels = start;
      fight_place = place;
      cur_troop.x = static_cast<int8_t>(hex[0]);
      cur_troop.y = static_cast<int8_t>(hex[1]);
      step_reset();
      zoom_outline_plain = run < 2;
      int frames = 0;
      bool done = false;
      while (!done && ++frames < 2000) {
        done = step_frame([&] {
          battle_view_run(battle_view::speed_fight,
                          {.first = &a, .second = &d, .first_hits = ah, .second_hits = dh});
        });
        uint64_t h = 1469598103934665603ull;
        for (uint32_t p : draw_target->pixels) h = (h ^ p) * 1099511628211ull;
        pages[run].push_back(h);
      }
      zoom_outline_plain = false;
    }
    EXPECT_GT(pages[0].size(), 20u);
    EXPECT_TRUE(pages[1] == pages[2]) << hex[0] << "," << hex[1];
  }
}

TEST_F(Quick, FinalWaitAndClicks) {
  fight_side f = party(KIND_TROOP, 0, 1, {30});
  fight_side g = party(KIND_BASE, 4, 2, {50});
  uint8_t none[FIGHT_ELEMENTS] = {};
  auto routine = [&] {
    battle_view_run(battle_view::speed_base_fire,
                    {.first = &g, .second = &f, .first_hits = none, .index = 4});
  };
  const int quiet = step_run(routine);
  EXPECT_EQ(ui_flags, 0);
  opt_block.display_time = 2;
  step_reset();
  EXPECT_GE(step_run(routine), quiet + 20);  // twice display_time x 10 frames
  for (int buttons : {1, 2}) {
    step_reset();
    ui_flags = 0;
    for (int i = 0; i < quiet - 5; ++i) step_frame(routine);
    mouse_set(0, 0, buttons);
    step_frame(routine);
    mouse_set(0, 0, 0);
    EXPECT_GT(step_run(routine, 5), 0);
    EXPECT_EQ(ui_flags & UI_BREAK, buttons == 2 ? UI_BREAK : 0);
  }
}

TEST_F(Quick, BombingCountsEveryHitInOneFrameAndLowersTheBar) {
  fight_side bomber = party(KIND_TROOP, 0, 1, {30, 30});
  bomber.slots[0] = {3, 40, 10, 3};
  fight_side building = party(KIND_TOWN, 5, 2, {});
  building.count = town_table[5].strength;
  uint8_t bombs[BOMB_LIST_SIZE] = {10, 0, 10, 10, 0, 10, 10};  // 6 bombs; the 7th is beyond them
  uint8_t flak[FIGHT_ELEMENTS] = {0, 7};
  const std::vector<uint8_t> before = world_bytes();
  // Window at (20, 20), 36 x 310: column 292/8 - 18 - 1 raised to 18, top 32; the building's
  // panel from column 39 with its row g = 40 + 76.
  int frames = 0;
  auto routine = [&] {
    battle_view_run(battle_view::speed_bomb, {.first = &bomber,
                                              .second = &building,
                                              .first_hits = bombs,
                                              .second_hits = flak,
                                              .index = 5});
  };
  bool counted = false;
  while (!step_frame(routine) && ++frames < 2000) {
    drawn_text count = text_find("　　　４");
    if (!counted && count.y >= 0) {
      counted = true;
      EXPECT_EQ(count.col, 39);
      EXPECT_EQ(count.y, 116 + 60);
      EXPECT_EQ(text_find("　　　３").y, 176);  // the count went up hit by hit in this frame
      EXPECT_EQ(text_find("　　　５").y, -1);
      // The bar: 4 x 10 strength lost, 32 pixels blackened from its top.
      const int full = town_strength_max[TOWN_FACTORY];
      const int drop = (full - (full - 40)) * 4 / 5;
      EXPECT_EQ(pixel(8 * 39 + 90, 128 + drop - 1), 0);
      EXPECT_EQ(pixel(8 * 39 + 90, 128 + drop), 10);  // side 2's colour
    }
  }
  ASSERT_LT(frames, 2000);
  EXPECT_TRUE(counted);
  EXPECT_EQ(text_find("工場").col, 43);
  EXPECT_EQ(text_find("Ｘ１９,Ｙ１９").y, 40 + 56);
  EXPECT_TRUE(world_bytes() == before);
}

TEST_F(Quick, MissileStrikeOnABuildingShowsOneHitPerFrame) {
  fight_side salvo = party(KIND_MISSILE, 0, 1, {10, 10, 10});
  fight_side building = party(KIND_TOWN, 5, 2, {});
  building.count = town_table[5].strength;
  uint8_t hits[MISSILE_HITS_SIZE] = {30, 0, 30};
  missile_table[0].side = 1;
  missile_table[0].x = missile_table[0].y = 20;
  int frames = 0, first = -1, second = -1;
  auto routine = [&] {
    battle_view_run(battle_view::speed_miss_fire,
                    {.first = &salvo, .second = &building, .first_hits = hits, .x = 20, .y = 20});
  };
  while (!step_frame(routine) && ++frames < 2000) {
    if (first < 0 && text_find("　　　１").y >= 0) first = frames;
    if (second < 0 && text_find("　　　２").y >= 0) second = frames;
  }
  ASSERT_GT(first, 0);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(text_find("　　　１").col, 18 + 20);
}

TEST_F(Quick, RemainingCountOfElementsBeyondTheGrid) {
  std::vector<int> hp(40, 20);
  fight_side salvo = party(KIND_MISSILE, 0, 2, {10});
  fight_side target = party(KIND_TROOP, 1, 1, hp);
  salvo.count = 1;
  salvo.targets[0] = 40;
  uint8_t hits[MISSILE_HITS_SIZE] = {25};
  step_run([&] {
    battle_view_run(battle_view::speed_miss_fire,
                    {.first = &salvo, .second = &target, .first_hits = hits, .x = 20, .y = 20});
  });
  EXPECT_EQ(text_find("残り  ４機").colour & 15, 15);    // drawn with the troop panel
  EXPECT_EQ(text_find("残り  ４機").y, 40 + 128 + 175);  // 30 pixels below the sixth row
  drawn_text left = text_find("残り  ３機");             // element 40 fell
  EXPECT_EQ(left.y, 40 + 128 + 174);
  EXPECT_EQ(left.flags & 0x10, 0x10);
}

TEST_F(Quick, EveryWindowLeavesTheWorldAndTheRandomStateAlone) {
  fight_side troop = party(KIND_TROOP, 0, 1, {30, 30, 30});
  fight_side enemy = party(KIND_TROOP, 1, 2, {10, 10});
  fight_side guns = party(KIND_BASE, 4, 2, {40, 40});
  fight_side salvo = party(KIND_MISSILE, 0, 2, {10, 10});
  fight_side building = party(KIND_TOWN, 5, 2, {});
  building.count = town_table[5].strength;
  for (int i = 0; i < 3; ++i) troop.targets[i] = static_cast<uint8_t>(i % 2 + 1);
  salvo.targets[0] = 1;
  salvo.targets[1] = 2;
  uint8_t hits[BOMB_LIST_SIZE];
  std::memset(hits, 12, sizeof(hits));
  const std::vector<uint8_t> before = world_bytes();
  struct Window {
    battle_view view;
    battle_view_args args;
  };
  const Window windows[] = {
      {battle_view::speed_fight,
       {.first = &troop, .second = &enemy, .first_hits = hits, .second_hits = hits}},
      {battle_view::speed_fight,
       {.first = &troop, .second = &salvo, .first_hits = hits, .second_hits = hits}},
      {battle_view::speed_bomb,
       {.first = &troop, .second = &building, .first_hits = hits, .second_hits = hits, .index = 5}},
      {battle_view::speed_attack,
       {.first = &troop, .second = &guns, .first_hits = hits, .second_hits = hits, .index = 4}},
      {battle_view::speed_town_fire, {.second = &troop, .first_hits = hits, .index = 5}},
      {battle_view::speed_town_fire, {.second = &salvo, .first_hits = hits, .index = 5}},
      {battle_view::speed_base_fire,
       {.first = &guns, .second = &troop, .first_hits = hits, .index = 4}},
      {battle_view::speed_miss_fire,
       {.first = &salvo, .second = &troop, .first_hits = hits, .x = 20, .y = 20}},
      {battle_view::speed_miss_fire,
       {.first = &salvo, .second = &guns, .first_hits = hits, .x = 20, .y = 20}},
      {battle_view::speed_miss_fire,
       {.first = &salvo, .second = &building, .first_hits = hits, .x = 20, .y = 20}},
      {battle_view::real_fight,
       {.first = &troop,
        .second = &enemy,
        .first_hits = hits,
        .second_hits = hits,
        .index = 1,
        .alert = 1}},
      {battle_view::real_fight,
       {.first = &troop, .second = &salvo, .first_hits = hits, .second_hits = hits, .index = 0}},
      {battle_view::real_bomb,
       {.first = &troop, .second = &building, .first_hits = hits, .second_hits = hits}},
      {battle_view::real_attack,
       {.first = &troop, .second = &guns, .first_hits = hits, .second_hits = hits, .index = 4}},
      {battle_view::real_miss_fire,
       {.first = &salvo,
        .second = &troop,
        .first_hits = hits,
        .index = 0,
        .target = 0,
        .target_kind = KIND_TROOP}},
      {battle_view::real_miss_fire,
       {.first = &salvo,
        .second = &guns,
        .first_hits = hits,
        .index = 0,
        .target = 4,
        .target_kind = KIND_BASE}},
      {battle_view::real_miss_fire,
       {.first = &salvo,
        .second = &salvo,
        .first_hits = hits,
        .index = 0,
        .target = 0,
        .target_kind = KIND_MISSILE}},
      {battle_view::real_miss_fire,
       {.first = &salvo,
        .second = &building,
        .first_hits = hits,
        .index = 0,
        .target = 5,
        .target_kind = KIND_TOWN}},
  };
  int n = 0;
  for (const auto& w : windows) {
    SCOPED_TRACE(n++);
    step_reset();
    EXPECT_GT(step_run([&] { battle_view_run(w.view, w.args); }), 0);
    EXPECT_TRUE(world_bytes() == before);
  }
}

}  // namespace
}  // namespace battletest
