// File names of the game on a POSIX file system: '\' separators become '/', and each path
// component is matched without regard to case, as the game's files were named on a system that
// ignores case.
#pragma once
#include <cstddef>

namespace vk::platform {

// Joins dir and rel (rel may use '\' or '/') and resolves every component of rel without regard
// to case. A component that does not exist is kept as written, so the result also names files
// still to be created. A file the game writes (player_files.h) resolves into the player's own
// folder when the installation's folder cannot be written. Returns false only when the result
// does not fit in cap bytes.
bool path_resolve(const char* dir, const char* rel, char* out, size_t cap);

bool file_exists(const char* path);
bool dir_exists(const char* path);
// True when the directory's entries can be listed (and so its files found by name).
bool dir_readable(const char* path);
// Creates a directory and its parents; true when it exists afterwards.
bool dir_make(const char* path);

}  // namespace vk::platform
