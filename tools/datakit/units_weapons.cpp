// WEAPON.VKD from data/weapons.txt: the 32 weapons and the mount figures the aircraft table
// refers to by key.
#include "units.h"

namespace datakit {

namespace {
// The table's file name, put before every error message by row_error.
const char* const TABLE = "weapons.txt";
}

// Row: id key class hit(g/l/m/h) power shots range attack_use defence_use name
bool weapons_build(Kit& kit, vk::weapon_rec (&table)[vk::WEAPON_COUNT], MountProfiles& mounts) {
  std::vector<TextRow> rows;
  if (!text_table_read(kit, TABLE, rows)) return false;
  // An empty name marks an id not yet taken, which is what the duplicate check below tests.
  for (auto& w : table) w = vk::weapon_rec{};
  mounts.clear();
  for (const TextRow& row : rows) {
    const std::vector<std::string>& f = row.groups[0];
    if (row.groups.size() != 1 || f.size() != 10) {
      kit.error = row_error(TABLE, row, "expected 10 columns");
      return false;
    }
    long id, wclass, power, shots, range, attack, defence;
    std::vector<long> hit;
    // The id runs 1..WEAPON_COUNT and is stored at id - 1; hit is four '/'-separated values, each
    // 0..100.
    if (!number_get(f[0], 1, vk::WEAPON_COUNT, id) || !number_get(f[2], 0, 4, wclass) ||
        !numbers_get(f[3], '/', 4, 0, 100, hit) || !number_get(f[4], 1, 255, power) ||
        !number_get(f[5], 1, 255, shots) || !number_get(f[6], 0, 6, range) ||
        !number_get(f[7], 0, 255, attack) || !number_get(f[8], 0, 255, defence)) {
      kit.error = row_error(TABLE, row, "a figure is out of range");
      return false;
    }
    // Guns fire within the hex; only missiles reach further, and they always do.
    if ((wclass == vk::WCLASS_MISSILE) != (range > 0)) {
      kit.error = row_error(TABLE, row, "missiles need a range of 1-6, other weapons 0");
      return false;
    }
    vk::weapon_rec& w = table[id - 1];
    // Both the id and the key in f[1] must be unique; the key is what mounts is looked up by.
    if (w.name[0] != 0 || mounts.count(f[1])) {
      kit.error = row_error(TABLE, row, "weapon id or key used twice");
      return false;
    }
    if (!sjis_field(f[9], w.name, sizeof(w.name))) {
      kit.error = row_error(TABLE, row, "name longer than 16 bytes in Shift-JIS");
      return false;
    }
    // Only the name and class go into the table; the combat figures are kept in the profile under
    // its key.
    w.wclass = static_cast<uint8_t>(wclass);
    MountProfile m;
    m.id = static_cast<int>(id);
    m.wclass = static_cast<int>(wclass);
    // The mount names its weapon by the 1-based id, not by the table index.
    m.mount.weapon = static_cast<uint8_t>(id);
    for (int k = 0; k < 4; ++k) m.mount.hit[k] = static_cast<uint8_t>(hit[k]);
    m.mount.power = static_cast<uint8_t>(power);
    m.mount.shots = static_cast<uint8_t>(shots);
    m.mount.range = static_cast<uint8_t>(range);
    m.mount.attack_use = static_cast<uint8_t>(attack);
    m.mount.defence_use = static_cast<uint8_t>(defence);
    mounts[f[1]] = m;
  }
  return true;
}

bool write_weapons(Kit& kit) {
  vk::weapon_rec table[vk::WEAPON_COUNT];
  MountProfiles mounts;
  if (!weapons_build(kit, table, mounts)) return false;
  // The whole array is written as raw bytes, including the zeroed slots that no row filled.
  return write_file(kit, "DATA2/WEAPON.VKD", table, sizeof(table));
}

}  // namespace datakit
