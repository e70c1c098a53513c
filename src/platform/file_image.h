// A whole file read into memory for the time of one decode, and the pages of large buffers
// made resident in one call.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk::platform {

class FileImage {
 public:
  // Reads the whole file; empty (ok() false) when it cannot be opened or read, is empty, or is
  // larger than max_size.
  FileImage(const char* path, size_t max_size);
  ~FileImage();
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;

  bool ok() const { return data_ != nullptr; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  uint8_t* data_ = nullptr;  // not cleared first: the read fills every byte
  size_t size_ = 0;
};

// Makes the whole pages inside [p, p + bytes) resident at once, as a write would. Touching new
// memory page by page takes a fault per page, which costs more than the writing itself on
// a virtual machine; one call takes them together. Nothing happens where the system cannot.
void pages_populate(void* p, size_t bytes);

}  // namespace vk::platform
