// unitlist DIR [NATION [ERA]]: prints the aircraft types of an installation directory with their
// figures, read through the game's own loader. NATION 1-6 or its name (0, all or none: every
// nation), ERA 0 or 1 (none: both).
#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/shell.h"
#include "platform/sjis.h"
#include "world/world.h"

namespace {

// strnlen bounds the read at size, so a field filled to its full width with no terminator is not
// read past.
std::string text(const char* sjis, size_t size) {
  std::string s(sjis, strnlen(sjis, size));
  return vk::platform::sjis_to_utf8(s.c_str());
}

// A name field padded to a column width counted as the screen shows it: a Shift-JIS character of
// two bytes takes two columns, and so does its UTF-8 form of three bytes.
std::string column(const char* sjis, size_t size, size_t width) {
  // Padding counts Shift-JIS bytes, not UTF-8 bytes. A 6-byte label padded to 8 gets two spaces,
  // and a field at or over width gets none.
  size_t n = strnlen(sjis, size);
  std::string out = text(sjis, size);
  if (n < width) out.append(width - n, ' ');
  return out;
}

// The index is the nation number, so "all" parses to 0, which main takes as every nation.
const char* const NATION_WORDS[7] = {"all", "japan", "germany", "usa", "britain", "ussr", "france"};

// A nation by number or by its English word; -1 when it is neither.
int nation_parse(const char* arg) {
  // Words are matched case-insensitively before any attempt to read a number.
  for (int n = 0; n < 7; ++n)
    if (strcasecmp(arg, NATION_WORDS[n]) == 0) return n;
  char* end = nullptr;
  long v = std::strtol(arg, &end, 10);
  // end == arg rejects text with no digits, and *end rejects trailing characters such as "3x".
  if (end == arg || *end != '\0' || v < 0 || v > 6) return -1;
  return static_cast<int>(v);
}

std::string roles_text(uint8_t roles) {
  std::string s;
  const char* letters = "IDEPLBHF";
  // Bit b shows letters[b] when set and '.' otherwise. For example, roles 0x05 gives "I.E.....".
  for (int b = 0; b < 8; ++b) s += (roles & (1 << b)) ? letters[b] : '.';
  return s;
}

void type_print(int id, const vk::plane_rec& p, int era) {
  // Era 0 speeds are printed divided by 3; era 1 speeds are printed as stored.
  int div = era ? 1 : 3;
  int tens = (p.fuel_flags & vk::FUEL_TENS) ? 10 : 1;
  // Whole hours of fuel at cruise, from the unscaled fuel figure. For example, 600 / 150 prints
  // "range   4H". A zero cruise figure prints 0 instead of dividing by zero.
  int range = p.fuel_cruise ? p.fuel / p.fuel_cruise : 0;
  std::printf(
      "%3d %s %s %s x%-2d %s %4d/%4dkm/h range %3dH fuel %6dL climb %d/%d/%d "
      "eva %d/%d/%d/%d hp %3d radar %2d cost %3d dev %3dd pred %3d %d-%02d\n",
      id, p.nation <= 6 ? column(vk::nation_names[p.nation], 16, 8).c_str() : "?       ",
      column(p.label, sizeof(p.label), 8).c_str(), column(p.name, sizeof(p.name), 32).c_str(),
      p.planes, roles_text(p.roles).c_str(), p.speed_cruise / div, p.speed_full / div, range,
      p.fuel * tens, p.climb[0], p.climb[1], p.climb[2], p.evasion[0], p.evasion[1], p.evasion[2],
      p.evasion[3], p.hp, p.radar, p.cost, p.dev_days, p.base_type, 1900 + p.year, p.month);
  for (int m = 0; m < vk::PLANE_MOUNTS; ++m) {
    const vk::plane_weapon_rec& w = p.weapons[m];
    // Weapon ids are 1-based, with 0 meaning an empty mount, hence the skip and the wid - 1 index.
    int wid = w.weapon & vk::WEAPON_ID_MASK;
    if (wid == 0) continue;
    std::printf("      mount %d: %s hit %d/%d/%d/%d power %d shots %d range %d | load %d/%d/%d\n",
                m, column(vk::weapon_table[wid - 1].name, 16, 16).c_str(), w.hit[0], w.hit[1],
                w.hit[2], w.hit[3], w.power, w.shots, w.range, p.loadouts[0].count[m],
                p.loadouts[1].count[m], p.loadouts[2].count[m]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* usage =
      "usage: unitlist DIR [NATION [ERA]]\n"
      "  NATION: 1-6 or japan, germany, usa, britain, ussr, france (0 or all: every nation)\n"
      "  ERA: 0 (propeller era, UNIT1.VKD) or 1 (jet era, UNIT2.VKD); none: both\n";
  if (argc < 2 || argc > 4) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::string dir = argv[1];
  // The trailing '/' lets file names be appended directly; an empty argument becomes "/".
  if (dir.empty() || dir.back() != '/') dir += '/';
  // Using >= keeps a byte for the terminator that strcpy writes.
  if (dir.size() >= sizeof(vk::data_dir)) {
    std::fprintf(stderr, "unitlist: the folder name is too long\n");
    return 2;
  }
  std::strcpy(vk::data_dir, dir.c_str());
  // With no NATION argument, 0 lists every nation.
  int nation = argc > 2 ? nation_parse(argv[2]) : 0;
  if (nation < 0) {
    std::fprintf(stderr, "unitlist: no such nation: %s\n%s", argv[2], usage);
    return 2;
  }
  int era_from = 0, era_to = 1;
  if (argc > 3) {
    if (std::strcmp(argv[3], "0") != 0 && std::strcmp(argv[3], "1") != 0) {
      std::fprintf(stderr, "unitlist: no such era: %s\n%s", argv[3], usage);
      return 2;
    }
    era_from = era_to = argv[3][0] - '0';
  }

  // The weapon table is loaded first because each mount line looks up its name in it.
  int fd = vk::data_file_open("WEAPON.VKD", 2);
  if (fd < 0 || !vk::data_file_read(fd, 0, vk::weapon_table, sizeof(vk::weapon_table))) {
    vk::data_file_close(fd);
    std::fprintf(stderr, "unitlist: %s holds no readable DATA2/WEAPON.VKD\n", dir.c_str());
    return 1;
  }
  vk::data_file_close(fd);
  int bad = 0;
  for (int era = era_from; era <= era_to; ++era) {
    vk::opt_block.era = static_cast<uint8_t>(era);
    std::printf("== era %d (%s)\n", era, era ? "UNIT2.VKD" : "UNIT1.VKD");
    for (int id = 1; id <= vk::PLANE_TYPES; ++id) {
      vk::plane_rec p;
      int got = vk::plane_rec_read(id, p);
      // A -1 on the first id means the era's file could not be read, which ends the run. Later -1
      // results fall through to the skip below.
      if (got == -1 && id == 1) {
        std::fprintf(stderr, "unitlist: %s holds no readable aircraft file for era %d\n",
                     dir.c_str(), era);
        return 1;
      }
      // A refused record is reported and counted but does not stop the listing.
      if (got == -2) {
        std::printf("%3d refused by the loader\n", id);
        ++bad;
        continue;
      }
      if (got != 0 || p.planes == 0) continue;
      if (nation != 0 && p.nation != nation) continue;
      type_print(id, p, era);
    }
  }
  // Exits 1 only after the full listing when the loader refused any record.
  return bad ? 1 : 0;
}
