// The step protocol: first entry, ending, freeing of abandoned children and the nesting errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/shell.h"
#include "engine/step.h"
#include "game_fakes.h"

namespace {

using namespace vk;

// A routine that follows the protocol; its body decides what it does on each frame.
struct Routine {
  int id;
  std::function<void(Routine&)> body;
  int state = 0;
  int first_frames = 0;
  int frames = 0;
  void operator()() {
    step_begin();
    if (step_enter(id)) {
      state = 0;
      ++first_frames;
    }
    ++frames;
    if (body) body(*this);
  }
};

// Runs r as the top routine for one frame, as game_step does; returns step_pop's answer.
int frame(Routine& r) {
  step_push();
  r();
  return step_pop();
}

class StepTest : public ::testing::Test {
 protected:
  void SetUp() override { fakes::engine_reset(backend, ""); }
  int boxes_with(const char* text) {
    int n = 0;
    for (const auto& b : backend.boxes()) n += b.text == text;
    return n;
  }
  platform::HeadlessBackend backend;
};

TEST_F(StepTest, FirstEntryOnceAndEndReportedToParentInSameCall) {
  Routine r{ID_menu_main, [](Routine& self) {
              if (self.frames == 3) step_end();
            }};
  EXPECT_EQ(frame(r), 0);
  EXPECT_EQ(frame(r), 0);
  EXPECT_EQ(frame(r), 1);  // ended on its third frame
  EXPECT_EQ(r.first_frames, 1);
  EXPECT_EQ(step_depth, 0);
  EXPECT_EQ(step_phase[1], STEP_FREE);
  EXPECT_EQ(step_id[1], -1);
  // Pushed again it starts afresh.
  EXPECT_EQ(frame(r), 0);
  EXPECT_EQ(r.first_frames, 2);
  EXPECT_EQ(quit_flag, 0);
}

TEST_F(StepTest, ParentEndingFreesItsRunningChild) {
  Routine child{ID_map_select, nullptr};
  bool parent_ends = false;
  Routine parent{ID_menu_main, [&](Routine&) {
                   if (parent_ends) {
                     step_end();
                     return;
                   }
                   step_push();
                   child();
                   step_pop();
                 }};
  frame(parent);
  frame(parent);
  EXPECT_EQ(child.first_frames, 1);
  EXPECT_EQ(step_phase[2], STEP_RUN);
  parent_ends = true;
  EXPECT_EQ(frame(parent), 1);
  EXPECT_EQ(step_phase[2], STEP_FREE);
  EXPECT_EQ(step_state[2], LEVEL_NONE);
  // The next routine pushed on that level is new.
  parent_ends = false;
  frame(parent);
  EXPECT_EQ(child.first_frames, 2);
  EXPECT_EQ(quit_flag, 0);
}

TEST_F(StepTest, StaleIdOfAbandonedLevelRaisesNoOverbooking) {
  // menu_main runs map_select, which runs yes_no_menu; menu_main then ends. Next, map_select
  // itself runs on level 1 and pushes a child onto the level that still names yes_no_menu.
  Routine grandchild{ID_yes_no_menu, nullptr};
  Routine child{ID_map_select, [&](Routine&) {
                  step_push();
                  grandchild();
                  step_pop();
                }};
  Routine parent{ID_menu_main, [&](Routine& self) {
                   if (self.frames == 2) {
                     step_end();
                     return;
                   }
                   step_push();
                   child();
                   step_pop();
                 }};
  frame(parent);
  frame(parent);
  ASSERT_EQ(step_phase[3], STEP_FREE);
  Routine other{ID_yes_no_menu, [&](Routine&) {
                  step_push();
                  child();
                  step_pop();
                }};
  frame(other);
  EXPECT_EQ(quit_flag, 0);
  EXPECT_TRUE(backend.boxes().empty());
}

struct NestingCase {
  const char* name;
  std::function<void()> provoke;
  const char* message;
};

TEST_F(StepTest, NestingErrorsShowOneMessageAndAskToQuit) {
  Routine plain{ID_town_list, nullptr};
  Routine self_caller{ID_unit_list, nullptr};
  self_caller.body = [&](Routine&) {
    if (step_depth >= 3) return;
    step_push();
    self_caller();
    step_pop();
  };
  Routine no_begin{ID_base_list, nullptr};
  const NestingCase cases[] = {
      {"child called without a push", [&] { plain(); }, "sub error"},
      {"child that skips step_begin",
       [&] {
         step_push();
         step_pop();  // the child never began
       },
       "sub error"},
      {"end on a free level",
       [&] {
         step_depth = 5;
         step_end();
       },
       "sub error"},
      {"enter on a level never pushed",
       [&] {
         step_pending = 1;
         step_begin();
         step_enter(ID_town_list);
       },
       "sub error"},
      {"pop at depth 0", [&] { step_pop(); }, "sub error"},
      {"push past the last level",
       [&] {
         for (int i = 0; i < STEP_LEVELS + 3; ++i) {
           step_push();
           step_begin();
           step_enter(i);
         }
         for (int i = 0; i < STEP_LEVELS + 3; ++i) step_pop();
       },
       "sub error"},
      {"id outside the routine table",
       [&] {
         step_push();
         step_begin();
         step_enter(ROUTINE_COUNT + 5);
         step_pop();
       },
       "sub error"},
      {"routine calling itself", [&] { frame(self_caller); }, "overbooking[155:unit_list]"},
  };
  for (const NestingCase& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::engine_reset(backend, "");
    backend.clear_boxes();
    self_caller.frames = 0;
    c.provoke();
    EXPECT_EQ(quit_flag, 1);
    ASSERT_EQ(backend.boxes().size(), 1u);
    EXPECT_EQ(backend.boxes()[0].text, c.message);
    EXPECT_EQ(backend.boxes()[0].caption, "err");
    // Further errors show nothing more.
    plain();
    step_pop();
    EXPECT_EQ(backend.boxes().size(), 1u);
  }
}

// Pushes a chain of distinct routines from level 1 down to `depth`, then returns to `level`
// without ending anything, as a parent does whose children are still running.
void chain_to(int depth, int level) {
  for (int d = 1; d <= depth; ++d) {
    step_push();
    step_begin();
    step_enter(d);
  }
  while (step_depth > level) step_pop();
}

TEST_F(StepTest, EndingFreesEveryDeeperLevelWhateverRanBefore) {
  struct Case {
    int first_depth, second_depth, end_level;
  };
  const Case cases[] = {
      {5, 0, 1},                // a parent over running children
      {STEP_LEVELS - 1, 0, 1},  // the deepest chain there is
      {3, 0, 3},                // the deepest routine itself
      {8, 2, 2},                // a shallower chain after a deep one
      {2, 9, 4},                // a deeper chain after a shallow one
      {STEP_LEVELS - 1, STEP_LEVELS - 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.first_depth << " " << c.second_depth << " " << c.end_level);
    fakes::engine_reset(backend, "");
    chain_to(c.first_depth, 1);
    step_end();
    while (step_depth > 0) step_pop();
    chain_to(c.second_depth, 0);
    chain_to(c.end_level, c.end_level);
    step_end();
    EXPECT_EQ(step_phase[c.end_level], STEP_DONE);
    for (int level = c.end_level + 1; level < STEP_LEVELS; ++level) {
      EXPECT_EQ(step_phase[level], STEP_FREE) << level;
      EXPECT_EQ(step_state[level], LEVEL_NONE) << level;
    }
    // A routine pushed below it now starts afresh.
    Routine r{ID_yes_no_menu, nullptr};
    frame(r);
    EXPECT_EQ(r.first_frames, 1);
    EXPECT_EQ(quit_flag, 0);
  }
}

// Pushes a level and enters routine id on it.
void level_enter(int id) {
  step_push();
  step_begin();
  step_enter(id);
}

TEST_F(StepTest, OverbookingNamesOnlyARoutineOnTwoLevels) {
  struct Case {
    int upper, lower;
  };
  // Ids that share their place in a word of 64 differ; only equal ids overbook.
  const Case cases[] = {{0, 64}, {63, 127}, {114, 178}, {1, 2}, {64, 64}, {178, 178}, {0, 0}};
  constexpr int OTHER = 150, DEEPER = 151;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.upper << " " << c.lower);
    fakes::engine_reset(backend, "");
    backend.clear_boxes();
    // A chain that is clean, checked on every push; then its second routine ends and the lower
    // one takes its level, so that what was checked before no longer holds.
    level_enter(c.upper);
    level_enter(OTHER);
    level_enter(DEEPER);
    step_end();
    ASSERT_EQ(step_pop(), 1);
    step_end();
    ASSERT_EQ(step_pop(), 1);
    ASSERT_EQ(quit_flag, 0);
    level_enter(c.lower);
    step_push();
    const bool same = c.upper == c.lower;
    EXPECT_EQ(quit_flag, same ? 1 : 0);
    ASSERT_EQ(backend.boxes().size(), same ? 1u : 0u);
    if (same) {
      EXPECT_EQ(backend.boxes()[0].text, std::string("overbooking[") + std::to_string(c.upper) +
                                             ":" + routine_names[c.upper] + "]");
    }
  }
}

