// The script reader of playscript: what each line means, and the line named when one is wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drive.h"
#include "script.h"

namespace {

using playscript::Command;
using playscript::Op;

TEST(PlayscriptScript, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const std::string source =
      "# a comment\n"
      "\n"
      "frames 30\n"
      "  click 160 8 shift right\n"
      "move 5 6\n"
      "answer 部隊 一\n"
      "until-mode 3\n"
      "until-mode 4 500\n"
      "shot title\r\n"
      "state saved\n"
      "state\n"
      "state planning 0a85474e\n"
      "pixel 639 399 15\n";
  std::vector<Command> c;
  std::string error;
  ASSERT_TRUE(playscript::script_parse(source, c, error)) << error;
  // The 13 source lines, less the comment and the blank line, leave 11 commands.
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[0].op, Op::FRAMES);
  EXPECT_EQ(c[0].a, 30);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].op, Op::CLICK);
  EXPECT_EQ(c[1].a, 160);
  EXPECT_EQ(c[1].b, 8);
  EXPECT_TRUE(c[1].shift && c[1].right && !c[1].ctrl);
  EXPECT_EQ(c[2].op, Op::MOVE);
  // c[3] is the answer command, whose text is everything after the command word.
  EXPECT_EQ(c[3].text, "部隊 一");  // the rest of the line, its space kept
  // c[4] is "until-mode 3", which gives no second number, so b takes 10000.
  EXPECT_EQ(c[4].b, 10000);         // the default frame limit
  EXPECT_EQ(c[5].a, 4);
  EXPECT_EQ(c[5].b, 500);
  // "shot title\r\n" yields "title": the carriage return does not become part of the name.
  EXPECT_EQ(c[6].text, "title");
  EXPECT_EQ(c[7].text, "saved");
  EXPECT_TRUE(c[8].text.empty());
  EXPECT_FALSE(c[8].has_hash);
  EXPECT_EQ(c[9].text, "planning");
  EXPECT_TRUE(c[9].has_hash);
  // The third word of a state line is read as eight hex digits into an unsigned hash.
  EXPECT_EQ(c[9].hash, 0x0a85474eu);
  EXPECT_EQ(c[10].op, Op::PIXEL);
  EXPECT_EQ(c[10].a, 639);
  EXPECT_EQ(c[10].b, 399);
  // The bad-line cases refuse x 640, y 400 and colour 16, so 639, 399 and 15 are the largest
  // accepted values.
  EXPECT_EQ(c[10].colour, 15);
}

TEST(PlayscriptScript, ABadLineIsNamedWithItsNumber) {
  const struct {
    const char* line;
    const char* why;  // a part of the reason
  } cases[] = {
      {"jump 3", "unknown command"},
      {"frames", "frames wants"},
      {"frames 0", "frames wants"},
      {"frames 12x", "frames wants"},
      {"click 10", "click wants"},
      {"click 10 20 middle", "middle"},
      {"move 1", "move wants"},
      {"answer", "answer wants"},
      {"until-mode 6", "until-mode wants"},
      {"until-mode 2 0", "until-mode wants"},
      {"shot ../escape", "plain file name"},
      {"shot .hidden", "plain file name"},
      {"shot", "plain file name"},
      {"state a b c", "at most a name"},
      {"state a 123", "eight hex digits"},
      {"state a 0a85474g", "eight hex digits"},
      {"pixel 1 2", "pixel wants"},
      {"pixel 640 2 3", "pixel wants"},
      {"pixel 1 400 3", "pixel wants"},
      {"pixel 1 2 16", "pixel wants"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.line);
    std::vector<Command> c;
    std::string error;
    EXPECT_FALSE(playscript::script_parse(std::string("frames 1\n") + t.line + "\n", c, error));
    // rfind with position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    EXPECT_NE(error.find(t.why), std::string::npos) << error;
  }
}

// A run killed before it removed its configuration folder leaves it to the next run, which
// removes the folders of processes that are gone, and no other folder.
TEST(PlayscriptFolders, ALaterRunRemovesTheFoldersOfKilledRunsAlone) {
  namespace fs = std::filesystem;
  // The child exits at once and is reaped, which gives a pid whose process has ended.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  // _exit leaves the test framework's exit handlers and buffered output to the parent.
  if (gone == 0) _exit(0);
  int status = 0;
  ASSERT_EQ(waitpid(gone, &status, 0), gone);
  const fs::path tmp = fs::temp_directory_path();
  // The tag carries this test's pid, so its folders cannot match those of another run's tag.
  const std::string tag = "stale-" + std::to_string(getpid());
  auto named = [&](const std::string& rest) { return tmp / ("velkora-" + tag + "-" + rest); };
  // Named with the ended pid are killed and link; running has this pid, and odd has no pid. The
  // symlink link points at target.
  const fs::path killed = named(std::to_string(gone) + "-abcdef"),
                 running = named(std::to_string(getpid()) + "-abcdef"),
                 odd = named("notapid-abcdef"), link = named(std::to_string(gone) + "-linkxx"),
                 target = named("target");
  for (const fs::path& d : {killed, running, odd, target}) fs::create_directories(d);
  // A subfolder in killed means removing it takes more than deleting an empty folder.
  fs::create_directories(killed / "velkora");
  fs::create_directory_symlink(target, link);
  drive::stale_temp_dirs_remove(tag.c_str());
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(odd));
  // The symlink is named like a killed run's folder, yet it must survive as a link, and its target
  // with it.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::exists(target));
  // A folder the run made itself is named so that a later run can tell whose it is.
  const std::string mine = drive::temp_dir(tag.c_str());
  // The folder's name holds this process's pid, so the second removal pass must leave it in place.
  EXPECT_NE(mine.find("velkora-" + tag + "-" + std::to_string(getpid()) + "-"), std::string::npos)
      << mine;
  drive::stale_temp_dirs_remove(tag.c_str());
  EXPECT_TRUE(fs::exists(mine));
  // killed is not listed because the first removal pass already deleted it.
  for (const fs::path& d : {running, odd, link, target, fs::path(mine)}) fs::remove_all(d);
}

}  // namespace
