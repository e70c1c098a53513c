// UNIT1.VKD (era 0, propeller aircraft) and UNIT2.VKD (era 1, jets) from data/aircraft_era0.txt
// and data/aircraft_era1.txt.
#include <cstdio>
#include <cstring>

#include "plane_shapes.h"
#include "units.h"

namespace datakit {

namespace {

// A category as the tables name it in the cat column; its icon becomes the type's map icon, and
// the rules check finds the range band again by matching that icon.
struct Category {
  const char* key;
  int icon;
  bool long_range;  // bombers and reconnaissance: the long band of ranges
};

// Map icons of the aircraft categories; salvo icons 40-43 are never used by aircraft. The
// pictures read the category back from the icon (plane_shapes.cpp).
const Category CATEGORIES[] = {
    {"F", 1, false},   {"NF", 2, false},  {"HF", 3, false}, {"A", 4, false},  {"DB", 5, false},
    {"TB", 6, false},  {"MB", 7, true},   {"HB", 8, true},  {"R", 9, true},   {"JF", 10, false},
    {"JI", 11, false}, {"JA", 12, false}, {"JB", 13, true}, {"JR", 14, true},
};

// Ranges in hexes on the 60-hex play area: internal fuel reaches at least the band's floor and
// no drop tank carries past its ceiling, so that fuel and basing matter on every map.
struct RangeBand {
  int lo, hi;
};
// A band is checked against fuel divided by cruise burn: fuel 600 at burn 10 gives 60 hexes,
// inside the fighters' 30-100, but a 500 tank lifts the maximum to 110 and fails.
constexpr RangeBand FIGHTER_RANGE{30, 100}, BOMBER_RANGE{60, 150};

// The narrowest field a type's name is shown in: the airport list's row leaves 12 columns
// between a troop's icon and the next one's frame.
constexpr size_t TYPE_NAME_MAX = 11;

// Linear search by key; nullptr for an unknown category, which aircraft_read reports as an error.
const Category* category_find(const std::string& key) {
  for (const Category& c : CATEGORIES)
    if (key == c.key) return &c;
  return nullptr;
}

// Each letter ORs in the bit at the same position in `bits`; "-" means no bits, and any letter
// outside `letters` fails.
bool letters_get(const std::string& word, const char* letters, const uint8_t* bits, uint8_t& out) {
  out = 0;
  if (word == "-") return true;
  for (char ch : word) {
    const char* at = std::strchr(letters, ch);
    // strchr also matches the string's terminating zero, so a zero character would otherwise pass
    // as a letter.
    if (!at || ch == 0) return false;
    out |= bits[at - letters];
  }
  return true;
}

bool roles_get(const std::string& word, uint8_t& out) {
  static const uint8_t bits[] = {vk::ROLE_INTERCEPT, vk::ROLE_DEFEND,   vk::ROLE_ESCORT,
                                 vk::ROLE_PATROL,    vk::ROLE_LOW_BOMB, vk::ROLE_BOMB,
                                 vk::ROLE_HIGH_BOMB, vk::ROLE_FEINT};
  return letters_get(word, "IDEPLBHF", bits, out);
}

// Same scheme for the class flags: S, T, A, X, R, J and N pick the seven flags in table order.
bool flags_get(const std::string& word, uint8_t& out) {
  static const uint8_t bits[] = {vk::PLANE_SPECIAL, vk::PLANE_STEALTH, vk::PLANE_HIGH_ALT,
                                 vk::PLANE_PROTO,   vk::PLANE_R,       vk::PLANE_JET,
                                 vk::PLANE_NIGHT};
  return letters_get(word, "STAXRJN", bits, out);
}

// Only the exact form YYYY-MM is accepted; the year is stored as an offset from 1900, so 1944-06
// gives year 44, month 6.
bool date_get(const std::string& word, uint8_t& year, uint8_t& month) {
  long y, m;
  if (word.size() != 7 || word[4] != '-' || !number_get(word.substr(0, 4), 1900, 2099, y) ||
      !number_get(word.substr(5), 1, 12, m))
    return false;
  year = static_cast<uint8_t>(y - 1900);
  month = static_cast<uint8_t>(m);
  return true;
}

// "-" or ROLES:c0,c1,c2,c3[:tank[:delay]]
bool loadout_get(const std::string& word, vk::loadout_rec& out) {
  // Cleared first, so a "-" loadout or a failed parse leaves no stale counts behind.
  out = vk::loadout_rec{};
  if (word == "-") return true;
  std::vector<std::string> parts = parts_split(word, ':');
  std::vector<long> counts;
  long tank = 0, delay = 0;
  // Two to four colon parts: roles and four counts are required, tank and delay optional and read
  // as 0 when absent.
  if (parts.size() < 2 || parts.size() > 4 || !roles_get(parts[0], out.missions) ||
      !numbers_get(parts[1], ',', 4, 0, 99, counts) ||
      (parts.size() > 2 && !number_get(parts[2], 0, 65535, tank)) ||
      (parts.size() > 3 && !number_get(parts[3], 0, 20, delay)))
    return false;
  for (int m = 0; m < 4; ++m) out.count[m] = static_cast<uint8_t>(counts[m]);
  out.tank = static_cast<uint16_t>(tank);
  out.tank_delay = static_cast<uint8_t>(delay);
  return true;
}

// Weapon classes 0 (machine gun) and 1 (cannon) are guns.
constexpr int LAST_GUN_CLASS = 1;

// KEY, or KEY:N for a gun or cannon mount of N barrels: a weapon's own mount is a pair, so N
// scales its shots (eight rifle-calibre guns fire four times a pair's rounds).
bool mount_get(const std::string& word, const MountProfiles& mounts, vk::plane_weapon_rec& out) {
  // parts[0] is the weapon key; the header's rule that splitting never yields zero parts makes it
  // safe to index before the size check.
  std::vector<std::string> parts = parts_split(word, ':');
  auto it = mounts.find(parts[0]);
  if (parts.size() > 2 || it == mounts.end()) return false;
  out = it->second.mount;
  if (parts.size() == 1) return true;
  long barrels;
  // Only machine guns and cannon take a barrel count; a count on any other class fails.
  if (it->second.wclass > LAST_GUN_CLASS || !number_get(parts[1], 1, 12, barrels)) return false;
  // Rounded up from the pair's shots: 10 shots and 8 barrels give 40, and 5 shots with 3 barrels
  // give (15 + 1) / 2 = 8.
  long shots = (out.shots * barrels + 1) / 2;
  if (shots > 127) return false;
  out.shots = static_cast<uint8_t>(shots);
  return true;
}

const char* const TABLES[2] = {"aircraft_era0.txt", "aircraft_era1.txt"};

}  // namespace

// Checks run in a fixed order and the first failure's message is returned, so a type breaking
// several rules reports only one.
std::string aircraft_rules_check(const vk::plane_rec& p, int era, const MountProfiles& mounts) {
  if (const char* e = vk::plane_rec_check(p, era)) return e;
  // Era 0 stores three times the km/h, so dividing by 3 brings both eras back to km/h.
  int div = era ? 1 : 3, ticks = era ? 14400 : 7200;
  int cruise = p.speed_cruise / div, full = p.speed_full / div;
  // The tick budget caps the trip count at 255: era 0 needs a cruise of at least 29 km/h (7200 /
  // 29 = 248), era 1 at least 57 (14400 / 57 = 252).
  if (ticks / cruise > 255 || cruise > full) return "cruise speed too slow or above top speed";
  bool jet = (p.class_flags & vk::PLANE_JET) != 0;
  // Biplane torpedo bombers (the Swordfish) top out near 220 km/h.
  if (era == 0 && (full < 200 || full > 900)) return "era 0 top speed outside 200-900 km/h";
  if (era == 1 && (full < 500 || full > 3500)) return "era 1 top speed outside 500-3500 km/h";
  // The fastest turboprops (the Tu-95) reach about 900 km/h; anything faster is a jet.
  if (era == 1 && full > 950 && !jet) return "a jet without the jet flag";
  if (p.fuel_cruise == 0 || p.fuel_full < p.fuel_cruise) return "fuel burn";
  bool tens = (p.fuel_flags & vk::FUEL_TENS) != 0;
  // The tens flag is allowed only when the burn would not fit a byte as plain litres, so a cruise
  // burn of 26 or more.
  if (tens && p.fuel_cruise * 10 <= 255) return "tens-of-litres flag on a small burn";
  bool long_range = false;
  for (const Category& k : CATEGORIES)
    long_range = long_range || (k.icon == p.icon && k.long_range);
  const RangeBand band = long_range ? BOMBER_RANGE : FIGHTER_RANGE;
  int tank = 0;
  // The range ceiling uses the largest tank among the three loadouts, while every loadout must
  // keep fuel plus tank within 16 bits.
  for (const vk::loadout_rec& l : p.loadouts) {
    if (p.fuel + l.tank > 65535) return "fuel and tank above 65535";
    if (l.tank > tank) tank = l.tank;
  }
  if (p.fuel / p.fuel_cruise < band.lo || (p.fuel + tank) / p.fuel_cruise > band.hi)
    return long_range ? "range outside the bombers' 60-150 hexes"
                      : "range outside the fighters' 30-100 hexes";
  const uint8_t* c = p.climb;
  // The first climb figure is required (1-3); the second and third may be 0 for absent, else 3-10
  // and 8-25.
  if (c[0] < 1 || c[0] > 3 || (c[1] && (c[1] < 3 || c[1] > 10)) ||
      (c[2] && (c[2] < 8 || c[2] > 25)))
    return "climb minutes outside their bands";
  for (uint8_t e : p.evasion)
    if (e < 5 || e > 70) return "evasion outside 5-70";
  if (p.hp < 20 || p.hp > 200) return "hit points outside 20-200";
  if (p.radar > 15 || p.accident > 5) return "radar or accident rate";
  if (p.cost < 20 || p.cost > 400 || p.dev_days < 10 || p.dev_days > 120)
    return "cost or development";
  // The purchase list offers a type with a predecessor whenever the predecessor is held, at any
  // date; only the development date keeps a campaign's developments to their era.
  if (p.base_type != 0) return "a predecessor would offer the type for development at any date";
  // Example: development from 1940-01 and service from 1940-06 is a 5-month gap, 150 days, which
  // needs at least 119 development days to pass.
  const int gap_months = (p.year * 12 + p.month) - (p.dev_year * 12 + p.dev_month);
  if (gap_months * 30 > p.dev_days + 31)
    return "offered for development long before its development time reaches its service date";
  if (strnlen(p.name, sizeof(p.name)) > TYPE_NAME_MAX)
    return "name longer than the airport list's 11 bytes";
  if (p.icon >= 40 && p.icon <= 43) return "a missile icon";
  // The roles fit the category: fighters intercept or defend, bombers drop bombs and
  // reconnaissance patrols.
  const uint8_t bombing = vk::ROLE_LOW_BOMB | vk::ROLE_BOMB | vk::ROLE_HIGH_BOMB;
  const uint8_t fighting = vk::ROLE_INTERCEPT | vk::ROLE_DEFEND;
  // Only fighter, bomber and reconnaissance icons are constrained; other categories fall to
  // default and pass.
  switch (p.icon) {
    case 1:
    case 2:
    case 10:
    case 11:
      if (!(p.roles & fighting)) return "a fighter that neither intercepts nor defends";
      break;
    case 7:
    case 8:
    case 13:
      if (!(p.roles & bombing)) return "a bomber without a bombing role";
      break;
    case 9:
    case 14:
      if (!(p.roles & vk::ROLE_PATROL) || (p.roles & bombing))
        return "a reconnaissance type that does not patrol or that bombs";
      break;
    default: break;
  }
  if (p.dev_year * 12 + p.dev_month > p.year * 12 + p.month) return "service before development";
  for (const vk::plane_weapon_rec& w : p.weapons) {
    if (w.weapon == 0) continue;
    // Each filled mount is matched to its profile by weapon id; a missile mount must have a range,
    // a gun mount must have none.
    for (const auto& [key, m] : mounts)
      if (m.id == w.weapon && (m.wclass == vk::WCLASS_MISSILE) != (w.range > 0))
        return "guns need range 0, missiles 1-6";
  }
  // Every role bit the type claims must appear in the missions of at least one of its loadouts.
  for (int b = 0; b < 8; ++b) {
    uint8_t bit = static_cast<uint8_t>(1 << b);
    if (!(p.roles & bit)) continue;
    bool found = false;
    for (const vk::loadout_rec& l : p.loadouts) found = found || (l.missions & bit);
    if (!found) return "a role without a loadout";
  }
  // A nonzero count on mount m requires mount m to hold a weapon.
  for (const vk::loadout_rec& l : p.loadouts)
    for (int m = 0; m < 4; ++m)
      if (l.count[m] && p.weapons[m].weapon == 0) return "a loadout on an empty mount";
  return std::string();
}

namespace {

// The columns of a table's fields, named by its header line in any order: what an absent one
// reads as (null: it must be there).
enum aircraft_column : int {
  COL_ID,
  COL_NATION,
  COL_CATEGORY,
  COL_NAME,
  COL_LABEL,
  COL_LONG_NAME,
  COL_PLANES,
  COL_FLAGS,
  COL_ROLES,
  COL_CRUISE,
  COL_FULL,
  COL_BURN,
  COL_FUEL,
  COL_CLIMB,
  COL_EVASION,
  COL_HP,
  COL_RADAR,
  COL_ACCIDENT,
  COL_COST,
  COL_DEV,
  COL_PREDECESSOR,
  COL_DEV_START,
  COL_SERVICE,
  COLUMN_COUNT
};
// fallback is the text an absent column reads as; null makes the column mandatory in the header.
struct column_def {
  aircraft_column column;
  const char* name;
  const char* fallback;
};
constexpr column_def COLUMNS[COLUMN_COUNT] = {
    {COL_ID, "id", nullptr},           {COL_NATION, "nat", nullptr},
    {COL_CATEGORY, "cat", nullptr},    {COL_NAME, "name", nullptr},
    {COL_LABEL, "label", nullptr},     {COL_LONG_NAME, "long_name", nullptr},
    {COL_PLANES, "planes", nullptr},   {COL_FLAGS, "flags", "-"},
    {COL_ROLES, "roles", nullptr},     {COL_CRUISE, "cruise", nullptr},
    {COL_FULL, "full", nullptr},       {COL_BURN, "burn", nullptr},
    {COL_FUEL, "fuel", nullptr},       {COL_CLIMB, "climb", nullptr},
    {COL_EVASION, "evasion", nullptr}, {COL_HP, "hp", nullptr},
    {COL_RADAR, "radar", "0"},         {COL_ACCIDENT, "acc", "0"},
    {COL_COST, "cost", nullptr},       {COL_DEV, "dev", nullptr},
    {COL_PREDECESSOR, "pred", "0"},    {COL_DEV_START, "dev_start", nullptr},
    {COL_SERVICE, "service", nullptr},
};
// COLUMNS is indexed by aircraft_column, so each entry must sit at its own enum value; the
// static_assert below enforces this at compile time.
constexpr bool columns_in_order() {
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (COLUMNS[c].column != c) return false;
  return true;
}
static_assert(columns_in_order(), "COLUMNS lists the columns in the order of aircraft_column");

// Where each column stands in a row (-1: absent), from the header line: its first word is "id"
// and it has no other group.
struct ColumnPlaces {
  // Word position of each column in a row's first group, -1 when the header omits it.
  int at[COLUMN_COUNT];
  size_t count = 0;
};

// Returns an empty string on success, else a message for the header row; places.count becomes the
// number of words every data row must have.
std::string columns_read(const TextRow& header, ColumnPlaces& places) {
  for (int& a : places.at) a = -1;
  if (header.groups.size() != 1 || header.groups[0].empty() || header.groups[0][0] != "id")
    return "the first row must be the header line naming the columns (id nat cat ...)";
  const std::vector<std::string>& names = header.groups[0];
  places.count = names.size();
  for (size_t i = 0; i < names.size(); ++i) {
    int c = 0;
    while (c < COLUMN_COUNT && names[i] != COLUMNS[c].name) ++c;
    if (c == COLUMN_COUNT) return "unknown column " + names[i];
    // A duplicate name is rejected rather than letting the later position win.
    if (places.at[c] >= 0) return "column " + names[i] + " named twice";
    places.at[c] = static_cast<int>(i);
  }
  // After mapping, any column still absent must have a fallback, which is what lets f() in
  // aircraft_read read COLUMNS[c].fallback without a null check.
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (places.at[c] < 0 && !COLUMNS[c].fallback)
      return std::string("the header line has no column ") + COLUMNS[c].name;
  return std::string();
}

}  // namespace

// A row: its fields in the header line's columns | four mounts | loadout 0 | 1 | 2.
bool aircraft_read(Kit& kit, int era, const MountProfiles& mounts,
                   vk::plane_rec (&types)[vk::PLANE_TYPES]) {
  const std::string table = TABLES[era];
  std::vector<TextRow> rows;
  if (!text_table_read(kit, table, rows)) return false;
  // Cleared before parsing so unlisted ids keep planes 0, the mark aircraft_build and the archives
  // use to skip an unused slot.
  std::memset(types, 0, sizeof(types));
  ColumnPlaces places;
  if (rows.empty()) {
    kit.error = table + ": no header line";
    return false;
  }
  if (std::string e = columns_read(rows[0], places); !e.empty()) {
    kit.error = row_error(table, rows[0], e);
    return false;
  }
  const std::string fields_error = "expected " + std::to_string(places.count) +
                                   " fields (the header's columns) | 4 mounts | 3 loadouts";
  for (size_t r = 1; r < rows.size(); ++r) {
    const TextRow& row = rows[r];
    auto fail = [&](const std::string& what) {
      kit.error = row_error(table, row, what);
      return false;
    };
    // Five groups: the header's fields, four mounts, and three single-word loadouts.
    if (row.groups.size() != 5 || row.groups[0].size() != places.count || row.groups[1].size() != 4)
      return fail(fields_error);
    auto f = [&](aircraft_column c) -> std::string {
      // A present column reads its word, an absent one its fallback text, so absent flags read "-"
      // and absent radar "0".
      return places.at[c] >= 0 ? row.groups[0][places.at[c]] : COLUMNS[c].fallback;
    };
    long id, nation, planes, cruise, full, hp, radar, accident, cost, dev, pred;
    std::vector<long> burn, climb, evasion;
    if (!number_get(f(COL_ID), 1, vk::PLANE_TYPES, id)) return fail("type id outside 1-240");
    vk::plane_rec& p = types[id - 1];
    // planes is parsed as 1-48 and the table starts zeroed, so a nonzero value means this id was
    // already filled.
    if (p.planes != 0) return fail("type id used twice");
    const Category* cat = category_find(f(COL_CATEGORY));
    // Ids are owned in blocks of 40 per nation: id 41 gives (41 - 1) / 40 + 1 = 2.
    if (!number_get(f(COL_NATION), 1, 6, nation) || (id - 1) / 40 + 1 != nation)
      return fail("nation 1-6 owns ids 40 x (nation - 1) + 1 .. 40 x nation");
    if (!cat) return fail("unknown category");
    if (!sjis_field(f(COL_NAME), p.name, sizeof(p.name)) ||
        !sjis_field(f(COL_LABEL), p.label, sizeof(p.label)) ||
        !sjis_field(f(COL_LONG_NAME), p.long_name, sizeof(p.long_name)))
      return fail("name, label or long name too long in Shift-JIS");
    std::string fuel_word = f(COL_FUEL);
    // A trailing 't' on the fuel marks tens of litres; it is stripped before the number is read
    // and kept as FUEL_TENS.
    bool tens = !fuel_word.empty() && fuel_word.back() == 't';
    if (tens) fuel_word.pop_back();
    long fuel;
    if (!number_get(f(COL_PLANES), 1, 48, planes) || !flags_get(f(COL_FLAGS), p.class_flags) ||
        !roles_get(f(COL_ROLES), p.roles) || !number_get(f(COL_CRUISE), 30, 3500, cruise) ||
        !number_get(f(COL_FULL), 30, 3500, full) ||
        !numbers_get(f(COL_BURN), '/', 2, 1, 255, burn) || !number_get(fuel_word, 1, 65535, fuel) ||
        !numbers_get(f(COL_CLIMB), '/', 3, 0, 30, climb) ||
        !numbers_get(f(COL_EVASION), '/', 4, 0, 100, evasion) ||
        !number_get(f(COL_HP), 1, 255, hp) || !number_get(f(COL_RADAR), 0, 15, radar) ||
        !number_get(f(COL_ACCIDENT), 0, 100, accident) ||
        !number_get(f(COL_COST), 0, 65535, cost) || !number_get(f(COL_DEV), 0, 65535, dev) ||
        !number_get(f(COL_PREDECESSOR), 0, 240, pred) ||
        !date_get(f(COL_DEV_START), p.dev_year, p.dev_month) ||
        !date_get(f(COL_SERVICE), p.year, p.month))
      return fail("a field is not a number in its range");
    p.planes = static_cast<uint8_t>(planes);
    p.nation = static_cast<uint8_t>(nation);
    p.icon = static_cast<uint8_t>(cat->icon);
    p.fuel_flags = tens ? vk::FUEL_TENS : 0;
    p.radar = static_cast<uint8_t>(radar);
    int mul = era ? 1 : 3;  // era 0 stores three times the speed
    p.speed_cruise = static_cast<uint16_t>(cruise * mul);
    p.speed_full = static_cast<uint16_t>(full * mul);
    p.fuel_cruise = static_cast<uint8_t>(burn[0]);
    p.fuel_full = static_cast<uint8_t>(burn[1]);
    for (int k = 0; k < 3; ++k) p.climb[k] = static_cast<uint8_t>(climb[k]);
    for (int k = 0; k < 4; ++k) p.evasion[k] = static_cast<uint8_t>(evasion[k]);
    p.hp = static_cast<uint8_t>(hp);
    p.fuel = static_cast<uint16_t>(fuel);
    p.cost = static_cast<uint16_t>(cost);
    p.dev_days = static_cast<uint16_t>(dev);
    p.base_type = static_cast<uint8_t>(pred);
    p.accident = static_cast<uint8_t>(accident);
    // A "-" mount stays zero, which the rules check treats as an empty mount.
    for (int m = 0; m < 4; ++m) {
      const std::string& word = row.groups[1][m];
      if (word == "-") continue;
      if (!mount_get(word, mounts, p.weapons[m]))
        return fail("unknown weapon or gun count " + word);
    }
    for (int l = 0; l < 3; ++l) {
      if (row.groups[2 + l].size() != 1 || !loadout_get(row.groups[2 + l][0], p.loadouts[l]))
        return fail("loadout " + std::to_string(l) + " is not ROLES:c0,c1,c2,c3[:tank[:delay]]");
    }
  }
  return true;
}

bool aircraft_build(Kit& kit, int era, const MountProfiles& mounts,
                    vk::plane_rec (&types)[vk::PLANE_TYPES]) {
  // The plan supplies each era's picture per type id; it is made before the table is read so a
  // plan failure stops the build first.
  static PicturePlan plan;
  if (!picture_plan_make(kit, mounts, plan) || !aircraft_read(kit, era, mounts, types))
    return false;
  const std::string table = TABLES[era];
  // Every slot gets its plan picture, used or not; only the used ones are checked below.
  for (int id = 1; id <= vk::PLANE_TYPES; ++id) types[id - 1].pic = plan.pic[era][id - 1];
  for (const vk::plane_rec& p : types) {
    if (p.planes == 0) continue;
    std::string e = aircraft_rules_check(p, era, mounts);
    if (!e.empty()) {
      // The element's offset in the array plus 1 gives the type id named in the error.
      kit.error = table + ": type " + std::to_string(&p - types + 1) + ": " + e;
      return false;
    }
  }
  return true;
}

bool write_aircraft(Kit& kit) {
  // The weapon records are built here only to obtain the mount profiles the aircraft tables refer
  // to.
  vk::weapon_rec weapons[vk::WEAPON_COUNT];
  MountProfiles mounts;
  if (!weapons_build(kit, weapons, mounts)) return false;
  PicturePlan plan;
  if (!picture_plan_make(kit, mounts, plan)) return false;
  // Plan warnings are printed but never stop the write.
  for (const std::string& w : plan.warnings)
    std::fprintf(stderr, "datakit: warning: %s\n", w.c_str());
  // One table serves both eras: aircraft_read clears it before each era, so era 1 never sees era
  // 0's rows.
  static vk::plane_rec types[vk::PLANE_TYPES];
  for (int era = 0; era < 2; ++era) {
    if (!aircraft_build(kit, era, mounts, types)) return false;
    // The whole fixed-size table is written, empty slots included, so a record's position in the
    // file is its type id minus 1.
    if (!write_file(kit, era ? "DATA2/UNIT2.VKD" : "DATA2/UNIT1.VKD", types, sizeof(types)))
      return false;
  }
  return true;
}

}  // namespace datakit
