// Replenishment from the reserve: the offer of the replenish screen, its refusals, the automatic
// top-up's skips, re-forming with and without an airport, and the type change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/step.h"
#include "screens/replenish.h"
#include "screens_fixture.h"
#include "toolkit/window_table.h"
#include "world/hex.h"
#include "world/plane_summary.h"
#include "world/world.h"

namespace {

class Replenish : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    vk::side_table[0].nation = 1;
    vk::side_table[0].fuel = 1000;
    vk::side_table[0].troop_max = 20;
    // Only types that list_entry puts into plane_list are known to the replenish code.
    std::memset(vk::plane_list, 0, sizeof(vk::plane_list));
    // The first era-0 type with aircraft and a weapon, the type every troop here is built from;
    // roles and establishment come from its record.
    type = kit_type(0);
    ASSERT_NE(type, 0);
    vk::plane_rec p{};
    ASSERT_EQ(vk::plane_rec_read(type, p), 0);
    roles = p.roles;
    establishment = p.planes;
    list_entry(type);
    // A type number without aircraft in the file: building a troop of it fails.
    for (int t = vk::PLANE_TYPES; t >= 1 && blank == 0; --t)
      if (vk::plane_rec_read(t, p) != 0 || p.planes == 0) blank = t;
    // The reads above went through the plane cache; it is emptied before the tests run, as
    // kit_type also does.
    vk::plane_cache_clear();
    // Airport 0 of side 1 at hex 10, 10, where troop() stations every troop.
    airport(0, 1, 10, 10);
  }
  // Entry t - 1 of plane_list, with nation 1 to match side 0 and the roles and establishment read
  // in SetUp.
  void list_entry(int t) {
    vk::plane_list[t - 1].nation = 1;
    vk::plane_list[t - 1].roles = static_cast<uint8_t>(roles);
    vk::plane_list[t - 1].planes = static_cast<uint8_t>(establishment);
  }
  static void airport(int index, int side, int x, int y) {
    vk::town_rec& a = vk::town_table[index];
    // Side 1 gives code 38 and side 2 gives 46.
    a.code = static_cast<uint8_t>(8 * side + 30);
    a.owner = static_cast<uint8_t>(side);
    a.x = static_cast<uint8_t>(x);
    a.y = static_cast<uint8_t>(y);
  }
  // Writes reserve entry k of side 0. A dev of 30 marks a type still in development, and 0xFFFF
  // one just completed.
  static void stock(int k, int t, int count, int dev = 0) {
    vk::stock_rec& e = vk::side_table[0].stock[k];
    e.type = static_cast<uint8_t>(t);
    e.count = static_cast<int16_t>(count);
    e.dev = static_cast<uint16_t>(dev);
  }
  // A troop of side 1 with `planes` of its establishment, stationed at airport 0.
  vk::troop_rec& troop(int index, int planes) {
    // troop_setup must succeed. The troop then takes the first zero slot of airport 0, storing
    // index + 1.
    EXPECT_GE(vk::troop_setup(static_cast<int16_t>(index), static_cast<int16_t>(type),
                              static_cast<int16_t>(planes)),
              0);
    vk::troop_rec& t = vk::troop_table[index];
    t.side = 1;
    t.airport = 0;
    std::snprintf(t.name, sizeof(t.name), "T%d", index);
    for (uint8_t& s : vk::town_table[0].slots)
      if (s == 0) {
        s = static_cast<uint8_t>(index + 1);
        break;
      }
    return t;
  }
  // blank stays 0 when every type number has aircraft; FailedTypeChangeCreatesNoAircraft asserts
  // it is set.
  int type = 0, blank = 0, roles = 0, establishment = 0;
};

