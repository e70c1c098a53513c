#include "flow/data2_file.h"

#include <fcntl.h>

#include <cstdio>
#include <string>

#include "engine/app_state.h"
#include "engine/utility.h"
#include "flow/file_io.h"

namespace vk {

namespace {

// The line on the standard output is not seen by a player in a window, so the same words go
// into a message box as well (a tool without a window has the line alone).
void data2_file_box(const char* name, const char* what) {
  char text[128];
  std::snprintf(text, sizeof(text), "DATA2/%s %s", name, what);
  error_box_shown(text);
}

// Why the last open failed: the file is not there, or it is there and cannot be read.
const char* open_failure = "ファイルがありません";

}  // namespace

int data2_file_open(const char* name) {
  std::string rel = std::string("A:DATA2/") + name;
  const char* path = data_path_make(rel.c_str());
  int fd = path[0] ? open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) {
    open_failure =
        !path[0] || open_failure_is_missing() ? "ファイルがありません" : "ファイルが読めません";
    terminal_line("%s %s", path[0] ? path : rel.c_str(), open_failure);
  }
  return fd;
}

int data2_file_needed(const char* name) {
  int fd = data2_file_open(name);
  if (fd < 0) data2_file_box(name, open_failure);
  return fd;
}

int data2_file_damaged(const char* name) {
  terminal_line("DATA2/%s ファイルが壊れています", name);
  data2_file_box(name, "ファイルが壊れています");
  return -1;
}

}  // namespace vk