TEST_F(StepTest, ResetFreesEveryLevel) {
  Routine r{ID_menu_main, nullptr};
  step_push();
  r();
  step_reset();
  EXPECT_EQ(step_depth, 0);
  for (int level = 0; level < STEP_LEVELS; ++level) {
    EXPECT_EQ(step_phase[level], STEP_FREE);
    EXPECT_EQ(step_id[level], -1);
  }
}

// The inlined plain paths of step_begin, step_enter, step_push and step_pop against the full
// calls, from the same stack: the same answer, the same levels, the same error boxes, whichever
// path the state takes (plain, a new routine, an ended child, an unchecked level, every error).
// Every case is run through every call.
TEST_F(StepTest, InlinedCallsDoAsTheFullCalls) {
  struct Case {
    const char* name;
    int depth, pending, phase;
    char state;
    int next_phase = STEP_RUN;  // of the level above, where a push goes
    bool checked = true;        // the overbooking check has been through every level
  };
  const Case cases[] = {
      {"running, pushed", 2, 1, STEP_RUN, LEVEL_PUSHED},
      {"running, entered", 2, 0, STEP_RUN, LEVEL_ENTERED},
      {"new routine", 2, 1, STEP_NEW, LEVEL_PUSHED},
      {"new, entered", 2, 0, STEP_NEW, LEVEL_ENTERED},
      {"ended child", 2, 0, STEP_DONE, LEVEL_ENTERED},
      {"free level", 2, 0, STEP_FREE, LEVEL_NONE},
      {"no push pending", 3, 0, STEP_RUN, LEVEL_ENTERED},
      {"pop still pending", 3, 1, STEP_RUN, LEVEL_ENTERED},
      {"at the bottom", 0, 0, STEP_RUN, LEVEL_ENTERED},
      {"below the stack", -1, 1, STEP_RUN, LEVEL_PUSHED},
      {"past the last level", STEP_LEVELS, 1, STEP_RUN, LEVEL_PUSHED},
      {"deepest level", STEP_LEVELS - 1, 0, STEP_RUN, LEVEL_ENTERED},
      {"child not yet checked", 2, 0, STEP_RUN, LEVEL_ENTERED, STEP_RUN, false},
      {"child's level free", 2, 0, STEP_RUN, LEVEL_ENTERED, STEP_FREE},
      {"child's level ended", 2, 0, STEP_RUN, LEVEL_ENTERED, STEP_DONE},
  };
  struct After {
    int result, depth, pending, quit, boxes, checked;
    int phase[STEP_LEVELS], id[STEP_LEVELS];
    char state[STEP_LEVELS];
  };
  const auto run = [&](const Case& c, int (*call)()) {
    fakes::engine_reset(backend, "");
    step_reset();
    for (int level = 0; level < STEP_LEVELS; ++level) {
      step_phase[level] = STEP_RUN;
      step_state[level] = LEVEL_ENTERED;
    }
    if (c.checked) {
      step_depth = STEP_LEVELS - 1;
      step_overbook_check();
    }
    if (c.depth + 1 >= 0 && c.depth + 1 < STEP_LEVELS) step_phase[c.depth + 1] = c.next_phase;
    if (c.depth >= 0 && c.depth < STEP_LEVELS) {
      step_phase[c.depth] = c.phase;
      step_state[c.depth] = c.state;
    }
    step_depth = c.depth;
    step_pending = c.pending;
    After a{};
    const size_t boxes_before = backend.boxes().size();
    a.result = call();
    a.depth = step_depth;
    a.pending = step_pending;
    a.quit = quit_flag;
    a.boxes = static_cast<int>(backend.boxes().size() - boxes_before);
    a.checked = step_ids_checked;
    std::copy(std::begin(step_id), std::end(step_id), a.id);
    std::copy(std::begin(step_phase), std::end(step_phase), a.phase);
    std::copy(std::begin(step_state), std::end(step_state), a.state);
    return a;
  };
  struct Call {
    const char* name;
    int (*inlined)();
    int (*full)();
  };
  const Call calls[] = {
      {"begin", [] { return step_begin(); }, [] { return step_begin_full(); }},
      {"enter", [] { return step_enter(ID_menu_main); },
       [] { return step_enter_full(ID_menu_main); }},
      {"push",
       [] {
         step_push();
         return 0;
       },
       [] {
         step_push_full();
         return 0;
       }},
      {"pop", [] { return step_pop(); }, [] { return step_pop_full(); }},
  };
  for (const Call& call : calls)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(call.name) + ": " + c.name);
      const After want = run(c, call.full), got = run(c, call.inlined);
      EXPECT_EQ(got.result, want.result);
      EXPECT_EQ(got.depth, want.depth);
      EXPECT_EQ(got.pending, want.pending);
      EXPECT_EQ(got.quit, want.quit);
      EXPECT_EQ(got.boxes, want.boxes);
      EXPECT_EQ(got.checked, want.checked);
      EXPECT_TRUE(std::equal(std::begin(got.id), std::end(got.id), want.id));
      EXPECT_TRUE(std::equal(std::begin(got.phase), std::end(got.phase), want.phase));
      EXPECT_TRUE(std::equal(std::begin(got.state), std::end(got.state), want.state));
    }
  step_reset();
}

TEST(RoutineNames, TableMatchesIds) {
  EXPECT_STREQ(routine_names[ID_vlk_main], "vlk_main");
  EXPECT_STREQ(routine_names[ID_game], "game");
  EXPECT_STREQ(routine_names[ID_shell_main], "shell_main");
  EXPECT_STREQ(routine_names[ID_qb_logo], "qb_logo");
  EXPECT_STREQ(routine_names[ID_yes_no_menu2], "yes_no_menu2");
}

}  // namespace
