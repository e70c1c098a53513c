// BASE.VKD from data/bases.txt: the 32 types of ground position.
#include <cstring>

#include "units.h"

namespace datakit {

namespace {

// The table's file name, read under kit.source and put before every error as "bases.txt:LINE:
// what" by row_error.
const char* const TABLE = "bases.txt";
const char* const NUMBER_MARK = "第";  // as the game writes it, in Shift-JIS
constexpr size_t BASE_NAME_MAX = 12;

// "-" or wkind/hit(g,l,m,h)/power/ammo/range/reload
bool mount_get(const std::string& word, vk::base_type_mount_rec& out) {
  // Reset first, so "-" gives an all-zero mount with wkind 0, which the check at the end of
  // bases_build reads as no weapon. Because fields are stored only after every part parses, a bad
  // word also leaves the mount zeroed.
  out = vk::base_type_mount_rec{};
  if (word == "-") return true;
  std::vector<std::string> parts = parts_split(word, '/');
  long wkind, power, ammo, range, reload;
  std::vector<long> hit;
  // All six parts must parse before anything is stored. For example, "3/80,60,40,20/50/10/8/4"
  // gives wkind 3, hit {80,60,40,20}, power 50, ammo 10, range 8 and reload 4.
  if (parts.size() != 6 || !number_get(parts[0], 1, 9, wkind) ||
      !numbers_get(parts[1], ',', 4, 0, 100, hit) || !number_get(parts[2], 1, 255, power) ||
      !number_get(parts[3], 1, 255, ammo) || !number_get(parts[4], 0, 60, range) ||
      !number_get(parts[5], 0, 255, reload))
    return false;
  out.wkind = static_cast<uint8_t>(wkind);
  for (int k = 0; k < 4; ++k) out.hit[k] = static_cast<uint8_t>(hit[k]);
  out.power = static_cast<uint8_t>(power);
  out.ammo = static_cast<uint8_t>(ammo);
  out.range = static_cast<uint8_t>(range);
  out.reload = static_cast<uint8_t>(reload);
  return true;
}

}  // namespace

// Row: index class name short icon count hp_each radar years(6, by nation) | mount 0 | mount 1
bool bases_build(Kit& kit, vk::base_type_rec (&types)[vk::BASE_TYPE_COUNT]) {
  std::vector<TextRow> rows;
  if (!text_table_read(kit, TABLE, rows)) return false;
  // Zeroing lets indexes that no row names stay empty, and leaves count 0 as the mark of an unused
  // index.
  std::memset(types, 0, sizeof(types));
  for (const TextRow& row : rows) {
    // Records the file, the row's line and the reason in kit.error, so the first bad row stops the
    // whole build.
    auto fail = [&](const std::string& what) {
      kit.error = row_error(TABLE, row, what);
      return false;
    };
    // Groups come from '|': nine whitespace-separated fields, then exactly one word for each
    // mount.
    if (row.groups.size() != 3 || row.groups[0].size() != 9 || row.groups[1].size() != 1 ||
        row.groups[2].size() != 1)
      return fail("expected 9 fields | mount 0 | mount 1");
    const std::vector<std::string>& f = row.groups[0];
    long index, bclass, icon, count, hp_each, radar;
    std::vector<long> years;
    // The index range lets it address types directly; years must be six comma-separated values,
    // each 0..199.
    if (!number_get(f[0], 0, vk::BASE_TYPE_COUNT - 1, index) || !number_get(f[1], 1, 4, bclass) ||
        !number_get(f[4], 0, 47, icon) || !number_get(f[5], 1, 99, count) ||
        !number_get(f[6], 1, 255, hp_each) || !number_get(f[7], 0, 15, radar) ||
        !numbers_get(f[8], ',', 6, 0, 199, years))
      return fail("a field is not a number in its range");
    // Icons 40 through 43 pass the 0..47 range but are refused here.
    if (icon >= 40 && icon <= 43) return fail("a missile icon");
    vk::base_type_rec& t = types[index];
    // Count is checked to be at least 1, so a nonzero count can only come from an earlier row with
    // this index.
    if (t.count != 0) return fail("index used twice");
    // A name that fills the field exactly has no terminating zero, which is why the length below
    // uses strnlen bounded by the field.
    if (!sjis_field(f[2], t.name, sizeof(t.name)) ||
        !sjis_field(f[3], t.short_name, sizeof(t.short_name)))
      return fail("name or short name too long in Shift-JIS");
    // A position is named "第" and its number before its type's name, within 16 bytes.
    if (std::strncmp(t.name, NUMBER_MARK, std::strlen(NUMBER_MARK)) == 0)
      return fail("name begins with the number mark a position puts before its number");
    // 第 takes two bytes in Shift-JIS, so 2 + 2 digits + 12 name bytes fill the 16.
    if (strnlen(t.name, sizeof(t.name)) > BASE_NAME_MAX)
      return fail("name longer than 12 bytes, the room left beside 第 and a two-digit number");
    t.bclass = static_cast<uint8_t>(bclass);
    t.icon = static_cast<uint8_t>(icon);
    // Altitude is not a column; every type is set to ground.
    t.alt = vk::ALT_GROUND;
    t.count = static_cast<int8_t>(count);
    t.hp_each = static_cast<uint8_t>(hp_each);
    t.radar = static_cast<uint8_t>(radar);
    for (int n = 0; n < 6; ++n) t.year[n] = static_cast<uint8_t>(years[n]);
    for (int m = 0; m < 2; ++m)
      if (!mount_get(row.groups[1 + m][0], t.mounts[m]))
        return fail("mount is not wkind/g,l,m,h/power/ammo/range/reload");
    // Runs only after both mounts have parsed: a row whose mounts are both "-" must have class
    // BASE_WATCH.
    if (t.mounts[0].wkind == 0 && t.mounts[1].wkind == 0 && bclass != vk::BASE_WATCH)
      return fail("a position without weapons must be an observation post");
  }
  // A table with fewer rows than BASE_TYPE_COUNT, even none, succeeds, and the missing indexes
  // stay zeroed.
  return true;
}

bool write_bases(Kit& kit) {
  vk::base_type_rec types[vk::BASE_TYPE_COUNT];
  // Nothing is written when any row fails; the array is written as its raw bytes, empty slots
  // included.
  if (!bases_build(kit, types)) return false;
  return write_file(kit, "DATA2/BASE.VKD", types, sizeof(types));
}

}  // namespace datakit
