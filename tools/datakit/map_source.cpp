/*
 * Reads a scenario map source one line at a time into a MapSource. Header and side keywords fill
 * their fields as they appear. A terrain keyword switches the reader to 64 rows with one letter
 * per hex. Roads, railways and buildings are only stored until the whole text is read; finish()
 * then draws the paths as bits in the terrain bytes, sorts the buildings into map order, writes
 * them over their hexes and counts each owner's buildings by kind. The first fault stops the parse
 * and leaves "line N: ..." in the error string.
 */
#include "map_source.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/sjis.h"

namespace datakit {

// Code 3 has no letter: the map list's thumbnails and the sub pane show it magenta, the colour of
// no ground. Farmland is code 22 and steppe 23, whose thumbnail colour is a dull grey.
const char map_terrain_letters[24] = {' ', '.', ',', 0,   '~', '-', 'w', 'W', 'f', 'F', 'h', 'H',
                                      'm', 'M', 's', 'S', 't', 'T', 'k', 'K', 'n', 'N', ':', 'g'};

// Callers pass the code with the road and railway bits masked off, as code_at in the checker does;
// building codes 24 and up fall to the default and return false.
bool map_terrain_takes_base(int code) {
  switch (code) {
    case 1:
    case 3:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 16:
    case 17:
    case 18:
    case 19:
    case 22: return true;
    default: return false;
  }
}

// Codes 4-7 are the letters '~', '-', 'w' and 'W' in map_terrain_letters; building codes of 24 and
// up are not water here, so a building's ground needs its own test for them.
bool map_terrain_is_water(int code) {
  return code >= 4 && code <= 7;
}

namespace {

// A side's name in the buildings table has a column of ten bytes, its narrowest field.
constexpr size_t SIDE_NAME_MAX = 10;

// Odd rows are shifted half a hex to the right.
struct Cube {
  int x, y, z;
};
// Gives cube coordinates whose components sum to zero; col 5, row 3 gives x = 5 - (3-1)/2 = 4, so
// the cube is (4, -7, 3).
Cube to_cube(int col, int row) {
  int x = col - (row - (row & 1)) / 2;
  return Cube{x, -x - row, row};
}
// The inverse of to_cube, and it never reads y: (4, -7, 3) gives row 3 and col 4 + (3-1)/2 = 5, so
// the caller must pass a cube whose components sum to zero.
void from_cube(const Cube& c, int& col, int& row) {
  row = c.z;
  col = c.x + (c.z - (c.z & 1)) / 2;
}

// Index 0 is an empty word so that nation numbers 1-6 index their own word; the lookups start at
// 1, so an empty word never matches.
const char* const NATIONS[] = {"", "japan", "germany", "usa", "britain", "soviet", "france"};
// The words follow MapTownKind order, so a word's index is its kind code 0-7.
const char* const KINDS[] = {"big_city", "city",     "town",    "big_factory",
                             "factory",  "refinery", "airport", "port"};

// A road or railway held until finish(): the terrain bit it sets, its corner hexes in order, and
// the source line that gave it.
struct Path {
  uint8_t bit;
  std::vector<std::pair<int, int>> points;
  int line;
};

// A single pass over one source text. It writes into the caller's MapSource and error string
// through references, so it must not outlive them.
class Parser {
 public:
  Parser(MapSource& out, std::string& error) : m_(out), error_(error) {}

  // Each line loses a trailing carriage return, so CRLF sources parse the same. While terrain rows
  // are still expected, a line is taken whole as the next row and only a line starting with '#' is
  // skipped, so a blank line there fails as a short row. Otherwise the first word picks the
  // statement.
  bool run(const std::string& text) {
    // The output is reset first, so a failed parse leaves a partly filled MapSource and none of
    // the caller's earlier data.
    m_ = MapSource{};
    std::istringstream in(text);
    std::string raw;
    int terrain_rows = -1;  // rows still expected after "terrain"
    int row = 0;
    while (std::getline(in, raw)) {
      ++line_;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (terrain_rows > 0) {
        // Only a '#' in the first column marks a comment here; a row is exactly 64 letters and
        // cannot carry a comment after them.
        if (!raw.empty() && raw[0] == '#') continue;
        if (!terrain_row(raw, row)) return false;
        ++row;
        --terrain_rows;
        continue;
      }
      // Only the keyword and the numeric words read this cut copy; text_arg reads the raw line, so
      // a title or desc keeps any '#' and the text after it.
      std::string body =
          raw.substr(0, raw.find('#') == std::string::npos ? raw.size() : raw.find('#'));
      std::istringstream words(body);
      std::string key;
      // Blank lines and lines holding only a comment have no first word and are skipped.
      if (!(words >> key)) continue;
      if (key == "terrain") {
        if (terrain_seen_) return fail("a second terrain block");
        terrain_seen_ = true;
        // The next 64 lines that do not start with '#' become rows 0-63 in order.
        terrain_rows = MAP_SIZE;
        continue;
      }
      if (!statement(key, words, raw)) return false;
    }
    // Paths and buildings are applied only after this point, because terrain_row assigns whole
    // bytes and would erase any bits marked before it.
    if (!terrain_seen_ || terrain_rows > 0) return fail("the terrain block needs 64 rows");
    return finish();
  }