TEST_F(Replenish, OfferIsTheSmallerOfReserveAndMissing) {
  // At least 6 so the troop starts with one aircraft or more and is not annihilated; it lacks
  // exactly 5.
  ASSERT_GE(establishment, 6);
  vk::troop_rec& t = troop(0, establishment - 5);
  const struct {
    int reserve;
    int offer;
  } cases[] = {{3, 3}, {10, 5}, {0, 0}};
  for (const auto& c : cases) {
    stock(0, type, c.reserve);
    // Worked: 5 missing, so a reserve of 3 offers 3, 10 offers 5 and 0 offers 0.
    EXPECT_EQ(vk::fill_up_offer(0), c.offer) << "reserve " << c.reserve;
  }
  // Taking one fewer than offered through the quantity input leaves it in the reserve.
  stock(0, type, 3);
  // The hp of the first missing aircraft is zeroed so the check below shows new aircraft arrive at
  // hp_max.
  t.hp[establishment - 5] = 0;
  auto screen = [] { vk::unit_fill_up(); };
  EXPECT_FALSE(frame(screen));
  // Row 0 at y 42 opens the quantity input with the offer of 3.
  EXPECT_FALSE(click(screen, 300, 37 + 5, 1));
  const int ok_y = 20 * 3 + 20 + 29 + 8;
  // ok_y is 20 * 3 + 20 + 29 + 8 = 117. Column 24 lowers the amount to 2 and column 26 confirms
  // it, so planes become establishment - 3, replaced is 2 and the reserve keeps 1.
  EXPECT_FALSE(click(screen, 24 * 8 + 4, ok_y, 1)) << "one down";
  EXPECT_FALSE(click(screen, 26 * 8 + 4, ok_y, 1)) << "OK";
  EXPECT_EQ(t.planes, establishment - 3);
  EXPECT_EQ(+t.replaced, 2);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 1);
  EXPECT_EQ(t.hp[establishment - 5], t.hp_max) << "new aircraft come undamaged";
  // The right button closes the screen.
  EXPECT_TRUE(click(screen, 300, 200, 2));
}

TEST_F(Replenish, RowsThatCannotBeReplenished) {
  const struct {
    const char* what;
    std::function<void(vk::troop_rec&)> make;
    const char* message;  // nullptr: only the silent refusal
  } cases[] = {
      {"flying", [](vk::troop_rec& t) { t.alt = 2; }, nullptr},
      {"full", [this](vk::troop_rec& t) { t.planes = static_cast<uint8_t>(establishment); },
       nullptr},
      {"annihilated", [](vk::troop_rec& t) { t.planes = 0; }, nullptr},
      {"no reserve", [](vk::troop_rec&) { stock(0, 0, 0); }, "予備機がありません"},
      {"no fuel",
       [](vk::troop_rec& t) {
         t.fuel = 0;
         vk::side_table[0].fuel = 0;
       },
       "燃料がありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh step state, fuel of 1000 and a reserve of 9, with troop 0
    // holding one aircraft.
    vk::step_reset();
    vk::side_table[0].fuel = 1000;
    stock(0, type, 9);
    vk::troop_rec& t = troop(0, 1);
    c.make(t);
    const int planes = t.planes;
    auto screen = [] { vk::unit_fill_up(); };
    EXPECT_FALSE(frame(screen));
    log_start();
    EXPECT_FALSE(click(screen, 300, 37 + 5, 1));
    // A refused row never reaches the quantity input. Some refusals only beep, and the others also
    // draw their message.
    EXPECT_EQ(find("補充機数"), nullptr) << "no quantity asked";
    if (c.message) {
      EXPECT_NE(find(c.message), nullptr);
    }
    EXPECT_EQ(t.planes, planes);
    vk::step_reset();
    // Slot 0 is freed so the next case's troop(0, ...) takes it again.
    std::memset(vk::town_table[0].slots, 0, 4);
  }
}

TEST_F(Replenish, TopUpSkips) {
  stock(0, type, 100);
  const struct {
    const char* what;
    std::function<void(vk::troop_rec&)> make;
    bool topped;
  } cases[] = {
      {"on the ground, stationed, full tanks", [](vk::troop_rec&) {}, true},
      {"flying", [](vk::troop_rec& t) { t.alt = 2; }, false},
      {"annihilated", [](vk::troop_rec& t) { t.planes = 0; }, false},
      {"not stationed", [](vk::troop_rec& t) { t.airport = -1; }, false},
      {"tanks not full", [](vk::troop_rec& t) { t.fuel = static_cast<uint16_t>(t.fuel - 1); },
       false},
      {"no reserve entry", [this](vk::troop_rec& t) { t.type = static_cast<uint8_t>(blank); },
       false},
  };
  int index = 0;
  // Troops 0 to 5 each get one aircraft, and case i's change is applied to troop i.
  for (const auto& c : cases) c.make(troop(index++, 1));
  vk::troops_top_up();
  index = 0;
  for (const auto& c : cases) {
    const vk::troop_rec& t = vk::troop_table[index++];
    EXPECT_EQ(t.planes == t.planes_max, c.topped) << c.what;
  }
  // Only troop 0 is topped up: it takes establishment - 1 aircraft from the reserve of 100.
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 100 - (establishment - 1));

  // A reserve smaller than the gap gives what it has.
  std::memset(vk::troop_table, 0, sizeof(vk::troop_table));
  stock(0, type, 2);
  vk::troop_rec& t = troop(0, 1);
  vk::troops_top_up();
  // The gap is larger than the reserve, so 1 + 2 = 3 aircraft and an empty reserve.
  EXPECT_EQ(t.planes, 3);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 0);
}

