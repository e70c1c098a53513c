// The DATA2 folder of the installation: the option file and the start-up data files live there.
#pragma once

namespace vk {

// Opens "A:DATA2/" + name for reading; a POSIX descriptor, or -1 after writing
// "<path> ファイルがありません" to the standard output ("ファイルが読めません" when the file is
// there but cannot be opened).
int data2_file_open(const char* name);
// The same for a file the game cannot go on without: when it does not open the player is told in
// a message box as well.
int data2_file_needed(const char* name);
// A data file that opened but cannot be used: "DATA2/<name> ファイルが壊れています" on the
// standard output and in a message box; -1.
int data2_file_damaged(const char* name);

}  // namespace vk