 private:
  MapSource& m_;
  std::string& error_;
  int line_ = 0;
  int side_ = 0;  // the side block being read, 1-4
  bool terrain_seen_ = false;
  int desc_lines_ = 0;
  std::vector<Path> paths_;

  // Always returns false, so callers can write return fail(...); the message carries the line
  // counter as it stands when the fault is found.
  bool fail(const std::string& what) {
    error_ = "line " + std::to_string(line_) + ": " + what;
    return false;
  }

  // The text after the keyword, as Shift-JIS of at most max_bytes.
  bool text_arg(const std::string& raw, const std::string& key, size_t max_bytes,
                std::string& out) {
    // Starts after the first occurrence of the keyword in the raw line and trims blanks from both
    // ends. The limit is measured after conversion to Shift-JIS, so 31 bytes hold fewer characters
    // when they take two bytes each.
    size_t at = raw.find(key) + key.size();
    while (at < raw.size() && (raw[at] == ' ' || raw[at] == '\t')) ++at;
    std::string utf8 = raw.substr(at);
    while (!utf8.empty() && (utf8.back() == ' ' || utf8.back() == '\t')) utf8.pop_back();
    if (!vk::platform::utf8_to_sjis(utf8.c_str(), out)) return fail(key + " has no Shift-JIS form");
    if (out.size() > max_bytes)
      return fail(key + " is longer than " + std::to_string(max_bytes) + " bytes in Shift-JIS");
    return true;
  }

  // Reads every remaining word as a base-10 long. A word with no digits, or with any trailing
  // character such as "3x", fails, and so does a count outside min-max; the values themselves are
  // not range-checked here.
  bool ints(std::istringstream& words, std::vector<long>& out, size_t min, size_t max,
            const std::string& key) {
    out.clear();
    std::string w;
    while (words >> w) {
      char* end = nullptr;
      long v = std::strtol(w.c_str(), &end, 10);
      if (end == w.c_str() || *end) return fail(key + ": '" + w + "' is not a number");
      out.push_back(v);
    }
    if (out.size() < min || out.size() > max) return fail(key + ": wrong number of values");
    return true;
  }

  // Side statements go to the block opened by the last "side N". The block stays open until the
  // next one, so header keywords may come between them. Returns null after recording the error.
  MapSide* side(const std::string& key) {
    if (side_ < 1) {
      fail(key + " outside a side block");
      return nullptr;
    }
    return &m_.sides[side_ - 1];
  }

