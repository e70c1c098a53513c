// Whole files of fixed size: read only when the size is one the layout allows, written through a
// temporary file in the same folder that replaces the old file only once every block is written.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

// Results of the readers.
enum file_read_result : int { FILE_READ_OK = 0, FILE_NOT_FOUND = -1, FILE_DAMAGED = -2 };
// Results of the writers: the file could not be made at all, or it was made and its writing (or
// its taking the old file's place) failed. Either way the old file is as it was.
enum file_write_result : int { FILE_WRITE_OK = 0, FILE_NOT_CREATED = -1, FILE_NOT_WRITTEN = -2 };

// After a failed open: true when there is no such file, false when there is one that cannot be
// opened (no permission, a loop of links, ...), which the game reports as unreadable.
bool open_failure_is_missing();

// Reads the file at the game path `name` ("A:..." or a path below the installation) into out
// when its size is one of the n sizes given (cap bytes of room). The size read, FILE_NOT_FOUND
// when there is no such file, FILE_DAMAGED when it is there but cannot be opened, its size is
// none of them or a read fails. The date
// stamp is taken when stamp is not null.
long file_whole_read(const char* name, void* out, size_t cap, const size_t* sizes, int n,
                     uint32_t* stamp);
// Writes the n blocks to the game path `name` in order. The folder is created when missing; the
// blocks go to a temporary file beside the target, which is renamed over it only when every
// block was written, so a failed save leaves the previous file as it was. FILE_WRITE_OK,
// FILE_NOT_CREATED or FILE_NOT_WRITTEN.
int file_blocks_write(const char* name, const void* const* blocks, const size_t* sizes, int n);
// The same at a host path whose folder exists; the folder is synced after the rename, so the
// new file is there after a crash of the machine too. The same results.
int file_blocks_write_at(const char* path, const void* const* blocks, const size_t* sizes, int n);
// Writes head over the first size bytes of the file at a host path, keeping whatever a longer
// file holds after them, in the same safe way; a missing or shorter file becomes head alone.
int file_head_write_at(const char* path, const void* head, size_t size);

}  // namespace vk
