// The files the game writes (saved games, campaign saves and carry-over, the unlock table, the
// options) live in the player's own folder, $XDG_DATA_HOME/velkora (default
// ~/.local/share/velkora), whenever the installation folder cannot be written: an installation
// under /usr is shared by every player and belongs to none. The path resolver asks here.
#pragma once
#include <cstddef>

namespace vk::platform {

// True when rel (a path below the installation, '\' or '/', any case) names a file the game
// writes.
bool player_file(const char* rel);

// The player's folder ending in '/'; false when it does not fit in cap bytes or no home is
// known.
bool player_folder(char* out, size_t cap);

// True when the game may write the installation's file at path (resolved below dir): the
// folder it would be written into, or the installation folder while that folder is missing.
bool install_writable(const char* dir, const char* path);

// Copies the regular file from to the path to (its folders made), whole or not at all, keeping
// its date; false when it cannot.
bool file_bring_over(const char* from, const char* to);

}  // namespace vk::platform