  // Handles the header and map-wide keywords and passes anything else to side_statement. A
  // repeated header keyword such as map or period overwrites the earlier value.
  bool statement(const std::string& key, std::istringstream& words, const std::string& raw) {
    std::vector<long> v;
    if (key == "map") {
      if (!ints(words, v, 1, 1, key)) return false;
      m_.number = static_cast<int>(v[0]);
    } else if (key == "title") {
      return text_arg(raw, key, 31, m_.title);
    } else if (key == "desc") {
      if (desc_lines_ >= 4) return fail("more than four desc lines");
      // The post-increment fills desc[0] to desc[3] in the order the lines appear.
      return text_arg(raw, key, 49, m_.desc[desc_lines_++]);
    } else if (key == "start") {
      std::string d;
      words >> d;
      // Takes three dash-separated integers for year, month and day; whether that day exists in
      // its month is left to map_source_check.
      if (std::sscanf(d.c_str(), "%d-%d-%d", &m_.start_year, &m_.start_month, &m_.start_day) != 3)
        return fail("start wants YYYY-MM-DD");
    } else if (key == "period") {
      if (!ints(words, v, 1, 1, key)) return false;
      m_.period = static_cast<int>(v[0]);
    } else if (key == "era") {
      if (!ints(words, v, 1, 1, key)) return false;
      m_.era = static_cast<int>(v[0]);
    } else if (key == "campaign") {
      // A bare keyword: any words after it are ignored.
      m_.campaign_only = true;
    } else if (key == "side") {
      if (!ints(words, v, 1, 1, key)) return false;
      // Sides 1-4 are stored in sides[0] to sides[3].
      if (v[0] < 1 || v[0] > MAP_SIDES) return fail("side wants 1-4");
      side_ = static_cast<int>(v[0]);
    } else if (key == "building") {
      return building(words);
    } else if (key == "spot") {
      // The values are side, base class, x and y, in MapSpot order; their ranges are checked later
      // by map_source_check.
      if (!ints(words, v, 4, 4, key)) return false;
      m_.spots.push_back(MapSpot{static_cast<int>(v[0]), static_cast<int>(v[1]),
                                 static_cast<int>(v[2]), static_cast<int>(v[3])});
    } else if (key == "road" || key == "rail") {
      // Takes 4-64 numbers in an even count, which is 2 to 32 points.
      if (!ints(words, v, 4, 64, key) || v.size() % 2) return fail(key + " wants x y pairs");
      // The road and railway bits are the top two bits of a terrain byte, above its six-bit code.
      Path p{key == "road" ? TERRAIN_ROAD : TERRAIN_RAILWAY, {}, line_};
      for (size_t i = 0; i < v.size(); i += 2) {
        if (v[i] < 0 || v[i] >= MAP_SIZE || v[i + 1] < 0 || v[i + 1] >= MAP_SIZE)
          return fail(key + " leaves the map");
        p.points.emplace_back(static_cast<int>(v[i]), static_cast<int>(v[i + 1]));
      }
      // The path is stored here and drawn in finish().
      paths_.push_back(p);
    } else {
      return side_statement(key, words, raw);
    }
    return true;
  }

  // name, nation and defeat are matched before the shared side() lookup. Any other key needs an
  // open side block first, so an unknown keyword outside a block is reported as being outside a
  // side block.
  bool side_statement(const std::string& key, std::istringstream& words, const std::string& raw) {
    std::vector<long> v;
    MapSide* s = nullptr;
    if (key == "name") {
      if (!(s = side(key))) return false;
      return text_arg(raw, key, SIDE_NAME_MAX, s->name);
    }
    if (key == "nation") {
      if (!(s = side(key))) return false;
      std::string w;
      words >> w;
      // The loop has no break. A missing or unknown word leaves a fresh side's nation at 0, which
      // then fails.
      for (int n = 1; n <= 6; ++n)
        if (w == NATIONS[n]) s->nation = n;
      if (!s->nation) return fail("nation wants japan, germany, usa, britain, soviet or france");
      return true;
    }
    if (key == "defeat") {
      if (!(s = side(key))) return false;
      return defeat(*s, words);
    }
    if (!(s = side(key))) return false;
    if (key == "control" || key == "ally" || key == "materials" || key == "fuel") {
      if (!ints(words, v, 1, 1, key)) return false;
      int value = static_cast<int>(v[0]);
      if (key == "control") s->control = value;
      if (key == "ally") s->ally = value;
      if (key == "materials") s->materials = value;
      if (key == "fuel") s->fuel = value;
    } else if (key == "bases") {
      if (!ints(words, v, 4, 4, key)) return false;
      // The counts for base classes 1-4 go to indexes 0-3.
      for (int k = 0; k < 4; ++k) s->base_count[k] = static_cast<int>(v[k]);
    } else if (key == "troops") {
      if (!ints(words, v, 2, 2, key)) return false;
      // The side uses troop_max shared troop slots starting at troop_first; the checker keeps the
      // ranges of different sides apart.
      s->troop_first = static_cast<int>(v[0]);
      s->troop_max = static_cast<int>(v[1]);
    } else if (key == "stock") {
      if (!ints(words, v, 2, 3, key)) return false;
      // A missing third number gives 0 development days, so the type is available at once.
      s->stock.push_back(MapStock{static_cast<int>(v[0]), static_cast<int>(v[1]),
                                  v.size() > 2 ? static_cast<int>(v[2]) : 0});
    } else if (key == "deploy") {
      if (!ints(words, v, 4, 4, key)) return false;
      s->deploy.push_back(MapDeploy{static_cast<int>(v[0]), static_cast<int>(v[1]),
                                    static_cast<int>(v[2]), static_cast<int>(v[3])});
    } else {
      return fail("unknown keyword '" + key + "'");
    }
    return true;
  }

