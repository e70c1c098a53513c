// The files the game writes go to the player's own folder when the installation's folder cannot
// be written; everything else, and every file of a writable installation, stays where it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/paths.h"
#include "platform/player_files.h"

namespace {

namespace fs = std::filesystem;
using namespace vk::platform;

TEST(PlayerFiles, TheFilesTheGameWrites) {
  struct Case {
    const char* rel;
    bool player;
  };
  const Case cases[] = {
      {"NEXT/GAME01.VKM", true},    {"next\\temp.vkm", true},
      {"\\NEXT\\CAMP03.VKM", true}, {"MAP/CAMP09.VKT", true},
      {"map/camp09.vkt", true},     {"DATA2/OPTION.VKP", true},
      {"MAP/CAMP01.VKT", false},    {"MAP/MAP_01.VKM", false},
      {"DATA2/UNIT1.VKD", false},   {"NEXT", false},
      {"NEXT/a/GAME01.VKM", false}, {"vlk_bmp16/opning1.bmp", false},
      {"Velkora.exe", false},       {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rel);
    EXPECT_EQ(player_file(c.rel), c.player);
  }
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The home of the test, put back afterwards.
struct HomeKept {
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ~HomeKept() {
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
  }
};

// An installation with the unlock table and the options the kit would ship, and an empty NEXT.
struct Folders {
  HomeKept kept;
  std::string root, install, home;
  Folders() {
    root = (fs::temp_directory_path() / ("velkora-player-" + std::to_string(getpid()))).string();
    install = root + "/install/";
    home = root + "/home";
    fs::create_directories(install + "NEXT");
    fs::create_directories(install + "Map");
    fs::create_directories(install + "DATA2");
    fs::create_directories(home);
    std::ofstream(install + "Map/Camp09.vkt") << "shipped table";
    std::ofstream(install + "DATA2/OPTION.VKP") << "shipped options";
    std::ofstream(install + "DATA2/UNIT1.VKD") << "units";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
  }
  ~Folders() {
    fs::permissions(install, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  std::string resolve(const char* rel) const {
    char out[4096];
    return path_resolve(install.c_str(), rel, out, sizeof(out)) ? out : "(too long)";
  }
};

// Runs in a child that cannot write the installation: an ordinary user's, as the superuser
// writes through any mode bits. Each failed check is written out and makes the exit code 1.
void read_only_checks(const Folders& f) {
  const std::string mine = f.home + "/.local/share/velkora/";
  if (getuid() == 0) {
    fs::path p = f.root;
    for (const auto& e : fs::recursive_directory_iterator(p)) chown(e.path().c_str(), 65534, 65534);
    chown(f.root.c_str(), 65534, 65534);
    if (setgid(65534) != 0 || setuid(65534) != 0) std::exit(2);
  }
  chmod((f.install + "NEXT").c_str(), 0555);
  chmod((f.install + "Map").c_str(), 0555);
  chmod((f.install + "DATA2").c_str(), 0555);
  chmod(f.install.c_str(), 0555);
  fs::create_directories(mine + "DATA2");
  std::ofstream(mine + "DATA2/option.vkp") << "my options";
  int failed = 0;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what.c_str()), failed = 1;
  };
  struct Case {
    const char* rel;
    std::string expect;
  };
  const Case cases[] = {
      {"NEXT/GAME01.VKM", mine + "NEXT/GAME01.VKM"},    // a new save: the player's folder
      {"MAP/CAMP09.VKT", mine + "MAP/CAMP09.VKT"},      // brought over from the installation
      {"DATA2/OPTION.VKP", mine + "DATA2/option.vkp"},  // the player's own copy wins
      {"DATA2/UNIT1.VKD", f.install + "DATA2/UNIT1.VKD"},
      {"MAP/MAP_01.VKM", f.install + "Map/MAP_01.VKM"},
  };
  for (const Case& c : cases) {
    const std::string got = f.resolve(c.rel);
    check(got == c.expect, std::string(c.rel) + " resolved to " + got);
  }
  check(slurp(mine + "MAP/CAMP09.VKT") == "shipped table", "the table brought over whole");
  check(slurp(mine + "DATA2/option.vkp") == "my options", "the player's copy kept");
  check(!fs::exists(mine + "NEXT/GAME01.VKM"), "nothing made for a file still to be written");
  check(!fs::exists(mine + "MAP/CAMP09.VKT.new"), "no temporary file left");
  std::exit(failed);
}

TEST(PlayerFiles, AReadOnlyInstallationWritesInThePlayersFolder) {
  Folders f;
  EXPECT_EXIT(read_only_checks(f), ::testing::ExitedWithCode(0), "");
}

TEST(PlayerFiles, AWritableInstallationKeepsEveryFile) {
  Folders f;
  for (const char* rel : {"NEXT/GAME01.VKM", "MAP/CAMP09.VKT", "DATA2/OPTION.VKP"}) {
    SCOPED_TRACE(rel);
    const std::string got = f.resolve(rel);
    EXPECT_EQ(got.rfind(f.install, 0), 0u) << got;
  }
  EXPECT_FALSE(fs::exists(f.home + "/.local"));
}

TEST(PlayerFiles, ThePlayersFolderFollowsTheDataHome) {
  HomeKept kept;
  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    const char* expect;
  };
  const Case cases[] = {
      {"/x/data", "/h", "/x/data/velkora/"},
      {nullptr, "/h", "/h/.local/share/velkora/"},
      {"relative", "/h", "/h/.local/share/velkora/"},  // a relative data home is ignored
      {"", "/h", "/h/.local/share/velkora/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    char out[256];
    ASSERT_TRUE(player_folder(out, sizeof(out)));
    EXPECT_STREQ(out, c.expect);
  }
}

}  // namespace
