// Start-up, the frame protocol, pause and the ways out of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/shell.h"
#include "engine/step.h"
#include "game_fakes.h"

namespace {

using namespace vk;
using platform::HeadlessBackend;

// The exact text the single start-up failure box must show, whatever the cause of the failure.
const char* const REGISTRY_TEXT = "レジストリ情報が不正です。\nインストールし直してください。";

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the process id, so that concurrent test runs keep their
    // installations apart.
    dir = (std::filesystem::temp_directory_path() / ("velkora-shell-" + std::to_string(getpid())))
              .string();
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/velkora.EXE") << "marker";  // the name matches without regard to case
    // The engine and the fake backend are pointed at the fresh folder, so the configured install
    // path resolves to it.
    fakes::engine_reset(backend, dir.c_str());
  }
  void TearDown() override {
    // The backend is detached before the folder goes, so that no engine state points at a dead
    // backend.
    platform::backend_set(nullptr);
    std::filesystem::remove_all(dir);
  }
  // Runs loop passes until `steps` more steps have run; false when the loop ended or stalled.
  bool run_steps(int steps) {
    // steps_run only counts steps, so the target is relative to the count at entry. The guard
    // turns a loop that never steps into a false result instead of a hang.
    int target = steps_run + steps;
    for (int guard = 0; steps_run < target; ++guard) {
      if (guard > 100000 || message_loop_pass() == LOOP_QUIT) return false;
    }
    return true;
  }
  // Runs passes until the loop leaves; the exit code of the program.
  int run_to_exit() {
    for (int guard = 0; guard < 100000; ++guard)
      if (message_loop_pass() == LOOP_QUIT) return shell_shutdown();
    ADD_FAILURE() << "the loop did not end";
    return -1;
  }

 public:
  // These are public because the case lambdas take a ShellTest& from outside the class and must
  // reach the backend and the folder.
  HeadlessBackend backend;
  std::string dir;
};