  // Each defeat line adds one condition, so several lines combine. Flags and masks are ORed
  // together, while a repeated damage or troops line replaces the earlier percentage.
  bool defeat(MapSide& s, std::istringstream& words) {
    std::string what;
    words >> what;
    std::vector<long> v;
    if (what == "period") {
      s.defeat_period = true;
    } else if (what == "ally") {
      s.defeat_ally = true;
    } else if (what == "damage" || what == "troops") {
      if (!ints(words, v, 1, 1, "defeat " + what)) return false;
      if (v[0] < 1 || v[0] > 100) return fail("defeat " + what + " wants a percentage 1-100");
      (what == "damage" ? s.town_damage_limit : s.troop_damage_limit) = static_cast<int>(v[0]);
    } else if (what == "bases") {
      if (!ints(words, v, 1, 4, "defeat bases")) return false;
      for (long k : v) {
        if (k < 1 || k > 4) return fail("defeat bases wants classes 1-4");
        // Base class k sets bit k-1: "defeat bases 1 3" gives binary 101, which is 5.
        s.defeat_bases |= static_cast<uint8_t>(1 << (k - 1));
      }
    } else if (what == "kinds") {
      std::string w;
      bool any = false;
      while (words >> w) {
        int kind = kind_of(w);
        if (kind < 0) return fail("unknown building kind '" + w + "'");
        // Kind k sets bit k in KINDS order: "defeat kinds city refinery" sets bits 1 and 5, which
        // is 34.
        s.town_kind_mask |= static_cast<uint8_t>(1 << kind);
        any = true;
      }
      if (!any) return fail("defeat kinds wants building kinds");
    } else {
      return fail("defeat wants period, ally, damage, troops, bases or kinds");
    }
    return true;
  }

  static int kind_of(const std::string& w) {
    for (int k = 0; k < 8; ++k)
      if (w == KINDS[k]) return k;
    return -1;
  }

  // Reads exactly four words, x y kind owner, and ignores any extra words on the line. The
  // building's code is written into the terrain later, in finish().
  bool building(std::istringstream& words) {
    std::string xs, ys, kind, owner;
    if (!(words >> xs >> ys >> kind >> owner)) return fail("building wants x y kind owner");
    MapBuilding b;
    char* end = nullptr;
    b.x = static_cast<int>(std::strtol(xs.c_str(), &end, 10));
    // end points at the first character strtol could not read, so any trailing letter fails the
    // number.
    if (*end) return fail("building x is not a number");
    b.y = static_cast<int>(std::strtol(ys.c_str(), &end, 10));
    if (*end) return fail("building y is not a number");
    b.owner = static_cast<int>(std::strtol(owner.c_str(), &end, 10));
    // Owner 0 is a neutral building.
    if (*end || b.owner < 0 || b.owner > MAP_SIDES) return fail("building owner wants 0-4");
    b.kind = kind_of(kind);
    if (b.kind < 0) return fail("unknown building kind '" + kind + "'");
    if (b.x < 0 || b.x >= MAP_SIZE || b.y < 0 || b.y >= MAP_SIZE)
      return fail("building off the map");
    m_.buildings.push_back(b);
    return true;
  }

  // The search starts at index 1, so slot 0 (a space) is not a letter, and the matching index
  // becomes the code; a row of '.' gives code 1 in every hex.
  bool terrain_row(const std::string& row_text, int row) {
    if (row_text.size() != MAP_SIZE) return fail("a terrain row has 64 letters");
    for (int x = 0; x < MAP_SIZE; ++x) {
      const char* at = std::find(map_terrain_letters + 1, map_terrain_letters + 24, row_text[x]);
      if (at == map_terrain_letters + 24)
        return fail(std::string("unknown terrain letter '") + row_text[x] + "'");
      // Plain assignment replaces the whole byte, and this is why paths are drawn only after every
      // row has been read.
      m_.terrain[row * MAP_SIZE + x] = static_cast<uint8_t>(at - map_terrain_letters);
    }
    return true;
  }

