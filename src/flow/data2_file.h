// The DATA2 folder of the installation: the option file and the start-up data files live there.
#pragma once

namespace vk {

// Opens "A:DATA2/" + name for reading; a POSIX descriptor, or -1 after writing
// "<path> ファイルがありません" to the standard output.
int data2_file_open(const char* name);

}  // namespace vk