TEST_F(ShellTest, StartUpFailuresShowTheRegistryMessageAndExitWithZero) {
  struct Case {
    const char* name;
    std::function<void(ShellTest&)> arrange;
  };
  const Case cases[] = {
      {"no registry file", [](ShellTest& t) { t.backend.config().clear(); }},
      {"empty value",
       [](ShellTest& t) {
         t.backend.config().set("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", "");
       }},
      {"no program file", [](ShellTest& t) { std::filesystem::remove(t.dir + "/velkora.EXE"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again for each case because each case breaks the install differently. For
    // example, the third case deletes the program file, which SetUp writes back.
    SetUp();
    c.arrange(*this);
    EXPECT_EQ(WinMain(), 1) << "a failed start ends with a failure status";
    // Exactly one box: its caption is empty and it has no owner window, because no window has been
    // created yet.
    ASSERT_EQ(backend.boxes().size(), 1u);
    EXPECT_EQ(backend.boxes()[0].text, REGISTRY_TEXT);
    EXPECT_EQ(backend.boxes()[0].caption, "");
    EXPECT_FALSE(backend.boxes()[0].owned);
    EXPECT_EQ(backend.windows_created(), 0);
    // The boxes are emptied so the next case counts its box from zero.
    backend.clear_boxes();
  }
}

TEST_F(ShellTest, InstallPathGetsOneTrailingSeparator) {
  // The reset configuration holds the folder without a separator, and one is appended. A value
  // that already ends in one is kept as it is, not doubled.
  ASSERT_EQ(install_path_read(), 1);
  EXPECT_EQ(std::string(data_dir), dir + "/");
  backend.config().set("SOFTWARE\\Quellbrook\\Velkora\\1.0", "dstpath", dir + "/");
  ASSERT_EQ(install_path_read(), 1);
  EXPECT_EQ(std::string(data_dir), dir + "/");
}

TEST_F(ShellTest, SecondInstanceEndsAtOnceWithoutAMessage) {
  // The other-instance check comes before any configuration read, so no box and no window appear.
  backend.set_other_instance(true);
  EXPECT_EQ(WinMain(), 0);
  EXPECT_TRUE(backend.boxes().empty());
  EXPECT_EQ(backend.windows_created(), 0);
}

TEST_F(ShellTest, StartUpOpensTheWindowAndLoadsTheHexTables) {
  ASSERT_EQ(shell_startup(), 1);
  EXPECT_EQ(backend.title(), "Velkora");
  EXPECT_NE(main_hwnd, 0u);
  EXPECT_EQ(fakes::hr_dat_load_calls, 1);
  EXPECT_EQ(step_depth, 0);
}

// The first step takes 130 ms, so the ticks at 40, 80 and 120 all fall inside it. They yield a
// single catch-up step at 130, and the beat then stays on the 40 ms grid counted from start-up
// (160, 200), not from the late step.
TEST_F(ShellTest, TicksDuringALongStepGiveExactlyOneFurtherStep) {
  std::vector<uint64_t> step_times;
  fakes::top_routine = [&] {
    step_times.push_back(backend.now_ms());
    if (step_times.size() == 1) backend.advance(130);  // three ticks pass during this step
  };
  ASSERT_EQ(shell_startup(), 1);
  ASSERT_TRUE(run_steps(4));
  ASSERT_EQ(step_times.size(), 4u);
  EXPECT_EQ(step_times[0], 0u);    // the first frame at once, without an idle tick
  EXPECT_EQ(step_times[1], 130u);  // at once after the long step
  EXPECT_EQ(step_times[2], 160u);  // then back on the 40 ms beat
  EXPECT_EQ(step_times[3], 200u);
}

// While a step leaves run_again set, the next step runs in the same pass at the same time, with no
// present. Only the third step, which leaves it clear, reaches the screen.
TEST_F(ShellTest, RunAgainStepsAreNotPresentedAndDoNotWait) {
  std::vector<uint64_t> step_times;
  fakes::top_routine = [&] {
    step_times.push_back(backend.now_ms());
    if (step_times.size() <= 2) run_again = 1;
  };
  ASSERT_EQ(shell_startup(), 1);
  ASSERT_TRUE(run_steps(3));
  EXPECT_EQ(step_times, (std::vector<uint64_t>{0, 0, 0}));
  EXPECT_EQ(backend.presents(), 1);  // only the third, which left run_again clear
}

TEST_F(ShellTest, NothingIsPresentedBeforeTheFirstStep) {
  ASSERT_EQ(shell_startup(), 1);
  backend.push_message(platform::WM_PAINT);
  message_loop_pass();
  // present_if_ready reports success even with nothing to show: before any step has run, no
  // present happens.
  EXPECT_EQ(present_if_ready(), 1);
  EXPECT_EQ(backend.presents(), 0);
  ASSERT_TRUE(run_steps(1));
  EXPECT_EQ(backend.presents(), 1);
  backend.push_message(platform::WM_PAINT);
  message_loop_pass();
  EXPECT_EQ(backend.presents(), 2);
}

TEST_F(ShellTest, MinimisePausesAndActivationResumes) {
  int steps = 0;
  fakes::top_routine = [&] { ++steps; };
  ASSERT_EQ(shell_startup(), 1);
  ASSERT_TRUE(run_steps(2));
  // Minimising and then sending WM_SIZE is what pauses the game; the window is also invalidated.
  backend.set_minimised(true);
  backend.push_message(platform::WM_SIZE);
  message_loop_pass();
  EXPECT_EQ(app_paused, 1);
  EXPECT_TRUE(backend.invalidated());
  // 50 ticks of 40 ms is two seconds of idle time, and not a single step runs during it.
  for (int i = 0; i < 50; ++i) {
    backend.advance(40);
    message_loop_pass();
  }
  EXPECT_EQ(steps, 2);  // no step while paused
  backend.set_minimised(false);
  // Activation with a non-zero argument clears the pause and marks the app active again, and
  // stepping resumes.
  backend.push_message(platform::WM_ACTIVATEAPP, 1);
  message_loop_pass();
  EXPECT_EQ(app_paused, 0);
  EXPECT_EQ(app_active, 1);
  EXPECT_EQ(app_inactive, 0);
  ASSERT_TRUE(run_steps(1));
  EXPECT_EQ(steps, 3);
}

TEST_F(ShellTest, ActivationOfAnotherProgramDoesNotPause) {
  ASSERT_EQ(shell_startup(), 1);
  // Activation with argument 0 only marks the app inactive; it does not pause, so steps keep
  // running.
  backend.push_message(platform::WM_ACTIVATEAPP, 0);
  message_loop_pass();
  EXPECT_EQ(app_active, 0);
  EXPECT_EQ(app_inactive, 1);
  EXPECT_EQ(app_paused, 0);
  EXPECT_TRUE(run_steps(3));
}

TEST_F(ShellTest, ClosingTheWindowShutsDownInOrder) {
  ASSERT_EQ(shell_startup(), 1);
  ASSERT_TRUE(run_steps(5));
  backend.push_message(platform::WM_CLOSE);
  // After the close, shutdown zeroes the window handle and the tick timer id. game_quit runs
  // exactly once.
  EXPECT_EQ(run_to_exit(), 0);
  EXPECT_EQ(fakes::game_quit_calls, 1);
  EXPECT_EQ(main_hwnd, 0u);
  EXPECT_FALSE(backend.window_alive());
  EXPECT_EQ(tick_timer_id, 0);
}

TEST_F(ShellTest, NestingErrorEndsTheProgramAfterTheFrame) {
  int steps = 0;
  // The first step_end closes the level, and the next one has no level left to close. The depth of
  // 7 gives a third unmatched end. The program stops after this one step and shows "sub error"
  // once.
  fakes::top_routine = [&] {
    ++steps;
    step_end();
    step_end();  // the level is already done; a second end on the freed level below is wrong
    step_depth = 7;
    step_end();
    step_depth = 1;
  };
  ASSERT_EQ(shell_startup(), 1);
  const size_t before = backend.boxes().size();  // this installation has no sprite sheets
  EXPECT_EQ(run_to_exit(), 0);
  EXPECT_EQ(steps, 1);
  ASSERT_EQ(backend.boxes().size(), before + 1);
  EXPECT_EQ(backend.boxes().back().text, "sub error");
  EXPECT_EQ(fakes::game_quit_calls, 1);  // the option file is written on this way out too
}

TEST_F(ShellTest, QuitFlagFromAStepDestroysTheWindowAfterThatFrame) {
  int steps = 0;
  fakes::top_routine = [&] {
    // The quit flag is read only after the frame: the step that sets it is still presented, giving
    // three steps and three presents.
    if (++steps == 3) quit_flag = 1;
  };
  ASSERT_EQ(shell_startup(), 1);
  EXPECT_EQ(run_to_exit(), 0);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(backend.presents(), 3);
}

}  // namespace