TEST_F(Replenish, ReformingWithAndWithoutAnAirport) {
  stock(0, type, establishment + 4);
  vk::troop_rec& t = troop(0, 0);
  t.level = 4;
  t.exp = 30;
  t.kills = 7;
  // Reforming from entry 0 refills the troop to its establishment and resets level, experience and
  // kills. It takes establishment aircraft, leaving 4.
  ASSERT_EQ(vk::troop_reform_as(0, 0), 0);
  EXPECT_EQ(t.planes, establishment);
  EXPECT_EQ(+t.airport, 0) << "it stays at its airport";
  EXPECT_EQ(+t.level, 0);
  EXPECT_EQ(+t.exp, 0);
  EXPECT_EQ(+t.kills, 0);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 4);
  EXPECT_EQ(vk::troop_reform_as(0, 1), -1) << "an empty reserve entry";

  // Without an airport: only an own airport with a free slot takes it.
  vk::troop_rec& u = troop(1, 0);
  u.airport = -1;
  // The troop took slot 1 when it was made, so the slot is freed to leave it without an airport.
  vk::town_table[0].slots[1] = 0;
  airport(1, 2, 20, 20);
  // Slots 2 and 3 are filled, so airport 0 keeps slot 1 as its only free slot, and the side-2
  // airport does not count.
  for (int k = 2; k < 4; ++k) vk::town_table[0].slots[k] = 9;
  // Returns the count of own airports with room and marks their hexes with HEX_MARK.
  EXPECT_EQ(vk::airports_room_mark(), 1);
  EXPECT_TRUE(vk::hex_flags[vk::map_index(10, 10)] & vk::HEX_MARK);
  EXPECT_EQ(vk::troop_airport_take(1, 1), -1) << "another side's airport";
  EXPECT_EQ(vk::troop_airport_take(1, 0), 0);
  EXPECT_EQ(+u.airport, 0);
  // The troop now stands in slot 1 as 2, index + 1, and the airport has no room left.
  EXPECT_EQ(vk::town_table[0].slots[1], 2);
  EXPECT_EQ(vk::airports_room_mark(), 0) << "now full";
  EXPECT_EQ(vk::troop_airport_take(1, 0), -1);

  // With no own airport to go to the screen says so and leaves the troop as it is.
  u.airport = -1;
  auto screen = [] { vk::unit_return_up(); };
  EXPECT_FALSE(frame(screen));
  log_start();
  // Troop 0 was refilled, so troop 1 is the only annihilated one and takes row 0.
  EXPECT_FALSE(click(screen, 300, 37 + 5, 1)) << "the only annihilated troop";
  EXPECT_NE(find("配備できる空港がありません"), nullptr);
  EXPECT_EQ(u.planes, 0);
  // Clears the HEX_MARK flags left on the map by airports_room_mark.
  vk::hex_marks_clear();
}

TEST_F(Replenish, NearestAirportWithRoom) {
  airport(1, 1, 30, 30);
  airport(2, 1, 14, 10);
  // Airports 2 and 3 both lie 4 columns from the troop, and airport 2 is found first.
  airport(3, 1, 6, 10);  // as near as airport 2: the first found wins
  vk::troop_rec& t = troop(5, 0);
  t.x = 10;
  t.y = 10;
  // Airport 0 is filled, so the search must skip the troop's own hex.
  for (uint8_t& s : vk::town_table[0].slots) s = 1;  // full
  ASSERT_EQ(vk::troop_airport_assign(5), 0);
  EXPECT_EQ(+t.airport, 2);
  // Troop 5 is stored as 6 in the first slot of airport 2.
  EXPECT_EQ(vk::town_table[2].slots[0], 6);
}

