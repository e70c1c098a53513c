// The full-screen battle views: the scene of the battle hex and its zoom, the order in which the
// decided damage reaches the aircraft, guns and buildings, the pause and the click, the fixed end
// of a bombing run, and a missing scene file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "battle/view_scene.h"
#include "battle_fixture.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/step.h"
#include "engine/surface.h"
#include "engine/video.h"
#include "scenes_battle.h"
#include "world/game_loop.h"
#include "world/plane.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace battletest {
namespace {

using namespace vk;

constexpr uint8_t CH_TEST_CHIP = 1;  // a meadow chip: its centre is grass in every sheet

fight_side party(uint8_t kind, uint8_t index, int side, std::vector<int> hp) {
  fight_side f;
  std::memset(&f, 0, sizeof(f));
  f.kind = kind;
  f.index = index;
  f.side = static_cast<int8_t>(side);
  f.count = static_cast<uint8_t>(hp.size());
  f.hp_full = 30;
  // Pictures of the kit's aircraft and missile sheets.
  f.pic = kind == KIND_MISSILE ? 201 : kind == KIND_TROOP ? (side == 1 ? 3 : 60) : 0;
  for (size_t i = 0; i < hp.size(); ++i) f.hp[i] = static_cast<uint8_t>(hp[i]);
  return f;
}

// The full-screen fight of a against troop 1 (d), started as the world starts it.
void real_fight_view(const fight_side& a, const fight_side& d, const uint8_t* ah, const uint8_t* dh,
                     int alert) {
  battle_view_run(battle_view::real_fight, {.first = &a,
                                            .second = &d,
                                            .first_hits = ah,
                                            .second_hits = dh,
                                            .index = 1,
                                            .alert = static_cast<int16_t>(alert)});
}

class Real : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle_hex_make();
    std::strcpy(troop_table[1].name, "KG 2");
    base_table[4].count = 3;
    missile_rec& m = missile_table[0];
    m.side = 1;
    m.count = 2;
    m.x = m.y = 20;
    m.from_kind = KIND_TROOP;
    m.from = 0;
    std::strcpy(m.name, "V-1");
    terrain_map[map_index(20, 20)] = 1;
    game().backend().clear_boxes();
  }
  void TearDown() override {
    game().backend().set_keys(false, false);
    BattleTest::TearDown();
  }
  // The scene record n of the installation's scene file.
  static std::vector<uint8_t> scene_record(int n) {
    std::vector<uint8_t> r(SCENE_CHIPS);
    const int fd = data_file_open("TOWNTEBL.VKD", 1);
    EXPECT_TRUE(data_file_read(fd, SCENE_CHIPS * n, r.data(), r.size()));
    data_file_close(fd);
    return r;
  }
  // The last drawn text holding `part` (its row -1 when there is none): the result box's
  // counts hold the arrow.
  static drawn_text text_with(const char* part, int nth = 0) {
    for (const drawn_text& t : texts())
      if (t.text.find(part) != std::string::npos && nth-- == 0) return t;
    return drawn_text{};
  }
  static bool result_box_shown() { return text_with("→").y >= 0; }
  // One frame with the text log holding only what it drew.
  static bool logged_frame(const std::function<void()>& routine) {
    texts_clear();
    return step_frame(routine);
  }
};

TEST_F(Real, SceneAndGunChipOfEveryCode) {
  struct Case {
    int code, scene, gun;
  } cases[] = {
      {TOWN_CODE_FIRST + 8 * 1 + TOWN_CITY, TOWN_CITY * 4 + 0, 89},  // side 1
      {TOWN_CODE_FIRST + 8 * 2 + TOWN_PORT, TOWN_PORT * 4 + 1, 89},  // side 2
      {TOWN_CODE_FIRST + 8 * 3 + TOWN_FACTORY, 4 * 4 + 2, 89},       // side 3
      {TOWN_CODE_FIRST + 8 * 4 + TOWN_AIRPORT, 6 * 4 + 3, 89},       // side 4
      {TOWN_CODE_FIRST + TOWN_AIRPORT, 6 * 4 + 3, 89},               // neutral or ruined
      {1, 32, 89},
      {5, 33, 89},
      {7, 33, 89},
      {14, 34, 120},
      {15, 34, 120},
      {16, 35, 126},
      {23, 35, 126},
      {0, 32, 89},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(scene_of_code(c.code), c.scene);
    EXPECT_EQ(gun_chip_of_code(c.code), c.gun);
  }
}

