// The data kit's writers of the static game data: aircraft types of both eras, weapons, base
// types, the picture archives and the small data files. All of them fill the game's own records.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "datakit.h"
#include "world/hex.h"
#include "world/world.h"

namespace datakit {

// One row of a text table: '|' separates groups, blanks separate words; '#' starts a comment.
struct TextRow {
  int line = 0;
  std::vector<std::vector<std::string>> groups;
};

// Reads data/<name>; false with kit.error set when it cannot be read.
bool text_table_read(Kit& kit, const std::string& name, std::vector<TextRow>& rows);
// "where: what" for an error of a table row.
std::string row_error(const std::string& table, const TextRow& row, const std::string& what);
// Parses a whole decimal number within [lo, hi]; false otherwise.
bool number_get(const std::string& word, long lo, long hi, long& out);
// Splits a word at each sep (an empty word gives one empty part).
std::vector<std::string> parts_split(const std::string& word, char sep);
// Splits "a/b/c" or "a,b,c" into numbers within [lo, hi]; false unless exactly n of them.
bool numbers_get(const std::string& word, char sep, size_t n, long lo, long hi,
                 std::vector<long>& out);
// Copies a UTF-8 text as Shift-JIS into a zero-padded field; false when it does not fit.
bool sjis_field(const std::string& utf8, char* field, size_t size);

// A weapon as the aircraft tables name it, with the figures of its mount.
struct MountProfile {
  int id = 0;
  int wclass = 0;
  vk::plane_weapon_rec mount{};
};
using MountProfiles = std::map<std::string, MountProfile>;

bool weapons_build(Kit& kit, vk::weapon_rec (&table)[vk::WEAPON_COUNT], MountProfiles& mounts);
// Parses one era's table into records, pictures left 0.
bool aircraft_read(Kit& kit, int era, const MountProfiles& mounts,
                   vk::plane_rec (&types)[vk::PLANE_TYPES]);
// The records with their pictures, checked by the kit's content rules.
bool aircraft_build(Kit& kit, int era, const MountProfiles& mounts,
                    vk::plane_rec (&types)[vk::PLANE_TYPES]);
// The content rules an aircraft type of the kit must meet; empty when it does.
std::string aircraft_rules_check(const vk::plane_rec& p, int era, const MountProfiles& mounts);
bool bases_build(Kit& kit, vk::base_type_rec (&types)[vk::BASE_TYPE_COUNT]);

// The aircraft placement rows {id, column, y, width in columns, height}: blocks ending with id
// 0 and the whole table with -1, as the sprite sheets place the pictures.
const std::vector<std::array<int16_t, 5>>& plane_places();
// Draws picture `pic` (a placement id) of the given look into width x height colour indices
// (255 = transparent); look: 0 fighter, 1 twin-engine, 2 four-engine, 3 jet, 4 swept jet
// bomber, 5 missile; nation 1..6 picks the colours.
void plane_picture_draw(int look, int nation, int width, int height, std::vector<uint8_t>& px);

bool write_weapons(Kit& kit);
bool write_aircraft(Kit& kit);
bool write_bases(Kit& kit);
bool write_archives(Kit& kit);
bool write_hexdata(Kit& kit);

// Everything above, in order.
bool write_units(Kit& kit);

}  // namespace datakit