TEST_F(Replenish, TypeChangeCostsALevel) {
  const struct {
    int level, exp;
    int level_after, exp_after;
  } cases[] = {{3, 40, 2, 40}, {0, 40, 0, 0}};
  for (const auto& c : cases) {
    stock(0, type, 10);
    stock(1, type, 2 * establishment);
    vk::troop_rec& t = troop(0, 2);
    t.level = static_cast<int8_t>(c.level);
    t.exp = static_cast<uint8_t>(c.exp);
    // The troop's 2 old aircraft go back to entry 0, making 12, and the new ones come from entry
    // 1, whose 2 * establishment drops by establishment.
    ASSERT_EQ(vk::plane_change_apply(0, 1), 0);
    EXPECT_EQ(+t.level, c.level_after);
    EXPECT_EQ(+t.exp, c.exp_after);
    EXPECT_EQ(t.planes, establishment);
    EXPECT_EQ(+vk::side_table[0].stock[0].count, 10 + 2) << "the old aircraft went back";
    EXPECT_EQ(+vk::side_table[0].stock[1].count, establishment);
    std::memset(vk::town_table[0].slots, 0, 4);
  }
}

TEST_F(Replenish, TypeChangeFromTheList) {
  // Entry 0 has no aircraft: it is listed, but a click on it changes nothing.
  stock(0, type, 0);  // no aircraft: listed, not chosen
  stock(1, type, 4);
  vk::troop_rec& t = troop(0, 2);
  t.level = 1;
  auto screen = [] { vk::unit_type_chenge(); };
  EXPECT_FALSE(frame(screen));
  EXPECT_FALSE(click(screen, 300, 37 + 5, 1));
  EXPECT_FALSE(click(screen, 300, 108 + 8, 1)) << "the empty entry";
  EXPECT_EQ(t.level, 1);
  // Row 1 at y 135 picks entry 1, giving at most its 4 aircraft, one level less, and the 2 old
  // aircraft back in entry 0.
  EXPECT_FALSE(click(screen, 300, 108 + 19 + 8, 1));
  EXPECT_EQ(t.level, 0);
  EXPECT_EQ(t.planes, std::min(establishment, 4));
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 2) << "the old aircraft";
  EXPECT_TRUE(click(screen, 300, 200, 2));
}

TEST_F(Replenish, FailedTypeChangeCreatesNoAircraft) {
  ASSERT_NE(blank, 0);
  stock(0, type, 10);
  stock(1, blank, 5);
  vk::troop_rec& t = troop(0, 3);
  t.level = 2;
  const vk::troop_rec before = t;
  // The blank type cannot build a troop, so the change fails, and the troop and both reserve
  // counts must stay as they were, byte for byte.
  EXPECT_EQ(vk::plane_change_apply(0, 1), -1);
  EXPECT_EQ(std::memcmp(&t, &before, sizeof(t)), 0);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 10) << "nothing stays in the reserve";
  EXPECT_EQ(+vk::side_table[0].stock[1].count, 5);

  // The old type has no reserve entry: refused, nothing changes.
  stock(0, blank, 10);
  stock(1, 0, 0);
  // The troop's type now has no reserve entry to take back its aircraft, so the change is refused
  // before anything moves.
  EXPECT_EQ(vk::plane_change_apply(0, 0), -1);
  EXPECT_EQ(std::memcmp(&t, &before, sizeof(t)), 0);
  EXPECT_EQ(+vk::side_table[0].stock[0].count, 10);
}

TEST_F(Replenish, ReservePickerOffersOnlyReadyTypesOfTheRoles) {
  list_entry(blank);
  stock(0, type, 5);
  stock(1, type, 0);
  stock(2, type, 5, 30);  // in development
  stock(3, blank, 5);
  // Entry 3's type takes roles outside the troop's roles, so it is choosable only when 255 is
  // passed as the roles.
  vk::plane_list[blank - 1].roles = static_cast<uint8_t>(~roles);
  stock(4, type, 5, 0xFFFF);  // just completed
  EXPECT_EQ(vk::spare_entry_count(), 5);
  const bool expected[5] = {true, false, false, false, true};
  // Worked: entry 0 is ready; entry 1 has no aircraft; entry 2 is in development at 30; entry 3 is
  // outside the roles; and entry 4 at 0xFFFF counts as complete.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(vk::spare_entry_choosable(k, roles), expected[k]) << k;
  EXPECT_TRUE(vk::spare_entry_choosable(3, 255));
  EXPECT_FALSE(vk::spare_entry_choosable(5, 255)) << "past the end of the list";
}

}  // namespace
