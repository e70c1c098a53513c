// The aircraft pictures of the data kit: the shapes table's configurations against the type
// records, the rule for a type the table does not list, and the plan that gives each
// configuration its own picture slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "plane_shapes.h"

namespace {

using datakit::PlaneShape;

vk::plane_rec record(int icon, bool jet) {
  vk::plane_rec p{};
  p.planes = 12;
  p.icon = static_cast<uint8_t>(icon);
  p.class_flags = jet ? vk::PLANE_JET : 0;
  return p;
}

std::vector<std::string> words_of(const std::string& s) {
  std::vector<std::string> w;
  for (size_t at = 0; at < s.size();) {
    size_t end = s.find(' ', at);
    if (end == std::string::npos) end = s.size();
    if (end > at) w.push_back(s.substr(at, end - at));
    at = end + 1;
  }
  return w;
}

PlaneShape parsed(const char* words) {
  PlaneShape out;
  EXPECT_EQ(datakit::shape_parse(words_of(words), out), "") << words;
  return out;
}

TEST(PlaneShapes, ARecordRejectsAPictureOfAnotherPowerOrEngineCount) {
  struct Case {
    const char* shape;
    int icon;
    bool jet;
    bool ok;
  } cases[] = {
      {"1 nose P round 0 - - single S radial", 1, false, true},     // fighter
      {"1 nose P round 0 - - single S radial", 1, true, false},     // a jet record
      {"2 pods J swept 18 - - single S cone", 1, true, true},       // jet fighter
      {"2 pods J swept 18 - - single S cone", 1, false, false},     // a propeller record
      {"4 wing P straight 0 - - twin L glass", 8, false, true},     // heavy bomber
      {"4 wing P straight 0 - - twin L glass", 7, false, false},    // four for a medium bomber
      {"1 nose P straight 0 - - single S solid", 3, false, false},  // one for a heavy fighter
      {"8 pods J swept 35 - - single L solid", 13, true, true},     // jet bomber
      {"8 pods J swept 35 - - single L solid", 10, true, false},    // eight for a jet fighter
  };
  for (const Case& c : cases) {
    const std::string e = datakit::shape_record_check(parsed(c.shape), record(c.icon, c.jet));
    EXPECT_EQ(e.empty(), c.ok) << c.shape << " icon " << c.icon << ": " << e;
  }
}

TEST(PlaneShapes, UnsoundConfigurationsAreRefused) {
  const char* bad[] = {
      "2 nose P round 0 - - single S radial",       // two engines in the nose
      "1 body P swept 35 - - single S cone",        // a propeller in the body
      "3 wing P straight 0 - - single M glass",     // an odd count on the wing
      "1 nose P round 90 - - single S radial",      // sweep
      "1 nose P oval 0 - - single S radial",        // wing plan
      "1 nose P round 0 - - single X radial",       // size
      "1 nose P round 0 - -",                       // words missing
      "1 nose P round 0 - - single S radial army",  // livery
  };
  for (const char* words : bad) {
    PlaneShape out;
    EXPECT_NE(datakit::shape_parse(words_of(words), out), "") << words;
  }
}

// A biplane and each livery are configurations of their own.
TEST(PlaneShapes, BiplanesAndLiveriesAreConfigurationsOfTheirOwn) {
  const PlaneShape mono = parsed("1 nose P straight 0 - - single S radial");
  const PlaneShape bi = parsed("1 nose P biplane 0 - - single S radial");
  EXPECT_EQ(bi.wing, datakit::WingPlan::BIPLANE);
  EXPECT_EQ(mono.finish, datakit::Finish::NATION);
  EXPECT_FALSE(mono == bi);
  const struct {
    const char* word;
    datakit::Finish finish;
  } liveries[] = {
      {"navy", datakit::Finish::NAVY}, {"metal", datakit::Finish::METAL},
      {"grey", datakit::Finish::GREY}, {"camo", datakit::Finish::CAMO},
      {"blue", datakit::Finish::BLUE}, {"black", datakit::Finish::BLACK},
  };
  for (const auto& l : liveries) {
    const PlaneShape s =
        parsed((std::string("1 nose P straight 0 - - single S radial ") + l.word).c_str());
    EXPECT_EQ(s.finish, l.finish) << l.word;
    EXPECT_FALSE(s == mono) << l.word;
  }
}

// A type the table does not list gets a picture that its own record accepts.
TEST(PlaneShapes, TheFallbackFollowsCategoryAndJetFlag) {
  for (int icon = 1; icon <= 14; ++icon)
    for (bool jet : {false, true}) {
      const vk::plane_rec p = record(icon, jet);
      const PlaneShape s = datakit::shape_fallback(p);
      EXPECT_EQ(s.jet, jet);
      EXPECT_EQ(datakit::shape_record_check(s, p), "") << icon << " " << jet;
    }
  EXPECT_EQ(datakit::shape_fallback(record(8, false)).engines, 4);
  EXPECT_TRUE(datakit::shape_fallback(record(8, false)).wide());
  EXPECT_FALSE(datakit::shape_fallback(record(1, false)).wide());
}

// The kit's own tables: every type listed, every picture one configuration of one nation and
// era, and the types of one configuration sharing it.
// The picture plan of the kit's own tables.
void source_plan_make(datakit::PicturePlan& plan) {
  datakit::Kit kit;
  kit.source = VK_DATA_SOURCE_DIR;
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  datakit::MountProfiles mounts;
  ASSERT_TRUE(datakit::weapons_build(kit, weapons, mounts)) << kit.error;
  ASSERT_TRUE(datakit::picture_plan_make(kit, mounts, plan)) << kit.error;
}

TEST(PlaneShapes, EachConfigurationHasItsOwnPicture) {
  datakit::PicturePlan plan;
  ASSERT_NO_FATAL_FAILURE(source_plan_make(plan));
  for (const std::string& w : plan.warnings) ADD_FAILURE() << w;
  std::set<int> used;
  for (int era = 0; era < 2; ++era)
    for (int pic : plan.pic[era])
      if (pic) {
        ASSERT_TRUE(plan.slots[pic].used) << pic;
        EXPECT_EQ(plan.slots[pic].era, era) << pic;
        used.insert(pic);
      }
  for (int a : used)
    for (int b : used) {
      const datakit::PictureSlot &x = plan.slots[a], &y = plan.slots[b];
      if (a < b) {
        EXPECT_FALSE(x.era == y.era && x.nation == y.nation && x.shape == y.shape)
            << "pictures " << a << " and " << b << " show one configuration";
      }
    }
}

// Japan's RF-4E and Germany's share a label; Japan's own row gives it the camouflage it wore,
// and Germany's keeps its nation's usual finish.
TEST(PlaneShapes, ANationsOwnRowPicturesOnlyItsTypeOfASharedLabel) {
  datakit::PicturePlan plan;
  ASSERT_NO_FATAL_FAILURE(source_plan_make(plan));
  const int japan = plan.pic[1][6 - 1], germany = plan.pic[1][49 - 1];
  ASSERT_NE(japan, 0);
  ASSERT_NE(germany, 0);
  EXPECT_EQ(plan.slots[japan].nation, 1);
  EXPECT_EQ(plan.slots[japan].shape.finish, datakit::Finish::CAMO);
  EXPECT_EQ(plan.slots[germany].nation, 2);
  EXPECT_EQ(plan.slots[germany].shape.finish, datakit::Finish::NATION);
}

// The kit refuses a table whose picture contradicts the record, and pictures a type the table
// leaves out by its category with a warning.
TEST(PlaneShapes, TheKitRefusesAContradictionAndWarnsOfAGap) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vk_shapes_" + std::to_string(::getpid()));
  fs::copy(VK_DATA_SOURCE_DIR, dir, fs::copy_options::recursive);
  auto table_with = [&](const std::string& from, const std::string& to) {
    std::ifstream in(std::string(VK_DATA_SOURCE_DIR) + "/aircraft_shapes.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string t = text.str();
    const size_t at = t.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    t.replace(at, from.size(), to);
    std::ofstream(dir / "aircraft_shapes.txt") << t;
  };
  datakit::Kit kit;
  kit.source = dir.string();
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  datakit::MountProfiles mounts;
  ASSERT_TRUE(datakit::weapons_build(kit, weapons, mounts)) << kit.error;
  datakit::PicturePlan plan;
  table_with("0 Me262A   2 pods J", "0 Me262A   2 wing P");
  EXPECT_FALSE(datakit::picture_plan_make(kit, mounts, plan));
  EXPECT_NE(kit.error.find("Me262A"), std::string::npos) << kit.error;
  // Britain's aircraft of the war wore no camouflage of that name.
  table_with("0 HurrI    1 nose P round    0 - - single S inline",
             "0 HurrI    1 nose P round    0 - - single S inline camo");
  kit.error.clear();
  EXPECT_FALSE(datakit::picture_plan_make(kit, mounts, plan));
  EXPECT_NE(kit.error.find("HurrI"), std::string::npos) << kit.error;
  EXPECT_NE(kit.error.find("livery"), std::string::npos) << kit.error;
  table_with("1 RF-4E/1 ", "1 RF-4E/9 ");
  kit.error.clear();
  EXPECT_FALSE(datakit::picture_plan_make(kit, mounts, plan));
  EXPECT_NE(kit.error.find("LABEL/N"), std::string::npos) << kit.error;
  table_with("0 Ki-84 ", "0 Ki-84-unknown ");
  kit.error.clear();
  EXPECT_TRUE(datakit::picture_plan_make(kit, mounts, plan)) << kit.error;
  ASSERT_EQ(plan.warnings.size(), 2u);  // Ki-84 without a row, and the row naming no type
  EXPECT_NE(plan.warnings[0].find("Ki-84"), std::string::npos) << plan.warnings[0];
  EXPECT_NE(plan.pic[0][4], 0);
  fs::remove_all(dir);
}

}  // namespace