// The kit's scene file: 36 scenes of chips the sheets hold, each showing what it stands for.
TEST_F(Real, SceneFileShowsEachBuildingAndTerrain) {
  struct Case {
    int scene;
    std::vector<int> marks;  // chips of which the scene must show at least one each
  } cases[] = {
      {TOWN_BIG_CITY * 4, {datakit::CH_BLOCK, datakit::CH_TOWER}},
      {TOWN_CITY * 4 + 1, {datakit::CH_BLOCK, datakit::CH_HOUSES}},
      {TOWN_TOWN * 4 + 2, {datakit::CH_HOUSES, datakit::CH_CHURCH}},
      {TOWN_BIG_FACTORY * 4 + 3, {datakit::CH_SAWTOOTH, datakit::CH_CHIMNEY}},
      {TOWN_FACTORY * 4, {datakit::CH_HALL, datakit::CH_CHIMNEY}},
      {TOWN_REFINERY * 4 + 1, {datakit::CH_TANK, datakit::CH_CRACKER}},
      {TOWN_AIRPORT * 4 + 2, {datakit::CH_RUNWAY, datakit::CH_HANGAR}},
      {TOWN_PORT * 4 + 3, {datakit::CH_QUAY_EDGE, datakit::CH_SHIP}},
      {32, {datakit::CH_FIELD, datakit::CH_FOREST}},
      {33, {datakit::CH_SHORE_N, datakit::CH_DEEP}},
      {34, {datakit::CH_SAND, datakit::CH_DUNES}},
      {35, {datakit::CH_RIDGE, datakit::CH_PEAK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::vector<uint8_t> r = scene_record(c.scene);
    for (uint8_t chip : r) {
      EXPECT_GE(chip, 1);
      EXPECT_LE(chip, datakit::CHIP_MAX);
    }
    for (int m : c.marks) EXPECT_NE(std::count(r.begin(), r.end(), m), 0) << m;
  }
  uint8_t beyond[1];
  const int fd = data_file_open("TOWNTEBL.VKD", 1);
  EXPECT_FALSE(data_file_read(fd, SCENE_CHIPS * SCENE_COUNT, beyond, 1));
  data_file_close(fd);
}

// What a request becomes frame by frame (kind after each draw) and how far it drifts.
TEST_F(Real, ParticlesRunThroughTheirKindsAndAFullListDropsNewOnes) {
  struct Case {
    int request;
    std::vector<int> kinds;  // after each of the first draws
    int drift;               // y after those draws, from 100
  } cases[] = {
      {FX_HIT, {9, 9, 10, 10, 11, 12, 11, 12}, 100},  // burns on, 11 and 12 in turn
      {FX_SHOT, {15, 15, 16, 16, 17, 17, 17, 17, 0}, 100},
      {FX_FLAK, {20, 20, 20}, 100 + 1 + 2 + 2},
      {FX_DOWNED, {24, 25, 25, 25, 25, 0}, 100 + 1 + 1 + 2 + 2 + 2 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    particle_rec list[4] = {};
    ASSERT_EQ(particle_add(list, 4, c.request, 10, 100), 0);
    std::vector<int> kinds;
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      particles_draw(list, 4);
      kinds.push_back(list[0].kind);
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(list[0].y, c.drift);
  }
  particle_rec full[2] = {};
  EXPECT_EQ(particle_add(full, 2, FX_HIT, 10, 10), 0);
  EXPECT_EQ(particle_add(full, 2, FX_HIT, 20, 10), 0);
  EXPECT_EQ(particle_add(full, 2, FX_HIT, 30, 10), -1);
  EXPECT_EQ(full[0].x + full[1].x, 30);
  EXPECT_EQ(particle_add(full, 2, FX_HIT, 80, 10), -1);  // off the screen
}

TEST_F(Real, DamageLookAndNightSheets) {
  struct Case {
    int hp, full, state;
  } cases[] = {{30, 30, OBJ_INTACT},
               {21, 30, OBJ_LIGHT},
               {19, 30, OBJ_MEDIUM},
               {10, 30, OBJ_HEAVY},
               {1, 30, OBJ_HEAVY}};
  for (const Case& c : cases) EXPECT_EQ(damage_look(c.hp, c.full), c.state) << c.hp;
  // At night the chips come from the three night sheets in turn, one a frame.
  std::memset(ground_chips, CH_TEST_CHIP, sizeof(ground_chips));
  night_flag = 1;
  night_bank = 0;
  std::vector<uint32_t> looks;
  for (int i = 0; i < 4; ++i) {
    lfmap_draw();
    looks.push_back(draw_target->row(20)[20]);
  }
  night_flag = 0;
  lfmap_draw();
  const uint32_t day = draw_target->row(20)[20];
  EXPECT_EQ(looks[3], looks[0]);
  const std::vector<uint8_t> open_country = scene_record(32);
  std::memcpy(ground_chips, open_country.data(), SCENE_CHIPS);
  night_flag = 1;
  lfmap_draw();
  night_flag = 0;
  page_dump(game(), "scene_night");
  EXPECT_EQ(std::set<uint32_t>({looks[0], looks[1], looks[2], day}).size(), 4u);
}

// The information box shows each slot's weapon class by its picture: sprite 15 + class, as the
// quick windows' panels and the troop panel show it.
TEST_F(Real, InformationBoxShowsThePictureOfEachWeaponClass) {
  for (uint8_t wclass = 0; wclass <= WCLASS_MISSILE; ++wclass) {
    SCOPED_TRACE(wclass);
    fight_side a = party(KIND_TROOP, 0, 1, {30});
    a.slots[0] = {wclass, 50, 10, 2};
    char info[INFO_SIZE] = {};
    info_text_fill(info, a);
    disp_list[0].sprite = 0;
    info_boxes_draw(info, true);
    EXPECT_EQ(disp_list[0].sprite, 15 + wclass);
    EXPECT_EQ(disp_list[0].x, 8 * 30);
    EXPECT_EQ(disp_list[0].y, 60 + 2);
    page_dump(game(), "info_box_class" + std::to_string(wclass));
  }
}

// The hex (20, 20) stands at (292, 144) on the map pane: the zoom grows from there in 19 frames,
// and the scene of its building follows in the 20th.
TEST_F(Real, ZoomIntoTheHexAndTheSceneOfEachBuilding) {
  std::vector<std::vector<uint8_t>> seen;  // one of each look
  for (int kind = 0; kind < TOWN_KINDS; ++kind) {
    SCOPED_TRACE(kind);
    terrain_map[map_index(20, 20)] = static_cast<uint8_t>(TOWN_CODE_FIRST + 8 * 2 + kind);
    step_reset();
    int frames = 0;
    auto routine = [] { lfmap_open(20, 20, 0, 0, 0); };
    while (!step_frame(routine) && ++frames < 100) {
      if (frames == 11) {
        // After the first frame's mark, step k = 10 of 20: halfway to the page's edges.
        EXPECT_EQ(pixel(292 - 292 * 10 / 20, 144), 15);
        EXPECT_EQ(pixel(292 + (639 - 292) * 10 / 20, 144), 15);
        EXPECT_EQ(pixel(292 - 292 * 10 / 20 + 1, 144), 0);
      }
    }
    EXPECT_EQ(frames, 20);
    const std::vector<uint8_t> record = scene_record(kind * 4 + 1);
    EXPECT_EQ(std::vector<uint8_t>(ground_chips, ground_chips + SCENE_CHIPS), record);
    EXPECT_EQ(std::set<uint8_t>(record.begin(), record.end()).size() >= 5, true);
    if (std::find(seen.begin(), seen.end(), record) == seen.end()) seen.push_back(record);
    page_dump(game(), "scene_kind" + std::to_string(kind));
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(TOWN_KINDS));  // every kind looks different
  // Off the view: the scene at once; the open terrains have their own scenes.
  const int terrains[4][2] = {{1, 32}, {6, 33}, {14, 34}, {20, 35}};
  for (const auto& t : terrains) {
    terrain_map[map_index(0, 0)] = static_cast<uint8_t>(t[0]);
    step_reset();
    EXPECT_EQ(step_run([] { lfmap_open(0, 0, 0, 0, 0); }), 1);
    EXPECT_EQ(std::vector<uint8_t>(ground_chips, ground_chips + SCENE_CHIPS), scene_record(t[1]));
    page_dump(game(), "scene_terrain" + std::to_string(t[0]));
  }
}

TEST_F(Real, GunsTakeThePlacesInOrderAndWrapAfterTwenty) {
  terrain_map[map_index(20, 20)] = 16;  // hills: the gun on rock
  for (int guns : {7, 25}) {
    SCOPED_TRACE(guns);
    step_reset();
    step_run([guns] { lfmap_open(20, 20, 0, guns, 3); });
    int placed = 0;
    for (int k = 0; k < SCENE_CHIPS; ++k) placed += ground_chips[k] == 126;
    EXPECT_EQ(placed, guns < GUN_PLACES ? guns : GUN_PLACES);
    const int last = (guns < GUN_PLACES ? guns : GUN_PLACES) - 1;
    EXPECT_EQ(ground_chips[16 * gun_places[last][1] + gun_places[last][0]], 126);
  }
}

// Two attackers against two defenders, the second attack evaded: attacker 1 hits defender 1 and
// takes its return fire, attacker 2 passes defender 2 harmlessly and takes its fire.
TEST_F(Real, FightDeliversEachHitWhereTheAttackerMeetsItsTarget) {
  for (int alert : {1, 0}) {
    SCOPED_TRACE(alert);
    fight_side a = party(KIND_TROOP, 0, 1, {30, 30});
    fight_side d = party(KIND_TROOP, 1, 2, {20, 30});
    a.targets[0] = 1;
    a.targets[1] = 2;
    a.slots[0] = {1, 55, 10, 2};
    a.attack_use = d.defence_use = 1;
    a.survivors = 2;
    d.survivors = 1;
    uint8_t ah[FIGHT_ELEMENTS] = {25, HIT_EVADED};
    uint8_t dh[FIGHT_ELEMENTS] = {10, 40};
    const std::vector<uint8_t> before = world_bytes();
    step_reset();
    auto routine = [&] { real_fight_view(a, d, ah, dh, alert); };
    texts_clear();
    std::vector<std::string> hits;
    uint8_t last[2][2] = {{30, 30}, {20, 30}};
    int frames = 0;
    bool tracers = false;
    while (!logged_frame(routine) && ++frames < 2000) {
      const view_obj_rec* lists[2] = {view.first, view.second};
      for (int p = 1; p >= 0; --p)
        for (int k = 0; k < 2; ++k)
          if (lists[p][k].hp != last[p][k] && lists[p][k].state != OBJ_GONE) {
            hits.push_back(std::string(p ? "d" : "a") + std::to_string(k) + "=" +
                           std::to_string(lists[p][k].hp));
            last[p][k] = lists[p][k].hp;
          }
      if (!tracers && (view.first[0].flags & OBJ_FIRING)) {
        tracers = true;
        page_dump(game(), "fight_alert" + std::to_string(alert) + "_tracers");
      }
      if (frames == 20) page_dump(game(), "fight_alert" + std::to_string(alert) + "_20");
      if (result_box_shown() && hits.size() == 3) {
        page_dump(game(), "fight_alert" + std::to_string(alert) + "_result");
        hits.push_back("box");
        EXPECT_EQ(text_find("FIGHTER").y, 158);
        EXPECT_EQ(text_with("→", 0).y, 178);
        EXPECT_EQ(text_with("→", 1).y, 222);
      }
    }
    ASSERT_LT(frames, 2000);
    EXPECT_TRUE(tracers);
    EXPECT_EQ(hits, (std::vector<std::string>{"d0=0", "a0=20", "a1=0", "box"}));
    EXPECT_TRUE(world_bytes() == before);
  }
}

// Outnumbered by three to one, whoever has nothing to deliver flies through without a target.
TEST_F(Real, OutnumberedPartiesKeepOnlyTheTargetsTheyHitOrAnswer) {
  fight_side many = party(KIND_TROOP, 0, 1, std::vector<int>(10, 30));
  fight_side few = party(KIND_TROOP, 1, 2, {30, 30, 30});
  for (int i = 0; i < 10; ++i) many.targets[i] = static_cast<uint8_t>(i % 3 + 1);
  for (int i = 0; i < 3; ++i) few.targets[i] = static_cast<uint8_t>(i + 1);
  uint8_t ah[FIGHT_ELEMENTS] = {5, 0, HIT_EVADED, 5};
  uint8_t dh[FIGHT_ELEMENTS] = {};
  struct Case {
    bool attackers_many;
    std::vector<int> first_targets;  // of the first four attackers
  } cases[] = {{true, {1, 0, 0, 1}}, {false, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackers_many);
    step_reset();
    const fight_side& a = c.attackers_many ? many : few;
    const fight_side& d = c.attackers_many ? few : many;
    auto routine = [&] {
      battle_view_run(
          battle_view::real_fight,
          {.first = &a, .second = &d, .first_hits = ah, .second_hits = dh, .index = 1, .alert = 1});
    };
    for (int i = 0; i < 22; ++i) step_frame(routine);
    std::vector<int> targets;
    for (size_t i = 0; i < c.first_targets.size(); ++i) targets.push_back(view.first[i].target);
    EXPECT_EQ(targets, c.first_targets);
    if (!c.attackers_many) {  // the ten defenders have no return fire: none keeps a target
      for (int j = 0; j < 10; ++j) EXPECT_EQ(view.second[j].target, 0);
    }
    EXPECT_GT(step_run(routine), 0);
  }
}

TEST_F(Real, BombsFallFromTheEndOfTheListAndTheFlakFollowsTheLastOne) {
  fight_side bomber = party(KIND_TROOP, 0, 1, {30, 30});
  bomber.slots[0] = {3, 40, 10, 3};
  fight_side building = party(KIND_TOWN, 5, 2, {});
  building.icon = town_table[5].code;
  building.count = 100;
  building.survivors = 60;
  terrain_map[map_index(20, 20)] = town_table[5].code;
  uint8_t bombs[BOMB_LIST_SIZE] = {10, 0, 10, 10, 0, 10, 0};  // 6 bombs; the 7th is beyond them
  uint8_t flak[FIGHT_ELEMENTS] = {0, 7};
  const std::vector<uint8_t> before = world_bytes();
  step_reset();
  auto routine = [&] {
    battle_view_run(
        battle_view::real_bomb,
        {.first = &bomber, .second = &building, .first_hits = bombs, .second_hits = flak});
  };
  int frames = 0, flak_frame = -1;
  std::vector<int> bars;
  bool boxed = false;
  while (!logged_frame(routine) && ++frames < 2000) {
    if (boxed) continue;
    if (result_box_shown()) {
      boxed = true;
      page_dump(game(), "bomb_result");
      continue;
    }
    // The bar's length in colour 4 from x 302, read on the page while the view runs.
    int len = 0;
    while (pixel(302 + len, 380) == 4) ++len;
    if (frames > 20 && (bars.empty() || bars.back() != len)) bars.push_back(len);
    if (flak_frame < 0 && view.first[1].hp == 23) flak_frame = frames;
    if (frames == 50 || frames == 75) page_dump(game(), "bomb_" + std::to_string(frames));
  }
  ASSERT_LT(frames, 2000);
  // Two bombs a pass from the end of the list: 10 and 0, then 10 and 10, then 0 and 10.
  EXPECT_EQ(bars, (std::vector<int>{101, 91, 71, 61}));
  EXPECT_TRUE(boxed);
  EXPECT_GT(flak_frame, 0);
  EXPECT_EQ(view.first[0].hp, 30);
  EXPECT_TRUE(world_bytes() == before);
}

TEST_F(Real, BombingRunWithoutAircraftEndsAfterAFixedNumberOfFrames) {
  cur_troop.planes = 0;
  fight_side bomber = party(KIND_TROOP, 0, 1, {30, 30});
  bomber.slots[0] = {3, 40, 10, 100};
  fight_side building = party(KIND_TOWN, 5, 2, {});
  building.icon = town_table[5].code;
  building.count = 100;
  uint8_t bombs[BOMB_LIST_SIZE] = {};
  uint8_t flak[FIGHT_ELEMENTS] = {};
  step_reset();
  const int frames = step_run(
      [&] {
        battle_view_run(
            battle_view::real_bomb,
            {.first = &bomber, .second = &building, .first_hits = bombs, .second_hits = flak});
      },
      3000);
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 500);
}

TEST_F(Real, AttackersFireTheirShotsThenTheGunFallsAndTheFlakAnswers) {
  fight_side a = party(KIND_TROOP, 0, 1, {30, 30});
  a.slots[0] = {1, 50, 10, 3};
  a.targets[0] = 1;
  a.targets[1] = 2;
  fight_side guns = party(KIND_BASE, 4, 2, {40, 40, 40});
  guns.icon = 24;
  uint8_t hits[FIGHT_ELEMENTS] = {40, 15};
  uint8_t aa[FIGHT_ELEMENTS] = {0, 12};
  const std::vector<uint8_t> before = world_bytes();
  step_reset();
  auto routine = [&] {
    battle_view_run(
        battle_view::real_attack,
        {.first = &a, .second = &guns, .first_hits = hits, .second_hits = aa, .index = 4});
  };
  int frames = 0;
  std::vector<std::string> events;
  uint8_t gun_hp[2] = {40, 40}, a_hp = 30;
  while (!logged_frame(routine) && ++frames < 2000) {
    if (frames <= 21) continue;  // the zoom and the set-up
    for (int k = 0; k < 2; ++k)
      if (view.second[k].hp != gun_hp[k]) {
        gun_hp[k] = view.second[k].hp;
        char event[16];
        std::snprintf(event, sizeof(event), "g%d=%d", k, gun_hp[k]);
        events.push_back(event);
      }
    if (view.first[1].hp != a_hp) {
      a_hp = view.first[1].hp;
      events.push_back("a1=" + std::to_string(a_hp));
    }
    if (frames == 40) page_dump(game(), "attack_40");
  }
  ASSERT_LT(frames, 2000);
  // Attacker 2 has the nearer gun; its shots land, then the flak; then gun 1 falls.
  EXPECT_EQ(events, (std::vector<std::string>{"g1=25", "a1=18", "g0=0"}));
  EXPECT_TRUE(world_bytes() == before);
}

// The last shot of a pass delivers its damage with a burst on the gun, a damage of 0 as well;
// an evaded pass has none.
TEST_F(Real, TheLastShotBurstsOnTheGunUnlessEvaded) {
  struct Case {
    uint8_t hit;
    bool burst;
    uint8_t gun_hp;  // after the pass
  };
  for (const Case c : {Case{0, true, 40}, Case{15, true, 25}, Case{HIT_EVADED, false, 40}}) {
    SCOPED_TRACE(c.hit);
    fight_side a = party(KIND_TROOP, 0, 1, {30});
    a.slots[0] = {1, 50, 10, 3};
    a.targets[0] = 1;
    fight_side guns = party(KIND_BASE, 4, 2, {40});
    guns.icon = 24;
    uint8_t hits[FIGHT_ELEMENTS] = {c.hit};
    uint8_t aa[FIGHT_ELEMENTS] = {};
    step_reset();
    auto routine = [&] {
      battle_view_run(
          battle_view::real_attack,
          {.first = &a, .second = &guns, .first_hits = hits, .second_hits = aa, .index = 4});
    };
    int frames = 0;
    bool burst = false;
    while (!logged_frame(routine) && ++frames < 2000)
      for (const particle_rec& p : view.particles)  // a burst's frames follow its kind
        burst = burst || (p.kind > FX_HIT && p.kind <= FX_HIT + 5);
    ASSERT_LT(frames, 2000);
    EXPECT_EQ(burst, c.burst);
    EXPECT_EQ(view.second[0].hp, c.gun_hp);
  }
}

TEST_F(Real, MissilesStrikeEachKindOfTarget) {
  fight_side salvo = party(KIND_MISSILE, 0, 1, {10, 10});
  salvo.targets[0] = 1;
  salvo.targets[1] = 2;
  uint8_t hits[MISSILE_HITS_SIZE] = {30, 15};
  struct Case {
    int kind;
    fight_side target;
  };
  fight_side troop = party(KIND_TROOP, 1, 2, {30, 30});
  fight_side guns = party(KIND_BASE, 4, 2, {40, 40, 40});
  fight_side other = party(KIND_MISSILE, 0, 2, {10, 10});
  fight_side building = party(KIND_TOWN, 5, 2, {});
  building.icon = town_table[5].code;
  building.count = 100;
  const Case cases[] = {{KIND_TROOP, troop},
                        {KIND_UFO, troop},
                        {KIND_BASE, guns},
                        {KIND_MISSILE, other},
                        {KIND_TOWN, building}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<uint8_t> before = world_bytes();
    step_reset();
    int frames = 0;
    auto routine = [&] {
      battle_view_run(battle_view::real_miss_fire,
                      {.first = &salvo,
                       .second = &c.target,
                       .first_hits = hits,
                       .index = 0,
                       .target = static_cast<int16_t>(c.kind == KIND_TOWN ? 5 : 1),
                       .target_kind = static_cast<int16_t>(c.kind)});
    };
    texts_clear();
    bool boxed = false;
    while (!logged_frame(routine) && ++frames < 2000) {
      if (frames == 30 || frames == 45)
        page_dump(game(), "missile_" + std::to_string(c.kind) + "_" + std::to_string(frames));
      if (!boxed && result_box_shown()) {
        boxed = true;
        page_dump(game(), "missile_" + std::to_string(c.kind) + "_result");
      }
    }
    EXPECT_TRUE(boxed);
    ASSERT_LT(frames, 2000);
    if (c.kind == KIND_TOWN) {
      // Two missiles at a building fly at rows 150 and 250, and every hit wears it down.
      EXPECT_EQ(view.second[0].y, 150);
      EXPECT_EQ(view.second[1].y, 250);
    } else {
      EXPECT_EQ(view.second[0].hp, c.kind == KIND_BASE ? 10 : 0);
      EXPECT_EQ(view.second[1].hp, c.kind == KIND_BASE ? 25 : c.kind == KIND_MISSILE ? 0 : 15);
    }
    EXPECT_TRUE(world_bytes() == before);
  }
}

TEST_F(Real, ShiftHoldsTheViewAndAClickJumpsToTheResult) {
  fight_side a = party(KIND_TROOP, 0, 1, {30});
  fight_side d = party(KIND_TROOP, 1, 2, {30});
  uint8_t none[FIGHT_ELEMENTS] = {};
  auto routine = [&] { real_fight_view(a, d, none, none, 1); };
  step_reset();
  const int whole = step_run(routine);
  ASSERT_GT(whole, 60);
  step_reset();
  for (int i = 0; i < 40; ++i) step_frame(routine);
  game().backend().set_keys(false, true);
  const int held = view.frame_count;
  for (int i = 0; i < 50; ++i) step_frame(routine);
  EXPECT_LE(view.frame_count, held + 1);
  game().backend().set_keys(false, false);
  step_frame(routine);
  step_frame(routine);
  EXPECT_GT(view.frame_count, held);
  for (int buttons : {1, 2}) {
    SCOPED_TRACE(buttons);
    step_reset();
    ui_flags = 0;
    for (int i = 0; i < 30; ++i) step_frame(routine);
    mouse_set(0, 0, buttons);
    step_frame(routine);
    step_frame(routine);
    mouse_set(0, 0, 0);
    const int rest = step_run(routine);
    EXPECT_GT(rest, 0);
    EXPECT_LT(30 + rest, whole - 10);
    EXPECT_EQ(ui_flags & UI_BREAK, buttons == 2 ? UI_BREAK : 0);
  }
}

TEST_F(Real, MissingSceneFileShowsTheMessageAndTheViewStillEnds) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(game().install_dir()) / "DATA1" / "TOWNTEBL.VKD";
  const fs::path aside = fs::path(game().install_dir()) / "DATA1" / "TOWNTEBL.OLD";
  fs::rename(file, aside);
  fight_side a = party(KIND_TROOP, 0, 1, {30});
  fight_side d = party(KIND_TROOP, 1, 2, {30});
  uint8_t none[FIGHT_ELEMENTS] = {};
  step_reset();
  const int frames = step_run([&] { real_fight_view(a, d, none, none, 1); });
  fs::rename(aside, file);
  EXPECT_GT(frames, 0);
  bool told = false;
  for (const auto& b : game().backend().boxes())
    if (b.text.find("TOWNTEBL.VKD") != std::string::npos) told = true;
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace battletest