  // Draws each leg between two consecutive points as a hex line. For a leg of distance n it
  // samples n+1 evenly spaced points between the two cube positions, rounds each to a hex and ORs
  // the path's bit into it. Shared corner hexes are marked twice, which the OR leaves unchanged.
  void path_mark(const Path& p) {
    for (size_t i = 0; i + 1 < p.points.size(); ++i) {
      auto [x1, y1] = p.points[i];
      auto [x2, y2] = p.points[i + 1];
      Cube a = to_cube(x1, y1), b = to_cube(x2, y2);
      int n = map_hex_distance(x1, y1, x2, y2);
      for (int step = 0; step <= n; ++step) {
        // A leg whose two points are equal has n 0 and samples only its start hex, with no
        // division by zero.
        double t = n ? static_cast<double>(step) / n : 0.0;
        // A tiny nudge keeps the line off hex edges, so it never zig-zags.
        double fx = a.x + (b.x - a.x) * t + 1e-6, fy = a.y + (b.y - a.y) * t + 2e-6;
        double fz = a.z + (b.z - a.z) * t - 3e-6;
        int rx = static_cast<int>(std::lround(fx)), ry = static_cast<int>(std::lround(fy));
        int rz = static_cast<int>(std::lround(fz));
        double dx = std::fabs(rx - fx), dy = std::fabs(ry - fy), dz = std::fabs(rz - fz);
        // Cube rounding: the component that moved furthest is rebuilt from the other two, so the
        // sum stays 0. For example (1.4, -1.7, 0.3) rounds to (1, -2, 0) with errors .4, .3, .3,
        // so x becomes 2 and the hex is (2, -2, 0).
        if (dx > dy && dx > dz)
          rx = -ry - rz;
        else if (dy > dz)
          ry = -rx - rz;
        else
          rz = -rx - ry;
        int col = 0, row = 0;
        from_cube(Cube{rx, ry, rz}, col, row);
        // Hexes that round off the map are skipped instead of being written out of range.
        if (col >= 0 && col < MAP_SIZE && row >= 0 && row < MAP_SIZE)
          m_.terrain[row * MAP_SIZE + col] |= p.bit;
      }
    }
  }

  // The order matters: paths first, then buildings sorted row by row, then each building written
  // into its hex. stable_sort keeps buildings on one hex in file order.
  bool finish() {
    for (const Path& p : paths_) path_mark(p);
    std::stable_sort(m_.buildings.begin(), m_.buildings.end(),
                     [](const MapBuilding& a, const MapBuilding& b) {
                       return a.y * MAP_SIZE + a.x < b.y * MAP_SIZE + b.x;
                     });
    for (MapBuilding& b : m_.buildings) {
      uint8_t& t = m_.terrain[b.y * MAP_SIZE + b.x];
      // If a hex holds two buildings, the later one records the earlier one's building code, 24 or
      // more, as its ground.
      b.ground = t & 0x3F;
      // The road and railway bits are kept and the code is replaced: an airport (kind 6) of owner
      // 2 gives 24 + 16 + 6 = 46.
      t = static_cast<uint8_t>((t & 0xC0) | (24 + 8 * b.owner + b.kind));
      // Neutral buildings (owner 0) are not counted for any side.
      if (b.owner >= 1) ++m_.sides[b.owner - 1].town_count[b.kind];
    }
    return true;
  }
};

}  // namespace

// Any number outside 1-6, including 0 for a side not in play, gets "no nation".
const char* map_nation_name(int nation) {
  return nation >= 1 && nation <= 6 ? NATIONS[nation] : "no nation";
}

// The distance is the largest difference between cube components: (0,0) to (3,2) gives cubes
// (0,0,0) and (2,-4,2), so the distance is 4.
int map_hex_distance(int x1, int y1, int x2, int y2) {
  Cube a = to_cube(x1, y1), b = to_cube(x2, y2);
  return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)});
}

// A new Parser for each call, so no side, desc count or path carries over between sources.
bool map_source_parse(const std::string& text, MapSource& out, std::string& error) {
  Parser parser(out, error);
  return parser.run(text);
}

bool map_source_load(const std::string& path, MapSource& out, std::string& error) {
  // Binary mode keeps the carriage returns, which run() removes itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!map_source_parse(text.str(), out, error)) {
    // Puts the path in front, giving "path: line N: ...".
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace datakit
