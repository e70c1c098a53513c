/*
 * Builds the picture plan from the shapes table and both eras' aircraft tables. Each shapes row is
 * parsed into a map keyed by era and label. Each non-blank type then takes its own-nation row,
 * else its plain-label row, else a fallback shape from its category, and is checked against its
 * record and its nation's liveries. Types of one era and nation with equal shapes share one
 * configuration. Configurations take placement slots in passes that prefer the nation's own block
 * and a matching width; if none is left, a configuration borrows the nearest slot of its nation
 * and era. Hard failures set kit.error and stop; unmatched rows and fallbacks only add warnings.
 */
#include "plane_shapes.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "plane_liveries.h"

namespace datakit {

namespace {

// Maps a word to the enumerator whose index is the word's position in names, so each name array
// must follow its enum's declaration order. Matching is exact and case-sensitive, and out is left
// untouched on a miss.
template <typename E, size_t N>
bool word_get(const std::string& w, const char* const (&names)[N], E& out) {
  for (size_t i = 0; i < N; ++i)
    if (w == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

// Each array lists its words in the order of its enum in plane_shapes.h, e.g. "T" is index 2 of
// TAILS and so TailKind::T_TAIL.
const char* const PLACES[] = {"nose", "wing", "body", "pods", "root", "rear"};
const char* const WINGS[] = {"straight", "round", "ellipse", "gull",
                             "swept",    "delta", "swing",   "biplane"};
// "-" is index 0 and so Floats::NONE.
const char* const FLOATS[] = {"-", "twin", "single", "hull"};
const char* const TAILS[] = {"single", "twin", "T", "fin", "V", "none"};
const char* const SIZES[] = {"S", "T", "M", "L"};
const char* const NOSES[] = {"radial", "inline", "glass", "solid",
                             "cone",   "intake", "chin",  "dome"};
// Finish::NATION is the row without a livery word.
const char* const FINISHES[] = {"", "navy", "metal", "grey", "camo", "blue", "black"};

// Engines each category's types may have, by the map icon of the category (1-14: F NF HF A DB
// TB MB HB R, then the jets JF JI JA JB JR).
struct Band {
  // Inclusive engine-count bounds.
  int lo, hi;
};
// Indexed by the type's icon. Entry 0 also serves any icon of 15 or more (see shape_record_check).
// Example: a heavy bomber, icon 8, may have a picture of 2 to 6 engines; a heavy fighter, icon 3,
// exactly 2.
const Band ENGINE_BANDS[15] = {{1, 8}, {1, 2}, {1, 2}, {2, 2}, {1, 2}, {1, 2}, {1, 3}, {2, 3},
                               {2, 6}, {1, 4}, {1, 2}, {1, 2}, {1, 2}, {1, 8}, {1, 4}};

// The placement blocks of the nations, ids first..last.
const int BLOCKS[7][2] = {{0, 0},     {1, 47},    {51, 93},  {101, 140},
                          {151, 163}, {164, 177}, {178, 190}};

// Row 0 of BLOCKS is never scanned. Ids in the gaps 48-50, 94-100 and 141-150, and ids above 190,
// give 0, and take() never uses them.
int nation_of_slot(int id) {
  for (int n = 1; n <= 6; ++n)
    if (id >= BLOCKS[n][0] && id <= BLOCKS[n][1]) return n;
  return 0;
}

// How unlike two shapes are, for sharing a slot when every slot is taken.
int distance(const PlaneShape& a, const PlaneShape& b) {
  // Weights: a jet mismatch 64, a width mismatch 32, 8 per engine of difference, wing 4, tail 2,
  // nose and booms 1 each. Example: two fighters that differ only by one engine and the nose score
  // 8 + 1 = 9.
  return (a.jet != b.jet) * 64 + (a.wide() != b.wide()) * 32 + std::abs(a.engines - b.engines) * 8 +
         (a.wing != b.wing) * 4 + (a.tail != b.tail) * 2 + (a.nose != b.nose) +
         (a.booms != b.booms);
}

}  // namespace

// The label field may fill its array with no terminating NUL; strnlen stops at the first NUL or at
// the array's size.
std::string plane_label(const vk::plane_rec& p) {
  return std::string(p.label, strnlen(p.label, sizeof(p.label)));
}

// Checks the words in their fixed order and returns at the first failure, so s may be partly
// written when the result is non-empty. The combination rules come last and see the whole shape.
std::string shape_parse(const std::vector<std::string>& w, PlaneShape& s) {
  if (w.size() != 10 && w.size() != 11)
    return "expected engines place power wing sweep booms floats tail size nose [livery]";
  long engines, sweep;
  if (!number_get(w[0], 1, 8, engines)) return "engines outside 1-8";
  s.engines = static_cast<int>(engines);
  if (!word_get(w[1], PLACES, s.place)) return "unknown engine place " + w[1];
  if (w[2] != "P" && w[2] != "J") return "power is P or J";
  s.jet = w[2] == "J";
  if (!word_get(w[3], WINGS, s.wing)) return "unknown wing plan " + w[3];
  if (!number_get(w[4], 0, 75, sweep)) return "sweep outside 0-75";
  s.sweep = static_cast<int>(sweep);
  if (w[5] != "-" && w[5] != "booms") return "booms is booms or -";
  s.booms = w[5] == "booms";
  if (!word_get(w[6], FLOATS, s.floats)) return "unknown floats " + w[6];
  if (!word_get(w[7], TAILS, s.tail)) return "unknown tail " + w[7];
  if (!word_get(w[8], SIZES, s.size)) return "size is S, T, M or L";
  if (!word_get(w[9], NOSES, s.nose)) return "unknown nose " + w[9];
  // Reset, so that a ten-word row does not keep a finish from an earlier call on the same s.
  s.finish = Finish::NATION;
  // An empty eleventh word is refused before the lookup.
  if (w.size() == 11 && (w[10].empty() || !word_get(w[10], FINISHES, s.finish)))
    return "unknown livery " + w[10];
  // Only a single propeller may sit in the nose; jets may use any place but the nose.
  if (s.place == EnginePlace::NOSE && (s.engines != 1 || s.jet))
    return "a nose engine is one propeller";
  if (s.place != EnginePlace::NOSE && s.place != EnginePlace::WING && !s.jet)
    return "propellers sit in the nose or on the wing";
  // An odd number of wing engines is allowed only with booms, e.g. 3 wing engines with booms
  // passes, and 3 without fails.
  if (s.place == EnginePlace::WING && s.engines % 2 && !s.booms)
    return "wing engines come in pairs";
  if (s.place == EnginePlace::NOSE && s.booms) return "twin booms need two engines";
  return std::string();
}

// Starts from the PlaneShape defaults (one radial propeller in the nose, straight wing, fighter
// size, nation finish) and overrides them by icon.
PlaneShape shape_fallback(const vk::plane_rec& p) {
  PlaneShape s;
  const bool jet = (p.class_flags & vk::PLANE_JET) != 0;
  const int icon = p.icon;
  if (jet) {
    s.jet = true;
    s.place = EnginePlace::BODY;
    s.wing = WingPlan::SWEPT;
    s.sweep = 35;
    s.nose = NoseKind::CONE;
    // Jet icons 7, 8 and 13 get two engines and medium size; icon 3 gets two engines at fighter
    // size; every other jet gets one engine.
    const bool bomber = icon == 7 || icon == 8 || icon == 13;
    s.engines = bomber || icon == 3 ? 2 : 1;
    s.size = bomber ? SizeClass::MEDIUM : SizeClass::FIGHTER;
    return s;
  }
  switch (icon) {
    case 2:
    case 3:  // night and heavy fighters
      s.engines = 2, s.place = EnginePlace::WING, s.nose = NoseKind::SOLID;
      break;
    case 7:  // medium bombers
      s.engines = 2, s.place = EnginePlace::WING, s.nose = NoseKind::GLASS;
      s.size = SizeClass::MEDIUM;
      break;
    case 8:  // heavy bombers
      s.engines = 4, s.place = EnginePlace::WING, s.nose = NoseKind::GLASS;
      s.size = SizeClass::LARGE;
      break;
    case 4:
    case 5:
    case 6:
    case 9:  // attack, dive and torpedo bombers, reconnaissance
      s.size = SizeClass::TWO_SEAT;
      break;
    // Every propeller icon not listed above keeps one nose engine but gets an inline nose.
    default: s.nose = NoseKind::INLINE; break;
  }
  return s;
}

// Returns at the first disagreement. Example: a 4-engine shape for icon 7 yields "a picture of 4
// engines for a type of its category (2-3)".
std::string shape_record_check(const PlaneShape& s, const vk::plane_rec& p) {
  const bool jet = (p.class_flags & vk::PLANE_JET) != 0;
  if (s.jet != jet)
    return jet ? "a propeller picture for a jet" : "a jet picture for a propeller type";
  const Band b = p.icon < 15 ? ENGINE_BANDS[p.icon] : ENGINE_BANDS[0];
  if (s.engines < b.lo || s.engines > b.hi)
    return "a picture of " + std::to_string(s.engines) + " engines for a type of its category (" +
           std::to_string(b.lo) + "-" + std::to_string(b.hi) + ")";
  return std::string();
}

bool picture_plan_make(Kit& kit, const MountProfiles& mounts, PicturePlan& plan) {
  // Reset, so that slots, pictures and warnings from an earlier call do not carry over; pic
  // entries of blank records stay 0.
  plan = PicturePlan{};
  const std::string table = "aircraft_shapes.txt";
  std::vector<TextRow> rows;
  if (!text_table_read(kit, table, rows)) return false;
  std::map<std::pair<int, std::string>, PlaneShape> shapes;
  std::map<std::pair<int, std::string>, bool> named;
  for (const TextRow& row : rows) {
    const std::vector<std::string>& f = row.groups[0];
    long era;
    // f is read before the group count is checked, so row.groups must be non-empty.
    if (row.groups.size() != 1 || f.size() < 12 || f.size() > 13 || !number_get(f[0], 0, 1, era)) {
      kit.error = row_error(table, row, "expected era label, ten configuration words and a livery");
      return false;
    }
    PlaneShape s;
    // Words from the third on: ten configuration words and an optional livery.
    std::string e = shape_parse(std::vector<std::string>(f.begin() + 2, f.end()), s);
    // Types of two nations may share a label (and so one row); two rows must then agree. A row
    // whose label ends in /N pictures only nation N's type of that label.
    const auto key = std::make_pair(static_cast<int>(era), f[1]);
    // A label with a slash needs a non-empty part before it and a nation 1-6 after it. "/3" and
    // "K5/7" are both refused.
    const size_t slash = f[1].find('/');
    long nation;
    if (e.empty() && slash != std::string::npos &&
        (slash == 0 || !number_get(f[1].substr(slash + 1), 1, 6, nation)))
      e = "a nation's own row is LABEL/N with N 1-6";
    // A repeated key with an identical shape is accepted; only a differing shape is an error.
    if (e.empty() && shapes.count(key) && !(shapes[key] == s)) e = "label listed twice";
    if (!e.empty()) {
      kit.error = row_error(table, row, e);
      return false;
    }
    // shapes may hold both "K5" and "K5/3" for one era; the lookup below prefers the latter for
    // nation 3.
    shapes[key] = s;
  }

  // Configurations in order of first use: era 0 before era 1, types by id.
  struct Config {
    int era, nation;
    PlaneShape shape;
    int slot;
  };
  // Listed in the order types are met, era 0 first, ids ascending. The slot passes below follow
  // this order.
  std::vector<Config> configs;
  // -1 marks a blank record with no configuration.
  std::array<std::array<int, vk::PLANE_TYPES>, 2> config_of{};
  // Static storage, shared by every call; each era's read fills the same array.
  static vk::plane_rec types[vk::PLANE_TYPES];
  for (int era = 0; era < 2; ++era) {
    if (!aircraft_read(kit, era, mounts, types)) return false;
    for (int id = 1; id <= vk::PLANE_TYPES; ++id) {
      const vk::plane_rec& p = types[id - 1];
      config_of[era][id - 1] = -1;
      // Blank records (no planes) get no picture and keep pic 0.
      if (p.planes == 0) continue;
      const std::string label = plane_label(p);
      const std::string where = (era ? "aircraft_era1.txt" : "aircraft_era0.txt") +
                                std::string(": type ") + std::to_string(id) + " " + label;
      PlaneShape s;
      // Example: type "K5" of nation 3 in era 1 tries {1, "K5/3"} first, then {1, "K5"}.
      auto it = shapes.find({era, label + "/" + std::to_string(p.nation)});
      if (it == shapes.end()) it = shapes.find({era, label});
      if (it == shapes.end()) {
        s = shape_fallback(p);
        plan.warnings.push_back(where + " has no row in " + table +
                                "; its picture follows its category and jet flag");
      } else {
        s = it->second;
        // Marks the row as used, for the warning pass below.
        named[it->first] = true;
      }
      std::string e = shape_record_check(s, p);
      Livery colours;
      // Also checks the finish: the nation must have a livery of that finish in that era.
      if (e.empty() && !livery_find(p.nation, era, s.finish, colours))
        e = "a livery its nation's aircraft of the era did not wear";
      if (!e.empty()) {
        kit.error = where + ": " + e + " (" + table + ")";
        return false;
      }
      // Equality includes the finish, so two liveries of one airframe get separate configurations.
      // A configuration is pushed only when none matches, so at most one matches.
      int found = -1;
      for (size_t c = 0; c < configs.size(); ++c)
        if (configs[c].era == era && configs[c].nation == p.nation && configs[c].shape == s)
          found = static_cast<int>(c);
      if (found < 0) {
        found = static_cast<int>(configs.size());
        configs.push_back(Config{era, p.nation, s, 0});
      }
      config_of[era][id - 1] = found;
    }
  }
  // Warns about rows no type used, including an "/N" row for a nation with no type of that label
  // in the era.
  for (const auto& [key, s] : shapes)
    if (!named.count(key))
      plan.warnings.push_back(table + ": " + key.second + " of era " + std::to_string(key.first) +
                              " names no type");

  // Slots: each nation's own block in the picture's width first; then any free slot, a
  // narrow picture also in a wide box.
  std::array<bool, 201> taken{};
  // Looks up the placement row of the id; an id without a row counts as narrow.
  auto wide_slot = [](int id) {
    for (const auto& r : plane_places())
      if (r[0] == id) return r[3] > 4;
    return false;
  };
  // Takes the lowest free usable id. With exact, the slot's width must match the shape's. Without
  // exact, a narrow shape may also take a wide slot, but a wide shape still needs a wide one. A
  // slot of 0 means unplaced, since ids start at 1.
  auto take = [&](Config& c, bool own_only, bool exact) {
    for (int id = 1; id <= 190; ++id) {
      if (taken[id] || nation_of_slot(id) == 0) continue;
      if (own_only && nation_of_slot(id) != c.nation) continue;
      const bool w = wide_slot(id);
      if (w != c.shape.wide() && (exact || !w)) continue;
      taken[id] = true;
      c.slot = id;
      return true;
    }
    return false;
  };
  // Every configuration gets a chance at an exact slot in its own block before any configuration
  // falls back to a looser slot.
  for (Config& c : configs) take(c, true, true);
  // Fallback order for each still-unplaced configuration: its own block at either width, then any
  // block at exact width, then any block loosely; the || stops at the first success.
  for (Config& c : configs)
    if (!c.slot && !take(c, true, false)) take(c, false, true) || take(c, false, false);
  // Assigned slots go into plan.slots, indexed by placement id.
  for (Config& c : configs) {
    if (c.slot) {
      plan.slots[c.slot] = PictureSlot{true, c.nation, c.era, c.shape};
      continue;
    }
    // Every slot is taken: the nearest picture of the same nation and era stands in.
    int best = -1, best_d = 1 << 20;
    // The strict < keeps the earliest configuration on ties. A configuration given a borrowed slot
    // earlier in this loop also counts as placed.
    for (const Config& o : configs)
      if (o.slot && o.era == c.era && o.nation == c.nation && distance(o.shape, c.shape) < best_d)
        best = o.slot, best_d = distance(o.shape, c.shape);
    // Fails when no configuration of the same nation and era holds a slot.
    if (best < 0) {
      kit.error = "no aircraft picture slot left for a type of nation " + std::to_string(c.nation);
      return false;
    }
    c.slot = best;
    plan.warnings.push_back("every aircraft picture slot is taken; a configuration of nation " +
                            std::to_string(c.nation) + " shares picture " + std::to_string(best));
  }
  // Slot ids are at most 190, so they fit in uint8_t.
  for (int era = 0; era < 2; ++era)
    for (int id = 1; id <= vk::PLANE_TYPES; ++id)
      if (config_of[era][id - 1] >= 0)
        plan.pic[era][id - 1] = static_cast<uint8_t>(configs[config_of[era][id - 1]].slot);
  return true;
}

}  // namespace datakit
